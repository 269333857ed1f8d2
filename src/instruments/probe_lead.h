#pragma once
#include "exercise/controls.h"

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

constexpr std::array<Control, 5> Vertical_lead_segments{
    Control::vertical_lead_segment_1, Control::vertical_lead_segment_2, Control::vertical_lead_segment_3,
    Control::vertical_lead_segment_4, Control::vertical_lead_segment_5};
constexpr std::array<Control, 11> Horizontal_lead_segments{
    Control::red_lead_segment_1, Control::red_lead_segment_2, Control::red_lead_segment_3, Control::red_lead_segment_4,
    Control::red_lead_segment_5, Control::red_lead_segment_6, Control::red_lead_segment_7, Control::red_lead_segment_8,
    Control::red_lead_segment_9, Control::red_lead_segment_a, Control::red_lead_segment_b};

} // namespace velmora
