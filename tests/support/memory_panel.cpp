// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_panel.h"

namespace velmora::testing {

// Brings every control from its default (visible, enabled, no selection) to how the screens start.
Memory_panel::Memory_panel()
{
    // These are the pictures, overlays, schematics, answer arrow and information panels that are
    // hidden at design.
    for (Control c :
         {Control::bridge_overlay_picture, Control::full_wave_overlay_picture, Control::half_wave_overlay_picture,
          Control::full_wave_empty_holes_overlay, Control::half_wave_empty_holes_overlay, Control::missing_transformer,
          Control::missing_diode_d1, Control::missing_diode_d2, Control::missing_diode_d3, Control::missing_diode_d4,
          Control::missing_diode_d4_for_fullwave, Control::missing_resistor, Control::mask_for_board_scope,
          Control::plus_minus_reversed, Control::transformer_on_ohmmeter_primary,
          Control::transformer_on_ohmmeter_with_ct, Control::transformer_on_ohmmeter_no_CT, Control::diode_on_ohmmeter,
          Control::resistor_on_ohmmeter, Control::half_wave_schematic, Control::Full_wave_schematic_Diagram,
          Control::Bridge_type_schematic_2, Control::right_answer_arrow,
          Control::graded_supply_cover, Control::information_panel, Control::general_information_memo, Control::operating_instructions_memo})
        hide(c);
    // The drift timer starts stopped.
    disable(Control::meter_drift_timer);
    // The five score lines start in blue.
    for (Control c : {Control::User_Score_top_line, Control::User_Score_second_line, Control::User_Score_third_line,
                      Control::User_Score_line_four, Control::User_Score_line_five})
        at(c).colour = Colour::Blue;
    // The caption and the probe tip's place are the ones the screens start with.
    at(Control::next_supply_button).text = "Next Power Supply";
    move(Control::red_probe_tip_icon, 15, 165);
}

} // namespace velmora::testing
