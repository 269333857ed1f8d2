// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/test_access.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
std::string Text(Screen_driver& d, Control c)
{
    return d.text(c);
}
} // namespace

// Double-clicking the body of diode 3 opens the ohmmeter view. While it is up, clicks on the
// board, the scope arrow, another part and the scope's AC/DC choice must change nothing: not the
// probe, trace, part, voltmeter row or points.
TEST(Ohmmeter_screen, while_shown_the_board_and_instruments_take_no_clicks)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Scope");
    Session& t = d.session();
    d.double_click(Control::body_of_diode_3);
    ASSERT_TRUE(d.find(Control::notebook)->isHidden());
    EXPECT_FALSE(d.find(Control::mask_for_board_scope)->isHidden());
    EXPECT_FALSE(d.find(Control::missing_diode_d3)->isHidden());
    EXPECT_FALSE(d.find(Control::diode_on_ohmmeter)->isHidden());
    EXPECT_FALSE(d.find(Control::Oscilloscope_Storage_Mode_Message)->isHidden());
    EXPECT_FALSE(d.find(Control::Scope_AC_DC_Selection)->isEnabled());
    EXPECT_FALSE(d.find(Control::Scope_Vertical_Gain_Radiogroup)->isEnabled());
    EXPECT_TRUE(d.find(Control::grade_button)->isHidden());

    // These are taken before the ignored clicks, so the checks below can show that those clicks
    // left each value as it was.
    const int points = Test_access::points(t);
    const double position = Test_access::trace_vertical(t);
    d.click(Control::top_of_capacitor);
    d.click(Control::scope_up_arrow);
    d.double_click(Control::body_of_resistor);
    d.click_radio_item(Control::Scope_AC_DC_Selection, 1);
    // It is still the point probed before. Once the ohmmeter is off, the same click on the
    // capacitor gives 18, as the end of this test shows.
    EXPECT_EQ(Test_access::probed_point(t), 3);
    EXPECT_EQ(Test_access::trace_vertical(t), position);
    // The part the ohmmeter opened on stays put; the double click on the resistor body did not
    // move it to another part.
    EXPECT_EQ(Test_access::ohmmeter_part(t), 10);
    EXPECT_EQ(Test_access::voltmeter_row(t), 1);
    EXPECT_EQ(Test_access::points(t), points);

    // The on button charges two points, once.
    d.click(Control::ohmmeter_on_button);
    // The second on click and the sign change cost nothing, so points - 2 holds after all three
    // clicks.
    d.click(Control::ohmmeter_on_button);
    d.click(Control::ohmmeter_change_sign_button);
    EXPECT_EQ(Test_access::points(t), points - 2);
    EXPECT_FALSE(d.find(Control::plus_minus_reversed)->isHidden());
    EXPECT_NE(Text(d, Control::ohmmeter_display), "OFF");

    // Off puts back what the ohmmeter hid and disabled. It brings back grading, clears the
    // reversed-sign marker and makes the probe clicks count again.
    d.click(Control::ohmmeter_off_button);
    EXPECT_FALSE(d.find(Control::notebook)->isHidden());
    EXPECT_TRUE(d.find(Control::plus_minus_reversed)->isHidden());
    EXPECT_TRUE(d.find(Control::mask_for_board_scope)->isHidden());
    EXPECT_TRUE(d.find(Control::Oscilloscope_Storage_Mode_Message)->isHidden());
    EXPECT_TRUE(d.find(Control::Scope_AC_DC_Selection)->isEnabled());
    EXPECT_EQ(Text(d, Control::ohmmeter_display), "OFF");
    EXPECT_FALSE(d.find(Control::grade_button)->isHidden());
    d.click(Control::top_of_capacitor);
    EXPECT_EQ(Test_access::probed_point(t), 18);
}

// Cancelling before the on button is pressed costs nothing. It also restores the voltmeter reading
// that showed OFF while the ohmmeter was up.
TEST(Ohmmeter_screen, cancel_at_once_charges_nothing_and_gives_the_voltmeter_its_text_back)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Fullwave_Practice_with_Voltmeter");
    d.click(Control::top_of_capacitor);
    // The reading is taken after probing, so the restored text can be compared with a real value.
    const std::string reading = Text(d, Control::Voltmeter_Display);
    const int points = Test_access::points(d.session());
    d.double_click(Control::body_of_diode_4);
    EXPECT_EQ(Text(d, Control::Voltmeter_Display), "OFF");
    EXPECT_FALSE(d.find(Control::missing_diode_d4_for_fullwave)->isHidden());
    EXPECT_EQ(Test_access::ohmmeter_part(d.session()), 9); // the fourth position is D2 on this board
    d.click(Control::ohmmeter_cancel_button);
    EXPECT_EQ(Text(d, Control::Voltmeter_Display), reading);
    EXPECT_EQ(Test_access::points(d.session()), points);
    // Practice has no grading, before or after the ohmmeter.
    EXPECT_TRUE(d.find(Control::grade_button)->isHidden());
}

// On the halfwave board only the second diode position opens the ohmmeter. A double click on any
// other position leaves the notebook in view.
TEST(Ohmmeter_screen, hidden_diode_positions_take_no_double_click)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Halfwave_Trouble_with_Voltmeter");
    for (Control c : {Control::body_diode_1, Control::body_of_diode_3, Control::body_of_diode_4}) {
        d.double_click(c);
        EXPECT_FALSE(d.find(Control::notebook)->isHidden()) << Control_name(c);
    }
    d.double_click(Control::body_of_diode_2);
    EXPECT_TRUE(d.find(Control::notebook)->isHidden());
    EXPECT_EQ(Test_access::ohmmeter_part(d.session()), 8);
}

TEST(Ohmmeter_screen, quitting_the_exercise_leaves_the_ohmmeter)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    d.double_click(Control::primary_side_of_transformer);
    d.click(Control::ohmmeter_on_button);
    // The Yes answer is set up before the click that raises the quit question.
    d.answer_next_dialog(QMessageBox::Yes);
    d.click(Control::quit_exercise_button);
    EXPECT_TRUE(d.app().menu().isVisible());
    // Quitting turns the ohmmeter off. It also shows the notebook again, hides the
    // missing-transformer picture and gives the voltmeter a reading.
    EXPECT_EQ(Test_access::ohmmeter_on(d.session()), 0);
    EXPECT_FALSE(d.find(Control::notebook)->isHidden());
    EXPECT_TRUE(d.find(Control::missing_transformer)->isHidden());
    EXPECT_NE(Text(d, Control::Voltmeter_Display), "OFF");
}
