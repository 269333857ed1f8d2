// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/test_points.h"

#include "common/translate.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

namespace velmora {

namespace {
// Points 1..5 use this hint; points 6..24 use the next one.
constexpr std::string_view move_probe = Translatable("Velmora", "Click here to move probe.");
constexpr std::string_view probe_here = Translatable("Velmora", "Click to move probe here.");

// Entries are in number order, so point k sits at index k - 1, which Test_point_for relies on.
// Point 3's tip equals Probe_start, which matches Main_ground_point being 3.
constexpr std::array<Test_point, 24> points{{
    {1, {34, 117, 14, 20}, {39, 120}, move_probe},
    {2, {32, 138, 15, 22}, {40, 142}, move_probe},
    {3, {9, 160, 15, 22}, {15, 165}, move_probe},
    {4, {45, 116, 12, 23}, {52, 123}, move_probe},
    {5, {85, 116, 17, 20}, {90, 121}, move_probe},
    {6, {40, 62, 21, 26}, {54, 71}, probe_here},
    {7, {91, 63, 19, 24}, {94, 71}, probe_here},
    {8, {196, 136, 18, 19}, {206, 144}, probe_here},
    {9, {195, 98, 17, 20}, {205, 104}, probe_here},
    {10, {209, 69, 22, 15}, {220, 78}, probe_here},
    {11, {230, 69, 22, 15}, {241, 78}, probe_here},
    {12, {209, 124, 22, 15}, {220, 133}, probe_here},
    {13, {231, 124, 22, 15}, {241, 132}, probe_here},
    {14, {209, 108, 22, 16}, {220, 112}, probe_here},
    {15, {231, 109, 22, 15}, {241, 111}, probe_here},
    {16, {211, 163, 20, 19}, {220, 167}, probe_here},
    {17, {233, 163, 20, 19}, {241, 166}, probe_here},
    {18, {270, 51, 26, 17}, {283, 60}, probe_here},
    {19, {334, 125, 22, 15}, {345, 134}, probe_here},
    {20, {354, 76, 50, 15}, {365, 86}, probe_here},
    {21, {355, 90, 22, 9}, {365, 93}, probe_here},
    {22, {353, 98, 23, 14}, {365, 101}, probe_here},
    {23, {93, 136, 18, 19}, {104, 144}, probe_here},
    {24, {93, 96, 18, 19}, {104, 104}, probe_here},
}};
} // namespace

const std::array<Test_point, 24>& Test_points()
{
    return points;
}

const Test_point& Test_point_for(int number)
{
    // at() throws std::out_of_range for any number outside 1..24; 0 becomes a huge size_t after
    // the subtraction and throws too.
    return points.at(static_cast<std::size_t>(number - 1));
}

bool Test_point_shown_on(int number, const std::string& Supply_type)
{
    // The half-wave board hides six points and the full-wave board four. Any other Supply_type
    // hides none.
    static constexpr std::array half_wave_hidden{10, 12, 13, 14, 16, 17};
    static constexpr std::array full_wave_hidden{10, 12, 14, 16};
    if (Supply_type == "halfwave")
        return std::find(half_wave_hidden.begin(), half_wave_hidden.end(), number) == half_wave_hidden.end();
    if (Supply_type == "fullwave")
        return std::find(full_wave_hidden.begin(), full_wave_hidden.end(), number) == full_wave_hidden.end();
    return true;
}

} // namespace velmora

namespace velmora {

int Nearest_test_point(int from, Board_direction direction, const std::string& Supply_type)
{
    // A starting number off the board is returned unchanged.
    if (from < 1 || from > 24)
        return from;
    // Distances are measured between the centres of the hotspot rectangles, not between probe
    // tips.
    const auto middle = [](const Test_point& tp) {
        return std::pair<double, double> { tp.area.left + tp.area.width / 2.0, tp.area.top + tp.area.height / 2.0 };
    };
    const auto [x0, y0] = middle(Test_point_for(from));
    int best = from;
    double best_distance = 0.0;
    for (const Test_point& tp : Test_points()) {
        if (tp.number == from || !Test_point_shown_on(tp.number, Supply_type))
            continue;
        const auto [x, y] = middle(tp);
        const double dx = x - x0;
        const double dy = y - y0;
        // Along the direction, and further along it than across it.
        double along = 0.0;
        double across = 0.0;
        switch (direction) {
        case Board_direction::Left: along = -dx; across = dy; break;
        case Board_direction::Right: along = dx; across = dy; break;
        case Board_direction::Up: along = -dy; across = dx; break;
        case Board_direction::Down: along = dy; across = dx; break;
        }
        // For Right with dx = 10, dy = 4, along is 10 and across is 4, so the point is kept. With
        // dy = 12, across exceeds along and the point is skipped. Points level with or behind the
        // start have along <= 0 and are dropped.
        if (along <= 0.0 || std::abs(across) > along)
            continue;
        // Points straight ahead are nearer than the same distance off to the side.
        const double distance = along + 2.0 * std::abs(across);
        // best == from means nothing has been kept yet, so the first candidate is taken whatever
        // its distance. Only a strictly smaller score replaces it, so on a tie the lower-numbered
        // point wins.
        if (best == from || distance < best_distance) {
            best = tp.number;
            best_distance = distance;
        }
    }
    // Still `from` when no point passed the direction test.
    return best;
}

} // namespace velmora
