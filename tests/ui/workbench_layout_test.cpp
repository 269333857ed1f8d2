// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/test_access.h"

#include "ui/widgets.h"

#include "exercise/board_controls.h"
#include "instruments/test_points.h"

#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// One control of the layout: its object name, its design rectangle and its expected tooltip, empty
// when it has none.
struct Placed {
    const char* name;
    QRect place; // design rectangle on the workbench (notebook pages: on the page)
    const char* hint;
};

// The workbench as it is laid out, written out independently of the code.
const Placed workbench_controls[] = {
    {"input_ac_l1", {34, 117, 14, 20}, "Click here to move probe."},
    {"ac_input_l2", {32, 138, 15, 22}, "Click here to move probe."},
    {"main_ground", {9, 160, 15, 22}, "Click here to move probe."},
    {"switch_left_side", {45, 116, 12, 23}, "Click here to move probe."},
    {"switch_right_side", {85, 116, 17, 20}, "Click here to move probe."},
    {"fuse_left_side", {40, 62, 21, 26}, "Click to move probe here."},
    {"fuse_right_side", {91, 63, 19, 24}, "Click to move probe here."},
    {"transformer_s1_lead", {196, 136, 18, 19}, "Click to move probe here."},
    {"transformer_s2_lead", {195, 98, 17, 20}, "Click to move probe here."},
    {"top_of_diode_1", {209, 69, 22, 15}, "Click to move probe here."},
    {"top_of_diode_2", {230, 69, 22, 15}, "Click to move probe here."},
    {"top_of_diode_3", {209, 124, 22, 15}, "Click to move probe here."},
    {"top_of_diode_4", {231, 124, 22, 15}, "Click to move probe here."},
    {"bottom_of_diode_1", {209, 108, 22, 16}, "Click to move probe here."},
    {"bottom_of_diode_2", {231, 109, 22, 15}, "Click to move probe here."},
    {"bottom_of_diode_3", {211, 163, 20, 19}, "Click to move probe here."},
    {"bottom_of_diode4", {233, 163, 20, 19}, "Click to move probe here."},
    {"top_of_capacitor", {270, 51, 26, 17}, "Click to move probe here."},
    {"top_of_resistor", {334, 125, 22, 15}, "Click to move probe here."},
    {"top_of_regulator", {354, 76, 50, 15}, "Click to move probe here."},
    {"middle_of_regulator", {355, 90, 22, 9}, "Click to move probe here."},
    {"bottom_of_regulator", {353, 98, 23, 14}, "Click to move probe here."},
    {"transformer_p1_lead", {93, 136, 18, 19}, "Click to move probe here."},
    {"Transformer_p2_lead", {93, 96, 18, 19}, "Click to move probe here."},
    {"primary_side_of_transformer", {113, 55, 34, 114}, "Double click to ohmmeter test primary. "},
    {"secondary_side_of_transformer", {161, 56, 37, 115}, "Double click to ohmmeter test secondary."},
    {"body_diode_1", {210, 83, 20, 27}, "Double click to ohmmeter test D1."},
    {"body_of_diode_3", {211, 137, 17, 27}, "Double click to ohmmeter test D3."},
    {"body_of_resistor", {336, 138, 18, 38}, "Double click to ohmmeter test R1."},
    {"body_of_capacitor", {254, 66, 60, 108}, ""},
    {"bottom_of_capacitor", {272, 173, 26, 35}, ""},
    {"bottom_of_resistor", {335, 175, 22, 18}, ""},
    {"main_pc_board", {3, 50, 417, 166}, ""},
    {"switch_on_position", {60, 98, 23, 54}, ""},
    {"Image7", {-20, 145, 30, 25}, ""},
    {"Image9", {333, 183, 136, 94}, ""},
    {"bridge_overlay_picture", {201, 72, 59, 110}, ""},
    {"full_wave_overlay_picture", {188, 65, 82, 111}, ""},
    {"half_wave_overlay_picture", {179, 65, 99, 145}, ""},
    {"half_wave_empty_holes_overlay", {148, 77, 65, 118}, ""},
    {"full_wave_empty_holes_overlay", {161, 64, 88, 128}, ""},
    {"missing_transformer", {98, 51, 114, 162}, ""},
    {"missing_diode_d1", {212, 72, 17, 53}, ""},
    {"missing_diode_d2", {233, 72, 19, 51}, ""},
    {"missing_diode_d3", {212, 127, 18, 50}, ""},
    {"missing_diode_d4", {231, 126, 27, 59}, ""},
    {"missing_diode_d4_for_fullwave", {225, 124, 38, 59}, ""},
    {"missing_resistor", {333, 129, 25, 63}, ""},
    {"rest_of_main_pc_board", {626, 44, 350, 229}, ""},
    {"Image2", {680, 352, 73, 49}, ""},
    {"Heading_main_label", {12, 16, 385, 25}, ""},
    {"Heading_main_label_2", {13, 17, 385, 25}, ""},
    {"scope_and_meter_body", {407, 15, 229, 236}, ""},
    {"Scope_screen_frame_two", {415, 26, 208, 88}, ""},
    {"Scope_Screen_Frame_Three", {416, 27, 206, 86}, ""},
    {"Scope_Screen_Frame_one", {417, 27, 204, 87}, ""},
    {"Scope_screen_plot", {418, 30, 201, 81}, ""},
    {"Voltmeter_oscilloscope_cover_panel", {413, 24, 212, 90}, ""},
    {"Voltmeter_Panel_Decoration", {427, 35, 186, 70}, ""},
    {"Voltmeter_Display", {452, 51, 132, 37}, ""},
    {"Voltmeter_Caption", {477, 114, 116, 16}, ""},
    {"Voltmeter_logo", {490, 134, 122, 92}, ""},
    {"Scope_Vertical_Gain_Radiogroup", {472, 115, 76, 73}, ""},
    {"Scope_Position_label", {572, 114, 37, 13}, ""},
    {"scope_up_arrow", {583, 127, 17, 19}, ""},
    {"scope_down_arrow", {583, 159, 17, 19}, ""},
    {"scope_left_arrow", {567, 143, 17, 19}, ""},
    {"scope_right_arrow", {599, 143, 17, 19}, ""},
    {"Oscilloscope_Storage_Mode_Message", {420, 118, 46, 53}, ""},
    {"Oscilloscope_Horz_memo", {416, 162, 55, 33}, ""},
    {"Oscilloscope_logo", {533, 185, 87, 46}, ""},
    {"mask_for_board_scope", {0, -1, 663, 263}, ""},
    {"TabbedNotebook1", {2, 265, 422, 209}, ""},
    {"Score_page_text_cover_panel", {25, 381, 379, 78}, ""},
    {"ohmmeter_picture", {114, 266, 214, 206}, ""},
    {"Ohmmeter_brand_label", {200, 332, 88, 47}, ""},
    {"ohmmeter_display", {204, 294, 77, 25}, ""},
    {"ohmmeter_off_button", {251, 389, 20, 16}, "Select if finished with ohmmeter."},
    {"ohmmeter_on_button", {270, 389, 21, 16}, "Two points for each use."},
    {"ohmmeter_change_sign_button", {251, 404, 40, 16}, "Click on +/- to switch test lead polarity"},
    {"ohmmeter_cancel_button", {251, 419, 40, 16}, "Leave ohmmeter without using."},
    {"plus_minus_reversed", {189, 404, 36, 13}, ""},
    {"transformer_on_ohmmeter_primary", {21, 292, 116, 150}, ""},
    {"transformer_on_ohmmeter_with_ct", {22, 293, 121, 153}, ""},
    {"transformer_on_ohmmeter_no_CT", {24, 291, 113, 155}, ""},
    {"diode_on_ohmmeter", {119, 343, 17, 84}, ""},
    {"resistor_on_ohmmeter", {118, 338, 24, 93}, ""},
    {"RadioGroup1", {454, 264, 159, 173}, "Selection graded when \"Grade selection\" is clicked."},
    {"Replace_part_button", {439, 443, 94, 24}, ""},
    {"Quit_button_one", {536, 443, 94, 24}, ""},
    {"Screen_total_cover_for_next_selection", {14, -5, 625, 504}, ""},
    {"red_probe_tip_icon", {15, 165, 34, 34}, ""},
    {"red_probe_lead_end", {33, 183, 49, 51}, ""},
    {"red_lead_upturn", {45, 217, 42, 40}, ""},
};

