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

// Points listed here must read 0 V DC, 0 V AC and shape 1 under every code in Bridge_rows.
// Expected Signal triples in these tests are read as DC volts, AC volts and trace shape.
constexpr int Common[] = {2, 3, 12, 14, 21, 23};
// Corner_A points are checked against row.corner_a and Corner_B points against row.corner_b, so
// the two groups can be given different readings under codes 8 to 11.
constexpr int Corner_A[] = {8, 16, 17};
constexpr int Corner_B[] = {9, 10, 11};
constexpr int Positive[] = {13, 15, 18, 19, 22};

struct Bridge_row {
    int code;
    Signal corner_a, corner_b, positive, output;
};

// Builds the expected readings from the supply's own S, R and W, so one table covers every entry
// of Supplies. P is the secondary peak S × 1.414. The 0.7 and 1.4 terms come off P, so the same
// fault reads differently on each board. Codes 1 to 4 leave every non-line point dead.
std::vector<Bridge_row> Bridge_rows(const Supply& s)
{
    const double S = s.S;
    const double P = s.S * 1.414;
    const double R = s.R;
    const double W = s.W;
    const Signal dead{0, 0, 1};
    // With S 10: (14.14 − 0.7) / 2 = 6.72 DC and 10 × 1.4 / 2 = 7.0 AC. These are the values the
    // worked test expects at points 8 and 9 under code 12.
    const Signal corner{(P - 0.7) / 2, S * 1.4 / 2, 8};
    const Signal open_cap_corner{S / 2 - 0.7, S / 2 + 0.5, 3};
    // Under code 5 the output is nonzero only if P − 1.4 >= R. With S 10 and R 5, 12.74 >= 5, so
    // the output reads 5 × 0.8 = 4.0 DC and 5 × 0.3 = 1.5 AC.
    const bool holds = P - 1.4 >= R;
    return {
        {1, dead, dead, dead, dead},
        {2, dead, dead, dead, dead},
        {3, dead, dead, dead, dead},
        {4, dead, dead, dead, dead},
        {5, open_cap_corner, open_cap_corner, {(P - 1.4) / 1.73, (P - 1.4) / 3, 2},
         {holds ? R * 0.8 : 0, holds ? R * 0.3 : 0, 6}},
        {6, corner, corner, {P - 1.4, W, 5}, {P - 1.4, W, 5}},
        {7, corner, corner, {P - 1.4, W, 5}, {0, 0, 1}},
        {8, {1.4, (S + 1.4) / 2 - 0.7, 10}, {(P - 0.7) / 2 - 0.7, S - 0.7, 9}, {P - 1.4, W * 2, 4}, {R, 0, 1}},
        {9, {(P - 0.7) / 2 - 0.7, (S + 1.4) / 2 - 0.7, 12}, {(P - 0.7) / 2 - 0.7, S - 0.7, 11}, {P - 1.4, W * 2, 4},
         {R, 0, 1}},
        {10, {(P - 0.7) / 2 - 1.4, (S + 1.4) / 2, 9}, {(P - 0.7) / 2 - 1.4, (S + 1.4) / 2, 10}, {P - 1.4, W * 2, 4},
         {R, 0, 1}},
        {11, {P - 2.4, (S + 1.4) / 2 + 1.4, 11}, {P - 2.4, (S + 1.4) / 2, 12}, {P - 2.4, W * 2, 4}, {R, 0, 1}},
        {12, corner, corner, {P - 1.4, W, 5}, {R, 0, 1}},
    };
}

// Crosses every supply with every row. Line points go live from their own code onward; every other
// shown point is compared with the row.
TEST(Bridge_model, Every_point_under_every_code)
{
    for (const Supply& s : Supplies) {
        for (const Bridge_row& row : Bridge_rows(s)) {
            SCOPED_TRACE(Trace_of(s, row.code));
            // The stale table starts each check with nonzero leftovers. A point the model should
            // write but does not therefore fails instead of passing on a zero.
            Signal_table t = Stale_table();
            Assign_bridge_voltages(t, Parameters_of(s), row.code);

            // The AC of a line point equals L once the code reaches that point's live_from_code,
            // and is 0 V before it.
            for (const Line_point& lp : Line_points)
                Expect_point(t, lp.point, {0, row.code >= lp.live_from_code ? s.L : 0, 1});
            for (int point : Common)
                Expect_point(t, point, {0, 0, 1});
            for (int point : Corner_A)
                Expect_point(t, point, row.corner_a);
            for (int point : Corner_B)
                Expect_point(t, point, row.corner_b);
            for (int point : Positive)
                Expect_point(t, point, row.positive);
            Expect_point(t, 20, row.output);
        }
    }
}

