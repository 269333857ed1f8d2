// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/geometry.h"

#include <string>

#include <array>
#include <string_view>

namespace velmora {

// One probe-able point of the board: the place that takes the click, where
// the probe tip is put, and the hover hint.
struct Test_point {
    int number;        // column of the signal table, 1..24
    Rect area;         // hotspot place on the workbench
    Point tip;         // probe tip picture's left, top
    std::string_view hint;
};

// Indexed by test point number - 1.
const std::array<Test_point, 24>& Test_points();
const Test_point& Test_point_for(int number);

// Ground point at the left of the board, where the probe starts.
constexpr Point Probe_start{15, 165};
constexpr int Main_ground_point = 3;

// Test points a board hides, so that they can never be probed there.
bool Test_point_shown_on(int number, const std::string& Supply_type);

} // namespace velmora

namespace velmora {

enum class Board_direction { Left, Right, Up, Down };

// The test point a keyboard arrow moves to from `from`: the nearest one whose
// middle lies in that direction (within 45 degrees of it) among those the
// board shows; `from` itself when there is none.
int Nearest_test_point(int from, Board_direction direction, const std::string& Supply_type);

} // namespace velmora
