// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/geometry.h"

#include <string>
#include <string_view>

namespace velmora {

// The pages of the program's one window.
enum class Page { Workbench, Certificate, Splash, Menu, My_results, Class_view };
constexpr int Page_count = 6;

// Every control the logic touches: X(identifier, object name, page). The
// identifier says what the control is; the object name is the one it has
// always carried on screen, which layout, tests and accessibility look for.
// X(name, page)
#define VELMORA_CONTROLS(X)                                                                        \
    /* workbench: heading and board */                                                             \
    X(Heading_main_label, Heading_main_label, Workbench) X(Heading_main_label_2, Heading_main_label_2, Workbench)                            \
    X(main_pc_board, main_pc_board, Workbench) X(switch_on_position, switch_on_position, Workbench)                                   \
    X(bridge_overlay_picture, bridge_overlay_picture, Workbench) X(full_wave_overlay_picture, full_wave_overlay_picture, Workbench)                   \
    X(half_wave_overlay_picture, half_wave_overlay_picture, Workbench)                                                        \
    X(half_wave_empty_holes_overlay, half_wave_empty_holes_overlay, Workbench) X(full_wave_empty_holes_overlay, full_wave_empty_holes_overlay, Workbench)        \
    X(missing_transformer, missing_transformer, Workbench) X(missing_diode_d1, missing_diode_d1, Workbench) X(missing_diode_d2, missing_diode_d2, Workbench) \
    X(missing_diode_d3, missing_diode_d3, Workbench) X(missing_diode_d4, missing_diode_d4, Workbench)                                  \
    X(missing_diode_d4_for_fullwave, missing_diode_d4_for_fullwave, Workbench) X(missing_resistor, missing_resistor, Workbench)                     \
    /* the 24 test points, in test point order */                                                  \
    X(input_ac_l1, input_ac_l1, Workbench) X(ac_input_l2, ac_input_l2, Workbench) X(main_ground, main_ground, Workbench)                  \
    X(switch_left_side, switch_left_side, Workbench) X(switch_right_side, switch_right_side, Workbench) X(fuse_left_side, fuse_left_side, Workbench)    \
    X(fuse_right_side, fuse_right_side, Workbench) X(transformer_s1_lead, transformer_s1_lead, Workbench)                                \
    X(transformer_s2_lead, transformer_s2_lead, Workbench) X(top_of_diode_1, top_of_diode_1, Workbench) X(top_of_diode_2, top_of_diode_2, Workbench)    \
    X(top_of_diode_3, top_of_diode_3, Workbench) X(top_of_diode_4, top_of_diode_4, Workbench) X(bottom_of_diode_1, bottom_of_diode_1, Workbench)      \
    X(bottom_of_diode_2, bottom_of_diode_2, Workbench) X(bottom_of_diode_3, bottom_of_diode_3, Workbench) X(bottom_of_diode4, bottom_of_diode4, Workbench) \
    X(top_of_capacitor, top_of_capacitor, Workbench) X(top_of_resistor, top_of_resistor, Workbench) X(top_of_regulator, top_of_regulator, Workbench)    \
    X(middle_of_regulator, middle_of_regulator, Workbench) X(bottom_of_regulator, bottom_of_regulator, Workbench)                            \
    X(transformer_p1_lead, transformer_p1_lead, Workbench) X(Transformer_p2_lead, Transformer_p2_lead, Workbench)                            \
    /* part hotspots */                                                                            \
    X(bottom_of_capacitor, bottom_of_capacitor, Workbench) X(bottom_of_resistor, bottom_of_resistor, Workbench)                             \
    X(primary_side_of_transformer, primary_side_of_transformer, Workbench) X(secondary_side_of_transformer, secondary_side_of_transformer, Workbench)          \
    X(body_diode_1, body_diode_1, Workbench) X(body_of_diode_2, body_of_diode_2, Workbench) X(body_of_diode_3, body_of_diode_3, Workbench)         \
    X(body_of_diode_4, body_of_diode_4, Workbench) X(body_of_resistor, body_of_resistor, Workbench) X(body_of_capacitor, body_of_capacitor, Workbench)   \
    /* probe and lead */                                                                           \
    X(red_probe_tip_icon, red_probe_tip_icon, Workbench) X(red_probe_lead_end, red_probe_lead_end, Workbench)                              \
    X(vertical_lead_segment_1, vertical_lead_segment_1, Workbench) X(vertical_lead_segment_2, vertical_lead_segment_2, Workbench)                    \
    X(vertical_lead_segment_3, vertical_lead_segment_3, Workbench) X(vertical_lead_segment_4, vertical_lead_segment_4, Workbench)                    \
    X(vertical_lead_segment_5, vertical_lead_segment_5, Workbench) X(red_lead_upturn, red_lead_upturn, Workbench)                            \
    X(red_lead_segment_1, red_lead_segment_1, Workbench) X(red_lead_segment_2, red_lead_segment_2, Workbench)                              \
    X(red_lead_segment_3, red_lead_segment_3, Workbench) X(red_lead_segment_4, red_lead_segment_4, Workbench)                              \
    X(red_lead_segment_5, red_lead_segment_5, Workbench) X(red_lead_segment_6, red_lead_segment_6, Workbench)                              \
    X(red_lead_segment_7, red_lead_segment_7, Workbench) X(red_lead_segment_8, red_lead_segment_8, Workbench)                              \
    X(red_lead_segment_9, red_lead_segment_9, Workbench) X(red_lead_segment_a, red_lead_segment_a, Workbench)                              \
    X(red_lead_segment_b, red_lead_segment_b, Workbench)                                                               \
    /* instruments */                                                                              \
    X(scope_and_meter_body, scope_and_meter_body, Workbench) X(Scope_screen_frame_two, Scope_screen_frame_two, Workbench)                        \
    X(Scope_Screen_Frame_Three, Scope_Screen_Frame_Three, Workbench) X(Scope_Screen_Frame_one, Scope_Screen_Frame_one, Workbench)                    \
    X(Scope_screen_plot, Scope_screen_plot, Workbench) X(Voltmeter_oscilloscope_cover_panel, Voltmeter_oscilloscope_cover_panel, Workbench)               \
    X(Voltmeter_Panel_Decoration, Voltmeter_Panel_Decoration, Workbench) X(Voltmeter_Display, Voltmeter_Display, Workbench)                       \
    X(Voltmeter_Caption, Voltmeter_Caption, Workbench) X(Voltmeter_logo, Voltmeter_logo, Workbench)                                   \
    X(Scope_Vertical_Gain_Radiogroup, Scope_Vertical_Gain_Radiogroup, Workbench) X(Scope_AC_DC_Selection, Scope_AC_DC_Selection, Workbench)               \
    X(Scope_Position_label, Scope_Position_label, Workbench) X(scope_up_arrow, scope_up_arrow, Workbench) X(scope_down_arrow, scope_down_arrow, Workbench) \
    X(scope_left_arrow, scope_left_arrow, Workbench) X(scope_right_arrow, scope_right_arrow, Workbench)                                 \
    X(Oscilloscope_Storage_Mode_Message, Oscilloscope_Storage_Mode_Message, Workbench) X(Oscilloscope_Horz_memo, Oscilloscope_Horz_memo, Workbench)           \
    X(Oscilloscope_logo, Oscilloscope_logo, Workbench) X(mask_for_board_scope, mask_for_board_scope, Workbench)                             \
    /* notebook */                                                                                 \
    X(notebook, TabbedNotebook1, Workbench) X(half_wave_schematic, half_wave_schematic, Workbench)                                \
    X(Full_wave_schematic_Diagram, Full_wave_schematic_Diagram, Workbench) X(Bridge_type_schematic_2, Bridge_type_schematic_2, Workbench)                \
    X(Component_spec_1, Component_spec_1, Workbench) X(Component_spec_2, Component_spec_2, Workbench) X(Component_spec_3, Component_spec_3, Workbench)   \
    X(Component_spec_4, Component_spec_4, Workbench) X(Component_spec_5, Component_spec_5, Workbench)                                  \
    X(User_Score_top_line, User_Score_top_line, Workbench) X(User_Score_second_line, User_Score_second_line, Workbench)                         \
    X(User_Score_third_line, User_Score_third_line, Workbench) X(User_Score_line_four, User_Score_line_four, Workbench)                         \
    X(User_Score_line_five, User_Score_line_five, Workbench) X(Grade_Information_Cover_Panel, Grade_Information_Cover_Panel, Workbench)                 \
    X(No_scoring_memo_for_practice, No_scoring_memo_for_practice, Workbench) X(Score_page_text_cover_panel, Score_page_text_cover_panel, Workbench)           \
    X(next_supply_button, Score_Next_Item_Button, Workbench)                                                           \
    /* ohmmeter */                                                                                 \
    X(ohmmeter_picture, ohmmeter_picture, Workbench) X(Ohmmeter_brand_label, Ohmmeter_brand_label, Workbench) X(ohmmeter_display, ohmmeter_display, Workbench) \
    X(ohmmeter_off_button, ohmmeter_off_button, Workbench) X(ohmmeter_on_button, ohmmeter_on_button, Workbench)                             \
    X(ohmmeter_change_sign_button, ohmmeter_change_sign_button, Workbench) X(ohmmeter_cancel_button, ohmmeter_cancel_button, Workbench)                 \
    X(plus_minus_reversed, plus_minus_reversed, Workbench) X(transformer_on_ohmmeter_primary, transformer_on_ohmmeter_primary, Workbench)                \
    X(transformer_on_ohmmeter_with_ct, transformer_on_ohmmeter_with_ct, Workbench) X(transformer_on_ohmmeter_no_CT, transformer_on_ohmmeter_no_CT, Workbench)      \
    X(diode_on_ohmmeter, diode_on_ohmmeter, Workbench) X(resistor_on_ohmmeter, resistor_on_ohmmeter, Workbench)                             \
    /* answer */                                                                                   \
    X(answer_list, RadioGroup1, Workbench) X(right_answer_arrow, Right_Answer_arrow_pointer_picture, Workbench)                     \
    X(grade_button, Replace_part_button, Workbench) X(quit_exercise_button, Quit_button_one, Workbench)                                \
    X(graded_supply_cover, Screen_total_cover_for_next_selection, Workbench)                                            \
    /* the meter drift timer: enabled means running */                                             \
    X(meter_drift_timer, Timer1, Workbench)                                                                           \
    /* menu */                                                                                     \
    X(Menu_picture_panel, Menu_picture_panel, Menu) X(Picture_at_bottom, Picture_at_bottom, Menu) X(Overlay_picture_of_bridge, Overlay_picture_of_bridge, Menu)      \
    X(Full_wave_overlay, Full_wave_overlay, Menu) X(Blue_spot, Blue_spot, Menu) X(red_spot_image, red_spot_image, Menu)                          \
    X(information_panel, Panel_for_memo, Menu) X(information_heading, Memo_heading_label, Menu) X(general_information_memo, Memo1, Menu) X(operating_instructions_memo, Memo2, Menu)              \
    /* certificate */                                                                              \
    X(User_name_edit_box, User_name_edit_box, Certificate) X(Memo_Please_type_your_name, Memo_Please_type_your_name, Certificate)                  \
    X(OK_to_print_certificate, OK_to_print_certificate, Certificate) X(Label_Instrument_and_PS_Type, Label_Instrument_and_PS_Type, Certificate)           \
    X(Label_Score_for_exercise, Label_Score_for_exercise, Certificate) X(Label_time_on_task, Label_time_on_task, Certificate)                    \
    X(Label_Date, Label_Date, Certificate) X(Label_Time_of_day_completed, Label_Time_of_day_completed, Certificate)                         \
    X(Quit_without_printing, Quit_without_printing, Certificate)                                                \
    X(Label_record_code, Label_record_code, Certificate)

enum class Control {
#define VELMORA_ENUM(identifier, object_name, page) identifier,
    VELMORA_CONTROLS(VELMORA_ENUM)
#undef VELMORA_ENUM
};

constexpr int Control_count = 0
#define VELMORA_COUNT(identifier, object_name, page) +1
    VELMORA_CONTROLS(VELMORA_COUNT)
#undef VELMORA_COUNT
    ;

// The object name a control carries on screen, and the page it lives on.
std::string_view Control_name(Control c);
Page Control_page(Control c);

enum class Colour { Black, Blue, Red, Green, White, Aqua, Silver, Gray, Yellow };

enum class Answer { Yes, No, Cancel };

// How the logic reaches the screens: output only. The logic keeps its own
// state and tells the controls what to show; the only things it reads back
// are what the student entered (the name typed, the item selected). The Qt
// side implements it over real widgets; tests implement it in memory.
class Control_panel {
public:
    virtual ~Control_panel() = default;