// Controls placed on notebook pages, so their rectangles are relative to the page and are compared
// with geometry() instead of the screen's design rectangle.
const Placed notebook_page_controls[] = {
    // The diagrams drawn 1.45 times larger than first laid out, centred.
    {"half_wave_schematic", {11, 17, 396, 146}, ""},
    {"Full_wave_schematic_Diagram", {13, 13, 392, 154}, ""},
    {"Bridge_type_schematic_2", {14, 23, 389, 133}, ""},
    {"Component_spec_1", {96, 48, 316, 16}, ""},
    {"Component_spec_5", {96, 112, 348, 16}, ""},
    {"User_Score_line_four", {23, 6, 390, 17}, ""},
    {"User_Score_third_line", {21, 22, 385, 18}, ""},
    {"User_Score_top_line", {22, 37, 238, 19}, ""},
    {"User_Score_second_line", {158, 38, 241, 16}, ""},
    {"User_Score_line_five", {22, 53, 390, 18}, ""},
    {"Grade_Information_Cover_Panel", {0, -8, 409, 180}, ""},
};

// Looks a control up by object name on the workbench screen; the layout tests assert that the
// result is non-null before using it.
QWidget* Find(Screen_driver& d, const char* name)
{
    return d.find(d.app().workbench(), QString::fromLatin1(name));
}
} // namespace

