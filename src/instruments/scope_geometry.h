// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

namespace velmora {

// The scope screen's plot area is 200 x 80 pixels inside a 201 x 81 control:
// pixel columns 0..200 and rows 0..80 hold the grid lines at both edges.
constexpr int Scope_plot_width = 200;
constexpr int Scope_plot_height = 80;

struct Scope_pixel {
    int x = 0; // from the plot area's left edge, rightwards
    int y = 0; // from the plot area's top edge, downwards
    bool operator==(const Scope_pixel&) const = default;
};

// Screen units to the nearest pixel: X * 2 right of the left edge, Y * 2 above
// the bottom edge.
Scope_pixel Scope_units_to_pixel(double X, double Y);

struct Scope_segment {
    Scope_pixel from;
    Scope_pixel to;
    bool operator==(const Scope_segment&) const = default;
};

// The part of the line from (X0, Y0) to (X1, Y1), in screen units, that lies
// inside the plot area, as pixels; nothing when the line misses the area.
std::optional<Scope_segment> Clip_scope_line(double X0, double Y0, double X1, double Y1);

} // namespace velmora
