// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <array>
#include <span>
#include <string>

namespace velmora {

// The controls that stand for the board's test points, in test point order.
constexpr std::array<Control, 24> Test_point_hotspots { Control::input_ac_l1, Control::ac_input_l2,
    Control::main_ground, Control::switch_left_side, Control::switch_right_side, Control::fuse_left_side,
    Control::fuse_right_side, Control::transformer_s1_lead, Control::transformer_s2_lead, Control::top_of_diode_1,
    Control::top_of_diode_2, Control::top_of_diode_3, Control::top_of_diode_4, Control::bottom_of_diode_1,
    Control::bottom_of_diode_2, Control::bottom_of_diode_3, Control::bottom_of_diode4, Control::top_of_capacitor,
    Control::top_of_resistor, Control::top_of_regulator, Control::middle_of_regulator, Control::bottom_of_regulator,
    Control::transformer_p1_lead, Control::Transformer_p2_lead };

// The hotspot of test point 1..24.
constexpr Control Test_point_hotspot(int number)
{
    return Test_point_hotspots.at(static_cast<std::size_t>(number - 1));
}
// The test point a hotspot stands for, or 0 when the control is not a test point.
int Test_point_number_of(Control hotspot);

// Whether the board of a supply type ("bridge", "fullwave", "halfwave")
// carries a part hotspot: the smaller boards lack some diode positions. The
// board before any exercise is the whole bridge board.
bool Board_carries(const std::string& supply_type, Control c);
// The controls of the diode positions some boards lack (hotspots of the
// diodes' bodies and their test points).
std::span<const Control> Diode_position_controls();

// The pieces of the red lead, in the order the lead layout lists them.
constexpr std::array<Control, 5> Vertical_lead_segments { Control::vertical_lead_segment_1,
    Control::vertical_lead_segment_2, Control::vertical_lead_segment_3, Control::vertical_lead_segment_4,
    Control::vertical_lead_segment_5 };
constexpr std::array<Control, 11> Horizontal_lead_segments { Control::red_lead_segment_1, Control::red_lead_segment_2,
    Control::red_lead_segment_3, Control::red_lead_segment_4, Control::red_lead_segment_5, Control::red_lead_segment_6,
    Control::red_lead_segment_7, Control::red_lead_segment_8, Control::red_lead_segment_9, Control::red_lead_segment_a,
    Control::red_lead_segment_b };

} // namespace velmora