// At the default 640 x 480 window the scale is 1.0, so each design rectangle and window rectangle
// are expected to be identical.
TEST(Workbench_layout, every_control_has_its_name_place_size_and_hint_at_scale_one)
{
    Screen_driver d;
    EXPECT_DOUBLE_EQ(d.app().workbench().scale(), 1.0);
    for (const Placed& p : workbench_controls) {
        SCOPED_TRACE(p.name);
        QWidget* w = Find(d, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(d.design_rect(w), p.place);
        // Equal to the design rectangle only because the scale is 1; the full HD test below checks
        // the scaled case.
        EXPECT_EQ(d.window_rect(w), p.place);
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(p.hint));
    }
    for (const Placed& p : notebook_page_controls) {
        SCOPED_TRACE(p.name);
        QWidget* w = Find(d, p.name);
        ASSERT_NE(w, nullptr);
        // Page controls are compared by geometry() because their rectangles are relative to the
        // page.
        EXPECT_EQ(w->geometry(), p.place);
    }
    // The answer list's item k starts 14 x k below the list's top edge.
    auto* list = d.find_as<ui::Radio_group>(Control::answer_list);
    // Item tops run 14, 28, ... up to 154 for item 11.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(list->item(k - 1)->geometry().top(), 14 * k);
    auto* tabs = d.find_as<QTabWidget>(Control::notebook);
    // Four tabs are required; only the first and last titles are checked.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Schematic Diagram"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("User Score"));
}

// One driver visits every exercise kind; before each start, the queued Yes answers the quit
// confirmation, and the quit is clicked only when the workbench is up, which is not the case the
// first time, when the menu is already visible.
TEST(Workbench_layout, controls_shown_and_hidden_for_each_exercise_kind)
{
    Screen_driver d;
    d.continue_from_splash();
    // Captures the driver by reference so each call sees the current visibility.
    const auto hidden = [&](Control c) { return d.find(c)->isHidden(); };
    const Control scope_controls[] = {Control::scope_up_arrow, Control::scope_down_arrow, Control::scope_left_arrow,
                                      Control::scope_right_arrow, Control::Scope_Vertical_Gain_Radiogroup,
                                      Control::Scope_Screen_Frame_one, Control::Scope_screen_frame_two,
                                      Control::Scope_Screen_Frame_Three, Control::Scope_screen_plot,
                                      Control::Scope_Position_label, Control::Oscilloscope_Horz_memo,
                                      Control::Oscilloscope_logo};
    const Control voltmeter_controls[] = {Control::Voltmeter_oscilloscope_cover_panel, Control::Voltmeter_Panel_Decoration,
                                          Control::Voltmeter_Display, Control::Voltmeter_Caption, Control::Voltmeter_logo};
    for (const auto& b : Exercise_buttons()) {
        SCOPED_TRACE(std::string(b.button));
        d.answer_next_dialog(QMessageBox::Yes);
        if (!d.app().menu().isVisible())
            d.click(Control::quit_exercise_button);
        d.start(std::string(b.button).c_str());
        // A voltmeter exercise hides every scope control and shows every voltmeter control, and a
        // scope exercise does the reverse; the storage-mode message is hidden in all kinds.
        const bool voltmeter = b.voltmeter == 1;
        for (Control c : scope_controls)
            EXPECT_EQ(hidden(c), voltmeter) << Control_name(c);
        for (Control c : voltmeter_controls)
            EXPECT_EQ(hidden(c), !voltmeter) << Control_name(c);
        EXPECT_TRUE(hidden(Control::Oscilloscope_Storage_Mode_Message));
        // The AC/DC selector moves with the instrument: (416, 144) beside the voltmeter, (473,
        // 192) on the scope panel.
        EXPECT_EQ(d.find(Control::Scope_AC_DC_Selection)->pos(), voltmeter ? QPoint(416, 144) : QPoint(473, 192));

        // Practice shows the grade information cover, hides the grade button and disables the
        // answer list; graded exercises do the opposite. The next-supply button starts hidden in
        // every kind.
        const bool practice = b.practice == 1;
        EXPECT_EQ(hidden(Control::Grade_Information_Cover_Panel), !practice);
        EXPECT_EQ(hidden(Control::grade_button), practice);
        EXPECT_TRUE(hidden(Control::next_supply_button));
        EXPECT_EQ(d.find(Control::answer_list)->isEnabled(), !practice);

        // Each supply kind shows only its own board overlay and schematic.
        const std::string supply(b.supply);
        EXPECT_EQ(hidden(Control::bridge_overlay_picture), supply != "bridge");
        EXPECT_EQ(hidden(Control::full_wave_overlay_picture), supply != "fullwave");
        EXPECT_EQ(hidden(Control::half_wave_overlay_picture), supply != "halfwave");
        EXPECT_EQ(hidden(Control::Bridge_type_schematic_2), supply != "bridge");
        EXPECT_EQ(hidden(Control::Full_wave_schematic_Diagram), supply != "fullwave");
        EXPECT_EQ(hidden(Control::half_wave_schematic), supply != "halfwave");
        // The D1 and D3 test points and bodies are shown only on the bridge board, and the D4
        // controls are hidden only on the half-wave board.
        const bool two_diodes_or_fewer = supply != "bridge";
        for (Control c : {Control::top_of_diode_1, Control::bottom_of_diode_1, Control::body_diode_1,
                          Control::top_of_diode_3, Control::bottom_of_diode_3, Control::body_of_diode_3})
            EXPECT_EQ(hidden(c), two_diodes_or_fewer) << Control_name(c);
        for (Control c : {Control::top_of_diode_4, Control::bottom_of_diode4, Control::body_of_diode_4})
            EXPECT_EQ(hidden(c), supply == "halfwave") << Control_name(c);
        // The same diode body is labelled D2 on the bridge board and D1 on the others.
        EXPECT_EQ(d.find(Control::body_of_diode_2)->toolTip().toStdString(),
                  supply == "bridge" ? "Double click to ohmmeter test D2." : "Double click to ohmmeter test D1.");
    }
}

