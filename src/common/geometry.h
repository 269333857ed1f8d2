// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// A place on the 640 x 480 design, in design pixels from the top left.
struct Point {
    int left = 0;
    int top = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace velmora
