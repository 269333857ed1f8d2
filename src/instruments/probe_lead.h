// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/geometry.h"

#include <array>

namespace velmora {

// Where every piece of the red lead goes for a probe tip at (L, T).
struct Lead_layout {
    Point lead_end;
    std::array<Point, 5> vertical;    // vertical_lead_segment_1..5
    Point upturn;
    std::array<Point, 11> horizontal; // red_lead_segment_1..9, a, b
};

constexpr int Lead_run_top = 217;

Lead_layout Lay_lead(Point tip);

} // namespace velmora
