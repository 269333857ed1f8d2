// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fault model tests share: the supplies they fill for, a table that
// shows every cell a fill forgets, and the mains side common to all boards.
#include "circuit/fault_models.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {

constexpr double Tight = 1e-9;

struct Supply {
    double L, S, R, W;
};

// The everyday supply, and the smallest and largest secondaries with the
// lowest and highest regulators.
constexpr Supply Supplies[] = {
    {120.0, 10.0, 5.0, 0.4},
    {109.0, 8.175, 5.0, 0.2312},
    {109.0, 8.175, 8.0, 0.4623},
    {126.9, 12.69, 5.0, 0.3589},
    {126.9, 12.69, 8.0, 0.7177},
};

inline Circuit_parameters Parameters_of(const Supply& s)
{
    Circuit_parameters p;
    p.Line_voltage = s.L;
    p.Secondary_voltage = s.S;
    p.Regulator_voltage = s.R;
    p.Ripple_voltage = s.W;
    return p;
}

struct Signal {
    double dc;
    double ac;
    int shape;
};

// A table full of values no fill would produce, so every cell a fill
// forgets to write shows up.
inline Signal_table Stale_table()
{
    Signal_table t;
    for (int point = 1; point <= Test_point_count; ++point) {
        t.at(DC_row, point) = 1000 + point;
        t.at(AC_row, point) = 2000 + point;
        t.Trace_shape[point] = 13;
    }
    return t;
}

inline std::string Trace_of(const Supply& s, int code)
{
    return "L=" + std::to_string(s.L) + " S=" + std::to_string(s.S) + " R=" + std::to_string(s.R)
        + " code " + std::to_string(code);
}

// The six line-side points and the first code under which each carries the line.
struct Line_point {
    int point;
    int live_from_code;
};
constexpr Line_point Line_points[] = {{1, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {24, 3}};

inline void Expect_point(const Signal_table& t, int point, const Signal& e, double tolerance = Tight)
{
    EXPECT_NEAR(t.at(DC_row, point), e.dc, tolerance) << "DC at point " << point;
    EXPECT_NEAR(t.at(AC_row, point), e.ac, tolerance) << "AC at point " << point;
    EXPECT_EQ(t.Trace_shape[point], e.shape) << "shape at point " << point;
}

} // namespace velmora::testing