// The numbers below are the Bridge_rows formulas with S 10, L 120, R 5 and W 0.4. For example,
// point 18 under code 12 is 14.14 − 1.4 = 12.74.
TEST(Bridge_model, Worked_values_of_the_everyday_supply)
{
    struct Case {
        int code;
        int point;
        Signal expected;
        double tolerance;
    };
    // Point 22 under code 5 gives 12.74 / 1.73 ≈ 7.3642 and 12.74 / 3 ≈ 4.2467. The values are
    // rounded here, so the case carries 5e-4 instead of Tight.
    const Case cases[] = {
        {12, 8, {6.72, 7.0, 8}, Tight},
        {12, 9, {6.72, 7.0, 8}, Tight},
        {12, 18, {12.74, 0.4, 5}, Tight},
        {12, 20, {5, 0, 1}, Tight},
        {12, 1, {0, 120.0, 1}, Tight},
        {12, 24, {0, 120.0, 1}, Tight},
        {5, 16, {4.3, 5.5, 3}, Tight},
        {5, 10, {4.3, 5.5, 3}, Tight},
        {5, 22, {7.364, 4.247, 2}, 5e-4},
        {5, 20, {4.0, 1.5, 6}, Tight},
        {8, 17, {1.4, 5.0, 10}, Tight},
        {8, 11, {6.02, 9.3, 9}, Tight},
        {8, 13, {12.74, 0.8, 4}, Tight},
        {8, 20, {5, 0, 1}, Tight},
        {1, 4, {0, 120.0, 1}, Tight},
        {1, 5, {0, 0, 1}, Tight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " point " + std::to_string(c.point));
        Signal_table t = Stale_table();
        Assign_bridge_voltages(t, Parameters_of(Supplies[0]), c.code);
        Expect_point(t, c.point, c.expected, c.tolerance);
    }
}

TEST(Bridge_model, Open_capacitor_regulator_holds_only_with_enough_headroom)
{
    const double P_everyday = 10.0 * 1.414;
    const double exactly_enough = P_everyday - 1.4;
    struct Case {
        const char* name;
        double S;
        double R;
        double dc;
        double ac;
    };
    // S 8.175 gives P − 1.4 ≈ 10.16, which is >= 8, so the output reads 6.4 and 2.4. S 5 gives
    // 5.67, which is < 8, so it reads zero. nextafter lifts R one representable double past the
    // edge, so the >= test fails.
    const Case cases[] = {
        {"smallest secondary, largest regulator", 8.175, 8.0, 6.4, 2.4},
        {"headroom exactly the regulator voltage", 10.0, exactly_enough, exactly_enough * 0.8, exactly_enough * 0.3},
        {"just short of headroom", 10.0, std::nextafter(exactly_enough, 100.0), 0, 0},
        {"secondary far below the drawn range", 5.0, 8.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal_table t = Stale_table();
        Assign_bridge_voltages(t, Parameters_of({120.0, c.S, c.R, 0.4}), 5);
        Expect_point(t, 20, {c.dc, c.ac, 6});
    }
}

TEST(Bridge_model, Unhandled_code_keeps_the_volts_and_resets_the_shapes)
{
    // Covers codes outside 1..12: zero, negative, one past the last code and a large 16-bit value.
    for (int code : {0, -1, 13, 32767}) {
        SCOPED_TRACE(code);
        Signal_table t = Stale_table();
        const Signal_table before = t;
        Assign_bridge_voltages(t, Parameters_of(Supplies[0]), code);
        // The volts rows must compare equal as whole tables, but every point's shape
        // 1..Test_point_count must be reset to 1.
        EXPECT_EQ(t.Test_point_table, before.Test_point_table);
        for (int point = 1; point <= Test_point_count; ++point)
            EXPECT_EQ(t.Trace_shape[point], 1) << "point " << point;
    }
}

} // namespace
} // namespace velmora
