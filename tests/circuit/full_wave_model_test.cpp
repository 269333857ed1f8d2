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

// Hidden points must keep the stale table's readings, 1000 + point DC and 2000 + point AC, under
// every handled code.
constexpr int Hidden[] = {10, 12, 14, 16};
constexpr int Always_dead[] = {2, 3, 21, 23};
constexpr int Filter_node[] = {13, 15, 18, 19, 22};

constexpr int Secondary_points[] = {8, 9, 11, 17}; // live under codes 5 to 9 and 12

struct Full_wave_row {
    int code;
    Signal filter, output;
};

// The filter node here takes one drop, P − 0.7, where the bridge takes P − 1.4. Codes 10 and 11
// have no row and are checked as unhandled codes below.
std::vector<Full_wave_row> Full_wave_rows(const Supply& s)
{
    const double P = s.S * 1.414;
    const double R = s.R;
    const double W = s.W;
    const Signal dead{0, 0, 1};
    // In code 5, DC and AC of the output use different edges. With S 10 and R 5, both hold, giving
    // 4.0 and 1.5.
    return {
        {1, dead, dead},
        {2, dead, dead},
        {3, dead, dead},
        {4, dead, dead},
        {5, {(P - 0.7) / 1.73, (P - 0.7) / 3, 2}, {P - 1.4 >= R ? R * 0.8 : 0, P - 0.7 >= R ? R * 0.3 : 0, 6}},
        {6, {P - 0.7, W, 5}, {P - 0.7, W, 5}},
        {7, {P - 0.7, W, 5}, dead},
        {8, {P - 0.7, W * 2, 4}, {R, 0, 1}},
        {9, {P - 0.7, W * 2, 4}, {R, 0, 1}},
        {12, {P - 0.7, W, 5}, {R, 0, 1}},
    };
}

TEST(Full_wave_model, Every_point_under_every_code)
{
    for (const Supply& s : Supplies) {
        for (const Full_wave_row& row : Full_wave_rows(s)) {
            SCOPED_TRACE(Trace_of(s, row.code));
            Signal_table t = Stale_table();
            Assign_full_wave_voltages(t, Parameters_of(s), row.code);

            for (const Line_point& lp : Line_points)
                Expect_point(t, lp.point, {0, row.code >= lp.live_from_code ? s.L : 0, 1});
            for (int point : Secondary_points)
                Expect_point(t, point, {0, row.code >= 5 ? s.S : 0, 1});
            for (int point : Always_dead)
                Expect_point(t, point, {0, 0, 1});
            for (int point : Filter_node)
                Expect_point(t, point, row.filter);
            Expect_point(t, 20, row.output);
            // Checking these exact leftovers proves the model never writes the hidden points,
            // while their shape still comes back as 1.
            for (int point : Hidden)
                Expect_point(t, point, {1000.0 + point, 2000.0 + point, 1});
        }
    }
}

TEST(Full_wave_model, Worked_values_of_the_everyday_supply)
{
    struct Case {
        int code;
        int point;
        Signal expected;
        double tolerance;
    };
    // P − 0.7 = 13.44 and 13.44 / 1.73 ≈ 7.7688. Point 22 is written as 7.77 and needs 5e-3. Point
    // 19 uses the exact quotient, so Tight holds.
    const Case cases[] = {
        {12, 18, {13.44, 0.4, 5}, Tight},
        {12, 20, {5, 0, 1}, Tight},
        {8, 13, {13.44, 0.8, 4}, Tight},
        {9, 15, {13.44, 0.8, 4}, Tight},
        {9, 20, {5, 0, 1}, Tight},
        {5, 22, {7.77, 4.48, 2}, 5e-3},
        {5, 19, {13.44 / 1.73, 4.48, 2}, Tight},
        {5, 20, {4.0, 1.5, 6}, Tight},
        {5, 17, {0, 10.0, 1}, Tight},
        {4, 13, {0, 0, 1}, Tight},
        {4, 17, {0, 0, 1}, Tight},
        {4, 24, {0, 120.0, 1}, Tight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " point " + std::to_string(c.point));
        Signal_table t = Stale_table();
        Assign_full_wave_voltages(t, Parameters_of(Supplies[0]), c.code);
        Expect_point(t, c.point, c.expected, c.tolerance);
    }
}

// Under an open capacitor the DC reading of the regulator output needs two
// diode drops of headroom, the AC reading only one, so each row can fail alone.
TEST(Full_wave_model, Open_capacitor_regulator_rows_have_their_own_headroom)
{
    const double P = 10.0 * 1.414;
    const double dc_edge = P - 1.4;
    // The two edges differ by one 0.7 drop. An R between them fails DC only, and an R past both
    // fails both.
    const double ac_edge = P - 0.7;
    struct Case {
        const char* name;
        double S;
        double R;
        double dc;
        double ac;
    };
    // With S 5, P = 7.07, so the DC edge is 5.67 and the AC edge is 6.37. R 6 lies between them,
    // giving 0 DC and 6 × 0.3 = 1.8 AC. R 7 lies above both, giving zeros.
    const Case cases[] = {
        {"smallest secondary, largest regulator", 8.175, 8.0, 6.4, 2.4},
        {"between the two edges", 5.0, 6.0, 0, 1.8},
        {"below both edges", 5.0, 7.0, 0, 0},
        {"exactly on the DC edge", 10.0, dc_edge, dc_edge * 0.8, dc_edge * 0.3},
        {"just past the DC edge", 10.0, std::nextafter(dc_edge, 100.0), 0, std::nextafter(dc_edge, 100.0) * 0.3},
        {"exactly on the AC edge", 10.0, ac_edge, 0, ac_edge * 0.3},
        {"just past the AC edge", 10.0, std::nextafter(ac_edge, 100.0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal_table t = Stale_table();
        Assign_full_wave_voltages(t, Parameters_of({120.0, c.S, c.R, 0.4}), 5);
        Expect_point(t, 20, {c.dc, c.ac, 6});
    }
}

TEST(Full_wave_model, Unhandled_code_keeps_the_volts_and_resets_the_shapes)
{
    // Diodes D3 and D4 are not on this board.
    for (int code : {0, -1, 10, 11, 13}) {
        SCOPED_TRACE(code);
        Signal_table t = Stale_table();
        const Signal_table before = t;
        Assign_full_wave_voltages(t, Parameters_of(Supplies[0]), code);
        // The volts must match the table before the call exactly, while the shapes are still
        // reset.
        EXPECT_EQ(t.Test_point_table, before.Test_point_table);
        for (int point = 1; point <= Test_point_count; ++point)
            EXPECT_EQ(t.Trace_shape[point], 1) << "point " << point;
    }
}

} // namespace
} // namespace velmora
