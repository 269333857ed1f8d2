// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_panel.h"

namespace velmora::testing {

Memory_panel::Memory_panel()
{
    for (Control c :
         {Control::bridge_overlay_picture, Control::full_wave_overlay_picture, Control::half_wave_overlay_picture,
          Control::full_wave_empty_holes_overlay, Control::half_wave_empty_holes_overlay, Control::missing_transformer,
          Control::missing_diode_d1, Control::missing_diode_d2, Control::missing_diode_d3, Control::missing_diode_d4,
          Control::missing_diode_d4_for_fullwave, Control::missing_resistor, Control::mask_for_board_scope,
          Control::plus_minus_reversed, Control::transformer_on_ohmmeter_primary,
          Control::transformer_on_ohmmeter_with_ct, Control::transformer_on_ohmmeter_no_CT, Control::diode_on_ohmmeter,
          Control::resistor_on_ohmmeter, Control::half_wave_schematic, Control::Full_wave_schematic_Diagram,
          Control::Bridge_type_schematic_2, Control::Right_Answer_arrow_pointer_picture,
          Control::Screen_total_cover_for_next_selection, Control::Panel_for_memo, Control::Memo1, Control::Memo2})
        hide(c);
    disable(Control::Timer1);
    for (Control c : {Control::User_Score_top_line, Control::User_Score_second_line, Control::User_Score_third_line,
                      Control::User_Score_line_four, Control::User_Score_line_five})
        at(c).colour = Colour::Blue;
    at(Control::Score_Next_Item_Button).text = "Next Power Supply";
    move(Control::red_probe_tip_icon, 15, 165);
}

} // namespace velmora::testing
