// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"
#include "support/circuit_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace velmora::testing;

// Points 13 and 17 are shown on the full-wave board but are hidden here, so they too must keep the
// stale readings.
constexpr int Hidden[] = {10, 12, 13, 14, 16, 17};
constexpr int Always_dead[] = {2, 3, 8, 21, 23};
constexpr int Filter_node[] = {15, 18, 19, 22};

// Point 8, live on the full-wave board, is dead here, which leaves only these two.
constexpr int Secondary_points[] = {9, 11}; // live under codes 5 to 8 and 12

struct Half_wave_row {
    int code;
    Signal filter, output;
};

// Filter readings take one drop, P − 0.7. Code 8 kills the filter and output while the secondary
// points stay live. Under code 5 the output's DC and AC are both R × 0.5 with shape 7, gated by a
// single edge.
std::vector<Half_wave_row> Half_wave_rows(const Supply& s)
{
    const double S = s.S;
    const double P = s.S * 1.414;
    const double R = s.R;
    const double W = s.W;
    const Signal dead{0, 0, 1};
    // Unlike the bridge, the half-wave edge is one drop. With S 10 and R 5, 13.44 >= 5, so the
    // output reads 2.5 DC and 2.5 AC.
    const bool holds = P - 0.7 >= R;
    return {
        {1, dead, dead},
        {2, dead, dead},
        {3, dead, dead},
        {4, dead, dead},
        {5, {(P - 0.7) / 3, (S - 0.7) / 2, 3}, {holds ? R * 0.5 : 0, holds ? R * 0.5 : 0, 7}},
        {6, {P - 0.7, W, 4}, {P - 0.7, W, 4}},
        {7, {P - 0.7, W, 4}, dead},
        {8, dead, dead},
        {12, {P - 0.7, W, 4}, {R, 0, 1}},
    };
}

TEST(Half_wave_model, Every_point_under_every_code)
{
    for (const Supply& s : Supplies) {
        for (const Half_wave_row& row : Half_wave_rows(s)) {
            SCOPED_TRACE(Trace_of(s, row.code));
            Signal_table t = Stale_table();
            Assign_half_wave_voltages(t, Parameters_of(s), row.code);

            for (const Line_point& lp : Line_points)
                Expect_point(t, lp.point, {0, row.code >= lp.live_from_code ? s.L : 0, 1});
            for (int point : Secondary_points)
                Expect_point(t, point, {0, row.code >= 5 ? s.S : 0, 1});
            for (int point : Always_dead)
                Expect_point(t, point, {0, 0, 1});
            for (int point : Filter_node)
                Expect_point(t, point, row.filter);
            Expect_point(t, 20, row.output);
            // Points the board does not have keep their old volts.
            for (int point : Hidden)
                Expect_point(t, point, {1000.0 + point, 2000.0 + point, 1});
        }
    }
}

// With S 10: (14.14 − 0.7) / 3 = 4.48 and (10 − 0.7) / 2 = 4.65 for the code 5 filter. These cases
// use Expect_point's default tolerance.
TEST(Half_wave_model, Worked_values_of_the_everyday_supply)
{
    struct Case {
        int code;
        int point;
        Signal expected;
    };
    const Case cases[] = {
        {12, 18, {13.44, 0.4, 4}},
        {12, 20, {5, 0, 1}},
        {5, 15, {4.48, 4.65, 3}},
        {5, 20, {2.5, 2.5, 7}},
        {8, 11, {0, 10.0, 1}},
        {8, 15, {0, 0, 1}},
        {1, 1, {0, 120.0, 1}},
        {1, 5, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " point " + std::to_string(c.point));
        Signal_table t = Stale_table();
        Assign_half_wave_voltages(t, Parameters_of(Supplies[0]), c.code);
        Expect_point(t, c.point, c.expected);
    }
}

TEST(Half_wave_model, Open_capacitor_regulator_holds_only_with_enough_headroom)
{
    const double exactly_enough = 10.0 * 1.414 - 0.7;
    struct Case {
        const char* name;
        double S;
        double R;
        double expected;
    };
    // S 8.175 gives P − 0.7 ≈ 10.86, which is >= 8, so the output is 4.0. S 5 gives 6.37, which is
    // < 8, so it reads zero. One ulp past the edge also reads zero.
    const Case cases[] = {
        {"smallest secondary, largest regulator", 8.175, 8.0, 4.0},
        {"headroom exactly the regulator voltage", 10.0, exactly_enough, exactly_enough * 0.5},
        {"just short of headroom", 10.0, std::nextafter(exactly_enough, 100.0), 0},
        {"secondary far below the drawn range", 5.0, 8.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal_table t = Stale_table();
        Assign_half_wave_voltages(t, Parameters_of({120.0, c.S, c.R, 0.4}), 5);
        Expect_point(t, 20, {c.expected, c.expected, 7});
    }
}

// Shows that a half-wave fill does not touch points it hides, even when they hold readings from
// another board's model.
TEST(Half_wave_model, Fill_after_a_bridge_fill_leaves_the_bridge_values_on_hidden_points)
{
    // A value-initialised table, so any nonzero reading after the bridge call was written by the
    // bridge model.
    Signal_table t{};
    Assign_bridge_voltages(t, Parameters_of(Supplies[0]), No_fault);
    const Signal_table after_bridge = t;
    // The corner and diode points hold real bridge readings, not zeros.
    ASSERT_NE(after_bridge.at(DC_row, 16), 0.0);
    ASSERT_NE(after_bridge.at(AC_row, 10), 0.0);

    // Uses a different supply and code, so a stray write to a hidden point would be likely to
    // change its value.
    Assign_half_wave_voltages(t, Parameters_of(Supplies[4]), 5);
    for (int point : Hidden) {
        EXPECT_EQ(t.at(DC_row, point), after_bridge.at(DC_row, point)) << "point " << point;
        EXPECT_EQ(t.at(AC_row, point), after_bridge.at(AC_row, point)) << "point " << point;
    }
    // The shown points did change: the half-wave fill really ran.
    EXPECT_NE(t.at(DC_row, 18), after_bridge.at(DC_row, 18));
}

TEST(Half_wave_model, Unhandled_code_keeps_the_volts_and_resets_the_shapes)
{
    // Diodes D2 to D4 are not on this board.
    for (int code : {0, -1, 9, 10, 11, 13}) {
        SCOPED_TRACE(code);
        Signal_table t = Stale_table();
        const Signal_table before = t;
        Assign_half_wave_voltages(t, Parameters_of(Supplies[0]), code);
        EXPECT_EQ(t.Test_point_table, before.Test_point_table);
        for (int point = 1; point <= Test_point_count; ++point)
            EXPECT_EQ(t.Trace_shape[point], 1) << "point " << point;
    }
}

} // namespace
} // namespace velmora