    virtual void show(Control c) = 0;
    virtual void hide(Control c) = 0;
    virtual void enable(Control c) = 0;
    virtual void disable(Control c) = 0;
    virtual void move(Control c, int left, int top) = 0;
    // Caption, text or (for multi-line texts) lines joined by '\n'.
    virtual void set_text(Control c, const std::string& text) = 0;
    virtual void set_hint(Control c, const std::string& hint) = 0;
    // What a screen reader reads for a control whose text is figures only
    // (a meter's display): the figures shown, with their unit.
    virtual void set_spoken_text(Control c, const std::string& text) = 0;
    virtual void set_font_colour(Control c, Colour colour) = 0;
    // Sets a radio group's item (-1: none) without running its click handler.
    virtual void select_item(Control group, int index) = 0;
    virtual void turn_notebook_to(const std::string& page_caption) = 0;
    // Draws the picture of one picture control into another.
    virtual void copy_picture(Control from, Control to) = 0;
    virtual void set_focus(Control c) = 0;
    // The one-line edit's border and three-dimensional look.
    virtual void set_framed(Control c, bool framed) = 0;
    // Shows one page of the program's window in place of the one shown.
    virtual void show_page(Page p) = 0;
    // Says a sentence to a screen reader, once, as it happens: a reading, a
    // grade, what the scope shows. A sighted student reads the same on screen.
    virtual void announce(const std::string& sentence) = 0;
    virtual Answer confirm(const std::string& title, const std::string& message) = 0;
    virtual void close_program() = 0;

    // What the student entered.
    virtual std::string typed_text(Control edit) const = 0;
    virtual int selected_item(Control group) const = 0;
};

// The oscilloscope's plotting surface, in screen units.
class Scope_screen {
public:
    virtual ~Scope_screen() = default;
    virtual void set_trace_colour(Colour c) = 0;
    virtual void set_plot_colour(Colour c) = 0;
    virtual void set_major_grid_colour(Colour c) = 0;
    virtual void clear() = 0;
    virtual void move_to(double X, double Y) = 0;
    virtual void line_to(double X, double Y) = 0;
};

} // namespace velmora
