// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/test_access.h"

#include "exercise/fault_sequence.h"
#include "instruments/number_format.h"
#include "exercise/board_controls.h"
#include "instruments/test_points.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// One exercise to play: its menu button, two test points to probe, and how many items the answer
// list offers for that board.
struct Play {
    const char* button;
    int probe_a;
    int probe_b;
    int list_items; // items of the part list the board can answer with
};

// The fixture holds no state; each test builds its own driver from the Play value.
class Voltmeter_play : public ::testing::TestWithParam<Play> {};

// Parses the display text with the session's decimal separator, so a comma-using locale reads the
// same value as a dot-using one.
double Shown_reading(Screen_driver& d)
{
    return Parse_general(d.text(Control::Voltmeter_Display), d.session().decimal_separator());
}
} // namespace

// Ten supplies played with the mouse: two probe moves and a repeated click on
// each, a wrong answer on every third supply, three wrong answers on the
// seventh, and the right part otherwise. The score is worked out here from the
// rules, not taken from the program.
TEST_P(Voltmeter_play, a_whole_exercise_scores_by_the_rules)
{
    const Play play = GetParam();
    // Seed 777 fixes the random source, so each run meets the same faults and readings.
    Screen_driver d(QSize(640, 480), 777);
    d.continue_from_splash();
    d.start(play.button);
    Session& t = d.session();

    int expected_total = 0;
    for (int problem = 1; problem <= 10; ++problem) {
        SCOPED_TRACE("supply " + std::to_string(problem));
        ASSERT_EQ(Test_access::current_problem(t), problem);
        EXPECT_EQ(d.text(Control::User_Score_top_line), "Power supply " + std::to_string(problem) + " of 10 --");

        // Probe a, then b, then b again; the score drops from 13 to 11, one point for each move,
        // so a click on the point already probed is not charged. Every probe_a differs from the
        // starting point 3.
        for (int point : {play.probe_a, play.probe_b, play.probe_b}) {
            d.click(Test_point_hotspot(point));
            ASSERT_EQ(Test_access::probed_point(t), point);
            // The displayed reading must match the DC row of the measurement table at that point
            // within 0.0985 either way.
            const double error = Shown_reading(d) - Test_access::table(t).at(DC_row, point);
            EXPECT_GE(error, -0.0985);
            EXPECT_LE(error, 0.0985);
        }
        EXPECT_EQ(Test_access::points(t), 11);

        const int answer = Answer_item_of(t.fault_code());
        // The modulo keeps the wrong item in 1..list_items and never equal to the answer: with 8
        // items, answer 8 gives 1 and answer 3 gives 4.
        const int wrong = answer % play.list_items + 1; // another part this board has
        // Supply 7 gets three wrong tries, supplies 3, 6 and 9 one each, the rest none.
        int wrong_tries = problem == 7 ? 3 : (problem % 3 == 0 ? 1 : 0);
        for (int i = 0; i < wrong_tries; ++i) {
            d.click_radio_item(Control::answer_list, wrong - 1);
            d.click(Control::grade_button);
        }
        if (problem == 7) {
            EXPECT_FALSE(d.find(Control::right_answer_arrow)->isHidden());
            // After three wrong tries the arrow points at the right item, 14 design units per
            // item: answer 2 places it at y 282. The list is disabled, and no points are added.
            EXPECT_EQ(d.find(Control::right_answer_arrow)->pos(), QPoint(425, 254 + 14 * answer));
            EXPECT_FALSE(d.find(Control::answer_list)->isEnabled());
        } else {
            d.click_radio_item(Control::answer_list, answer - 1);
            d.click(Control::grade_button);
            EXPECT_EQ(d.text(Control::User_Score_line_four), " Excellent, you are RIGHT ! ! !");
            // Each wrong try costs five of the 11 points left after probing, never going below
            // zero: one wrong try leaves 6.
            expected_total += std::max(0, 11 - 5 * wrong_tries);
        }
        EXPECT_EQ(Test_access::total(t), expected_total);
        EXPECT_FALSE(d.find(Control::next_supply_button)->isHidden());
        // The last supply is not advanced; its button becomes the way to the certificate.
        if (problem < 10) {
            EXPECT_EQ(d.text(Control::next_supply_button), "Next Power Supply");
            d.click(Control::next_supply_button);
        }
    }
    EXPECT_EQ(d.text(Control::next_supply_button), "Score Printing");
    EXPECT_EQ(d.text(Control::User_Score_line_five),
              "Your exercise is complete. Click the button below to proceed.");
    // Six supplies right at the first try keep 11 points each, supplies 3, 6
    // and 9 lose five more, and supply 7 earns nothing.
    EXPECT_EQ(Test_access::total(t), 6 * 11 + 3 * 6);
    d.click(Control::next_supply_button);
    EXPECT_EQ(d.page_shown(), Page::Certificate);
    EXPECT_TRUE(d.app().certificate().isVisible());
    EXPECT_FALSE(d.app().workbench().isVisible());
    // Going to the certificate leaves the problem count at 10.
    EXPECT_EQ(Test_access::current_problem(t), 10);
}

// The test name is the first eight characters of the button, "Halfwave", "Fullwave" or "Bridge_T",
// which keeps the three names unique.
INSTANTIATE_TEST_SUITE_P(Supplies, Voltmeter_play,
                         ::testing::Values(Play{"Halfwave_Trouble_with_Voltmeter", 18, 11, 8},
                                           Play{"Fullwave_Trouble_with_Voltmeter", 13, 17, 9},
                                           Play{"Bridge_Trouble_with_Voltmeter", 16, 20, 11}),
                         [](const auto& info) { return std::string(info.param.button).substr(0, 8); });

// After probing the AC input, item 1 of the selection shows row 2 with the line voltage and item 0
// shows row 1 with zero; switching is free, so the points stay the same.
TEST(Voltmeter_screen, dc_ac_buttons_switch_the_rows_without_charging)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Practice_with_Voltmeter");
    Session& t = d.session();
    d.click(Control::input_ac_l1);
    const int points = Test_access::points(t);
    d.click_radio_item(Control::Scope_AC_DC_Selection, 1);
    EXPECT_EQ(Test_access::voltmeter_row(t), 2);
    EXPECT_NEAR(Shown_reading(d), Test_access::parameters(t).Line_voltage, 0.0985);
    d.click_radio_item(Control::Scope_AC_DC_Selection, 0);
    EXPECT_EQ(Test_access::voltmeter_row(t), 1);
    EXPECT_NEAR(Shown_reading(d), 0.0, 0.0985);
    EXPECT_EQ(Test_access::points(t), points);
}

// Twenty forced timer ticks may raise the reading but always keep it below the first value plus
// 0.01.
TEST(Voltmeter_screen, the_drift_timer_moves_the_display_within_a_hundredth)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Halfwave_Practice_with_Voltmeter");
    d.click(Control::top_of_capacitor);
    const double reading = Shown_reading(d);
    ASSERT_TRUE(d.app().workbench().drift_timer()->isActive());
    for (int i = 0; i < 20; ++i) {
        QMetaObject::invokeMethod(d.app().workbench().drift_timer(), "timeout");
        const double shown = Shown_reading(d);
        EXPECT_GE(shown, reading);
        EXPECT_LT(shown, reading + 0.01);
    }
}
