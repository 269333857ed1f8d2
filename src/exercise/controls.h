// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/geometry.h"

#include <string>
#include <string_view>

namespace velmora {

// The pages of the program's one window.
enum class Page { Workbench, Certificate, Splash, Menu };

// Every control the logic touches, by the name it carries on screen.
// X(name, page)
#define VELMORA_CONTROLS(X)                                                                        \
    /* workbench: heading and board */                                                             \
    X(Heading_main_label, Workbench) X(Heading_main_label_2, Workbench)                            \
    X(main_pc_board, Workbench) X(switch_on_position, Workbench)                                   \
    X(bridge_overlay_picture, Workbench) X(full_wave_overlay_picture, Workbench)                   \
    X(half_wave_overlay_picture, Workbench)                                                        \
    X(half_wave_empty_holes_overlay, Workbench) X(full_wave_empty_holes_overlay, Workbench)        \
    X(missing_transformer, Workbench) X(missing_diode_d1, Workbench) X(missing_diode_d2, Workbench) \
    X(missing_diode_d3, Workbench) X(missing_diode_d4, Workbench)                                  \
    X(missing_diode_d4_for_fullwave, Workbench) X(missing_resistor, Workbench)                     \
    /* the 24 test points, in test point order */                                                  \
    X(input_ac_l1, Workbench) X(ac_input_l2, Workbench) X(main_ground, Workbench)                  \
    X(switch_left_side, Workbench) X(switch_right_side, Workbench) X(fuse_left_side, Workbench)    \
    X(fuse_right_side, Workbench) X(transformer_s1_lead, Workbench)                                \
    X(transformer_s2_lead, Workbench) X(top_of_diode_1, Workbench) X(top_of_diode_2, Workbench)    \
    X(top_of_diode_3, Workbench) X(top_of_diode_4, Workbench) X(bottom_of_diode_1, Workbench)      \
    X(bottom_of_diode_2, Workbench) X(bottom_of_diode_3, Workbench) X(bottom_of_diode4, Workbench) \
    X(top_of_capacitor, Workbench) X(top_of_resistor, Workbench) X(top_of_regulator, Workbench)    \
    X(middle_of_regulator, Workbench) X(bottom_of_regulator, Workbench)                            \
    X(transformer_p1_lead, Workbench) X(Transformer_p2_lead, Workbench)                            \
    /* part hotspots */                                                                            \
    X(bottom_of_capacitor, Workbench) X(bottom_of_resistor, Workbench)                             \
    X(primary_side_of_transformer, Workbench) X(secondary_side_of_transformer, Workbench)          \
    X(body_diode_1, Workbench) X(body_of_diode_2, Workbench) X(body_of_diode_3, Workbench)         \
    X(body_of_diode_4, Workbench) X(body_of_resistor, Workbench) X(body_of_capacitor, Workbench)   \
    /* probe and lead */                                                                           \
    X(red_probe_tip_icon, Workbench) X(red_probe_lead_end, Workbench)                              \
    X(vertical_lead_segment_1, Workbench) X(vertical_lead_segment_2, Workbench)                    \
    X(vertical_lead_segment_3, Workbench) X(vertical_lead_segment_4, Workbench)                    \
    X(vertical_lead_segment_5, Workbench) X(red_lead_upturn, Workbench)                            \
    X(red_lead_segment_1, Workbench) X(red_lead_segment_2, Workbench)                              \
    X(red_lead_segment_3, Workbench) X(red_lead_segment_4, Workbench)                              \
    X(red_lead_segment_5, Workbench) X(red_lead_segment_6, Workbench)                              \
    X(red_lead_segment_7, Workbench) X(red_lead_segment_8, Workbench)                              \
    X(red_lead_segment_9, Workbench) X(red_lead_segment_a, Workbench)                              \
    X(red_lead_segment_b, Workbench)                                                               \
    /* instruments */                                                                              \
    X(scope_and_meter_body, Workbench) X(Scope_screen_frame_two, Workbench)                        \
    X(Scope_Screen_Frame_Three, Workbench) X(Scope_Screen_Frame_one, Workbench)                    \
    X(Scope_screen_plot, Workbench) X(Voltmeter_oscilloscope_cover_panel, Workbench)               \
    X(Voltmeter_Panel_Decoration, Workbench) X(Voltmeter_Display, Workbench)                       \
    X(Voltmeter_Caption, Workbench) X(Voltmeter_logo, Workbench)                                   \
    X(Scope_Vertical_Gain_Radiogroup, Workbench) X(Scope_AC_DC_Selection, Workbench)               \
    X(Scope_Position_label, Workbench) X(scope_up_arrow, Workbench) X(scope_down_arrow, Workbench) \
    X(scope_left_arrow, Workbench) X(scope_right_arrow, Workbench)                                 \
    X(Oscilloscope_Storage_Mode_Message, Workbench) X(Oscilloscope_Horz_memo, Workbench)           \
    X(Oscilloscope_logo, Workbench) X(mask_for_board_scope, Workbench)                             \
    /* notebook */                                                                                 \
    X(TabbedNotebook1, Workbench) X(half_wave_schematic, Workbench)                                \
    X(Full_wave_schematic_Diagram, Workbench) X(Bridge_type_schematic_2, Workbench)                \
    X(Component_spec_1, Workbench) X(Component_spec_2, Workbench) X(Component_spec_3, Workbench)   \
    X(Component_spec_4, Workbench) X(Component_spec_5, Workbench)                                  \
    X(User_Score_top_line, Workbench) X(User_Score_second_line, Workbench)                         \
    X(User_Score_third_line, Workbench) X(User_Score_line_four, Workbench)                         \
    X(User_Score_line_five, Workbench) X(Grade_Information_Cover_Panel, Workbench)                 \
    X(No_scoring_memo_for_practice, Workbench) X(Score_page_text_cover_panel, Workbench)           \
    X(Score_Next_Item_Button, Workbench)                                                           \
    /* ohmmeter */                                                                                 \
    X(ohmmeter_picture, Workbench) X(Ohmmeter_brand_label, Workbench) X(ohmmeter_display, Workbench) \
    X(ohmmeter_off_button, Workbench) X(ohmmeter_on_button, Workbench)                             \
    X(ohmmeter_change_sign_button, Workbench) X(ohmmeter_cancel_button, Workbench)                 \
    X(plus_minus_reversed, Workbench) X(transformer_on_ohmmeter_primary, Workbench)                \
    X(transformer_on_ohmmeter_with_ct, Workbench) X(transformer_on_ohmmeter_no_CT, Workbench)      \
    X(diode_on_ohmmeter, Workbench) X(resistor_on_ohmmeter, Workbench)                             \
    /* answer */                                                                                   \
    X(RadioGroup1, Workbench) X(Right_Answer_arrow_pointer_picture, Workbench)                     \
    X(Replace_part_button, Workbench) X(Quit_button_one, Workbench)                                \
    X(Screen_total_cover_for_next_selection, Workbench)                                            \
    /* the meter drift timer: enabled means running */                                             \
    X(Timer1, Workbench)                                                                           \
    /* menu */                                                                                     \
    X(Menu_picture_panel, Menu) X(Picture_at_bottom, Menu) X(Overlay_picture_of_bridge, Menu)      \
    X(Full_wave_overlay, Menu) X(Blue_spot, Menu) X(red_spot_image, Menu)                          \
    X(Panel_for_memo, Menu) X(Memo_heading_label, Menu) X(Memo1, Menu) X(Memo2, Menu)              \
    /* certificate */                                                                              \
    X(User_name_edit_box, Certificate) X(Memo_Please_type_your_name, Certificate)                  \
    X(OK_to_print_certificate, Certificate) X(Label_Instrument_and_PS_Type, Certificate)           \
    X(Label_Score_for_exercise, Certificate) X(Label_time_on_task, Certificate)                    \
    X(Label_Date, Certificate) X(Label_Time_of_day_completed, Certificate)                         \
    X(Quit_without_printing, Certificate)

enum class Control {
#define VELMORA_ENUM(name, page) name,
    VELMORA_CONTROLS(VELMORA_ENUM)
#undef VELMORA_ENUM
};

constexpr int Control_count = 0
#define VELMORA_COUNT(name, page) +1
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