// At 1920 x 1080 the scale is 2.25, which is 1080/480 (1920/640 would be 3). Positions may be off
// by one pixel and sizes by one and a half, since both edges are rounded.
TEST(Workbench_layout, a_full_hd_window_scales_everything_by_two_and_a_quarter_and_clicks_land_where_drawn)
{
    Screen_driver d(QSize(1920, 1080));
    ui::Workbench_screen& bench = d.app().workbench();
    EXPECT_DOUBLE_EQ(bench.scale(), 2.25);
    for (const Placed& p : workbench_controls) {
        SCOPED_TRACE(p.name);
        const QRect r = d.window_rect(Find(d, p.name));
        EXPECT_NEAR(r.left(), p.place.left() * 2.25, 1.0);
        EXPECT_NEAR(r.top(), p.place.top() * 2.25, 1.0);
        EXPECT_NEAR(r.width(), p.place.width() * 2.25, 1.5);
        EXPECT_NEAR(r.height(), p.place.height() * 2.25, 1.5);
    }
    // The wide screen shows the scenery beyond the 640-pixel layout.
    EXPECT_TRUE(bench.rect().contains(d.window_rect(Find(d, "rest_of_main_pc_board")).topLeft()));

    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    // A real mouse click at the scaled centre of a test point, straight on the window.
    for (const Test_point& tp : Test_points()) {
        const QRect target = d.window_rect(d.find(Test_point_hotspot(tp.number)));
        d.click_window_point(bench, target.center());
        EXPECT_EQ(Test_access::probed_point(d.session()), tp.number) << Control_name(Test_point_hotspot(tp.number));
        EXPECT_EQ(d.design_rect(d.find(Control::red_probe_tip_icon)).topLeft(), QPoint(tp.tip.left, tp.tip.top));
    }
}

TEST(Workbench_layout, the_screen_cover_after_a_grading_blocks_the_board_but_not_the_answer_controls)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Halfwave_Trouble_with_Voltmeter");
    // Before grading, the first supply's fault entry is set to 1 and list item 1 is picked, which
    // brings up the graded-supply cover.
    Test_access::faults(d.session())[1] = 1;
    d.click_radio_item(Control::answer_list, 0);
    d.click(Control::grade_button);
    ASSERT_FALSE(d.find(Control::graded_supply_cover)->isHidden());
    // The points are recorded so the blocked click can be shown to cost nothing.
    const int points = Test_access::points(d.session());
    d.click(Control::top_of_capacitor);
    // The click falls on the cover, so the probe stays on point 3.
    EXPECT_EQ(Test_access::probed_point(d.session()), 3);
    EXPECT_EQ(Test_access::points(d.session()), points);
    // A double click on the resistor body also falls on the cover; the notebook below the board
    // stays shown.
    d.double_click(Control::body_of_resistor);
    EXPECT_FALSE(d.find(Control::notebook)->isHidden());
    // The next-supply button lies above the cover and still works.
    d.click(Control::next_supply_button);
    EXPECT_EQ(Test_access::current_problem(d.session()), 2);
    EXPECT_TRUE(d.find(Control::graded_supply_cover)->isHidden());
}
