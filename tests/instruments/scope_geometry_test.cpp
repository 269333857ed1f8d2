// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/scope_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace velmora {

// These PrintTo overloads let gtest show pixels as "(x, y)" and segments as "(x, y) -> (x, y)" in
// failure messages. gtest finds them by argument-dependent lookup in namespace velmora.
void PrintTo(const Scope_pixel& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
void PrintTo(const Scope_segment& s, std::ostream* os) {
    PrintTo(s.from, os);
    *os << " -> ";
    PrintTo(s.to, os);
}

namespace {

// One row of the mapping table. The name labels failures through SCOPED_TRACE; X and Y are scope
// units.
struct Mapping_case {
    std::string name;
    double X, Y;
    Scope_pixel expected;
};

TEST(ScopeUnitsToPixel, MapsUnitsToNearestPixelFromBottomLeft) {
    // The expected pixels set the mapping. One unit is two pixels on a 200 by 80 plot, and Y runs
    // upward from row 80. Rounding is applied to the scaled value before the flip. For example,
    // 37.3, 12.8 scales to 74.6, 25.6, which rounds to 75, 26, giving row 80 - 26 = 54. Likewise
    // -0.25, 40.25 scales to -0.5, 80.5, rounds to -1, 81, and gives row -1.
    const Mapping_case cases[] = {
        {"bottom left corner", 0, 0, {0, 80}},
        {"top right corner", 100, 40, {200, 0}},
        {"centre", 50, 20, {100, 40}},
        {"one division in", 10, 5, {20, 70}},
        {"half pixel rounds away from zero", 0.25, 0.25, {1, 79}},
        {"below half pixel rounds down", 0.24, 0.24, {0, 80}},
        {"above half pixel rounds up", 37.3, 12.8, {75, 54}},
        {"outside left and below is not pinned", -3, -3, {-6, 86}},
        {"negative half pixel rounds away from zero", -0.25, 40.25, {-1, -1}},
    };
    // Each case carries its name into any failure. EXPECT_EQ lets the remaining cases run after a
    // mismatch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Scope_units_to_pixel(c.X, c.Y), c.expected);
    }
}

// Values like 1e300 cannot land in an int pixel. The test asks only that the result stays beyond
// the far edge in the right direction, rather than wrapping into the plot or folding back to it.
TEST(ScopeUnitsToPixel, FarAwayPointsStayFarAwayWithoutOverflow) {
    const Scope_pixel right_below = Scope_units_to_pixel(1e300, -1e300);
    EXPECT_GT(right_below.x, Scope_plot_width);
    EXPECT_GT(right_below.y, Scope_plot_height);
    const Scope_pixel left_above = Scope_units_to_pixel(-1e15, 1e15);
    EXPECT_LT(left_above.x, 0);
    EXPECT_LT(left_above.y, 0);
}

// One clip case: two end points in scope units, and the segment expected after clipping.
// std::nullopt means no part of the line touches the plot area.
struct Clip_case {
    std::string name;
    double X0, Y0, X1, Y1;
    std::optional<Scope_segment> expected;
};

TEST(ClipScopeLine, KeepsOnlyThePartInsideThePlotArea) {
    // The expected segments keep the order of the two ends, as in "going left", which runs from
    // (20, 20) to (0, 40). Touching a single corner still gives a one-pixel segment, whereas
    // passing just outside gives none, and so does a NaN coordinate. A worked case: from 40, -20
    // to 60, 60, X moves 0.25 per unit of Y. The line meets Y = 0 at X = 45, pixel (90, 80), and Y
    // = 40 at X = 55, pixel (110, 0).
    const Clip_case cases[] = {
        {"wholly inside, ends kept as they are", 10, 10, 20, 30, Scope_segment{{20, 60}, {40, 20}}},
        {"end pixel of an inside line is its end point", 12.3, 4.6, 87.9, 33.1, Scope_segment{{25, 71}, {176, 14}}},
        {"crosses the left edge", -10, 20, 10, 20, Scope_segment{{0, 40}, {20, 40}}},
        {"crosses the left edge going left", 10, 30, -10, 10, Scope_segment{{20, 20}, {0, 40}}},
        {"crosses the right edge", 90, 10, 110, 30, Scope_segment{{180, 60}, {200, 40}}},
        {"crosses the top edge", 50, 30, 50, 50, Scope_segment{{100, 20}, {100, 0}}},
        {"crosses the bottom edge", 20, 10, 30, -10, Scope_segment{{40, 60}, {50, 80}}},
        {"crosses left and right edges", -50, 20, 150, 20, Scope_segment{{0, 40}, {200, 40}}},
        {"crosses bottom and top edges", 40, -20, 60, 60, Scope_segment{{90, 80}, {110, 0}}},
        {"diagonal through two corners", -10, -4, 110, 44, Scope_segment{{0, 80}, {200, 0}}},
        {"into the area through a corner", -10, 50, 10, 30, Scope_segment{{0, 0}, {20, 20}}},
        {"grazes only a corner", -10, 30, 10, 50, Scope_segment{{0, 0}, {0, 0}}},
        {"runs along the top edge", 10, 40, 20, 40, Scope_segment{{20, 0}, {40, 0}}},
        {"runs along the right edge beyond both ends", 100, -5, 100, 45, Scope_segment{{200, 80}, {200, 0}}},
        {"zero length inside", 30, 15, 30, 15, Scope_segment{{60, 50}, {60, 50}}},
        {"ends on the edge from outside", -10, 20, 0, 20, Scope_segment{{0, 40}, {0, 40}}},
        {"far outside ends", 50, 20, 50, 1e12, Scope_segment{{100, 40}, {100, 0}}},
        {"far outside on both sides", -1e12, 20, 1e12, 20, Scope_segment{{0, 40}, {200, 40}}},
        {"wholly left", -10, 5, -1, 30, std::nullopt},
        {"wholly right", 101, 5, 150, 30, std::nullopt},
        {"wholly above", 10, 41, 90, 50, std::nullopt},
        {"wholly below", 10, -1, 90, -0.1, std::nullopt},
        {"passes outside a corner", -10, 35, 5, 50, std::nullopt},
        {"passes outside the opposite corner", 96, -5, 110, 9, std::nullopt},
        {"zero length outside", 120, 15, 120, 15, std::nullopt},
        {"not a number", 10, std::nan(""), 20, 20, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clip_scope_line(c.X0, c.Y0, c.X1, c.Y1), c.expected);
    }
}

TEST(ClipScopeLine, ClippedPixelsNeverLeaveThePlotArea) {
    // Lines from far away give t values whose rounding would otherwise land a
    // hair outside the edge; the last pair would overflow a plain difference.
    const double ends[][4] = {
        {-1e9, -3e9, 1e9, 3e9},   {1e7, 40.0000001, -1e7, -1e-7}, {-0.1, 1e15, 100.1, -1e15},
        {33.3, -7e5, 66.7, 7e5},  {-1.7e308, 10, 1.7e308, 10},
    };
    // Each far-away pair must still cross the plot, so an empty result fails the case outright
    // before any pixel is read.
    for (const auto& e : ends) {
        const auto seg = Clip_scope_line(e[0], e[1], e[2], e[3]);
        ASSERT_TRUE(seg.has_value());
        // Both clipped ends are checked with inclusive bounds, so column 200 and row 80 on the far
        // edges count as inside.
        for (const Scope_pixel& p : {seg->from, seg->to}) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, Scope_plot_width);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, Scope_plot_height);
        }
    }
}

} // namespace
} // namespace velmora
