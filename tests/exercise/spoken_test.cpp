// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader user hears: one sentence per thing that changed, made
// by the exercise, never by the drift, in the display's digits.
#include "support/exercise_rig.h"
#include "support/test_access.h"

#include "exercise/spoken_texts.h"
#include "instruments/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {
namespace {

// Gives an empty string when nothing has been announced, so that comparisons fail readably instead
// of calling back() on an empty vector.
std::string Last(const Memory_panel& ui)
{
    return ui.announcements.empty() ? std::string() : ui.announcements.back();
}

bool Starts_with(const std::string& s, const std::string& prefix)
{
    // compare at position 0 never throws, and a string shorter than prefix compares unequal, so it
    // gives false.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// A probe makes exactly one announcement, and the spoken reading uses the same digits the display
// shows.
TEST(Spoken, a_probe_says_the_point_the_reading_in_the_display_digits_and_the_cost)
{
    Seeded_rig rig(11u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.ui.announcements.clear();
    rig.t.probe(18);
    ASSERT_EQ(rig.ui.announcements.size(), 1u);
    // The words are built from the display text cut to what the display shows, so both
    // expectations use the same cut.
    const std::string shown = Shown_on_display(rig.ui.text(Control::Voltmeter_Display), 8);
    EXPECT_EQ(Last(rig.ui), "Test point 18, top of C1: " + shown + " volts DC. One point charged, 12 points left.");
    // The price of the move: 13 points drop to 12.
    EXPECT_EQ(rig.ui.spoken(Control::Voltmeter_Display), shown + " volts DC");

    // The same point again costs nothing, and says so by saying nothing of points.
    rig.t.probe(18);
    EXPECT_EQ(Last(rig.ui).find("charged"), std::string::npos) << Last(rig.ui);
    // The AC switch is the student's: the reading in its new unit, free.
    rig.ui.select_item(Control::Scope_AC_DC_Selection, 1);
    rig.t.radio_item_clicked(Control::Scope_AC_DC_Selection);
    EXPECT_TRUE(Starts_with(Last(rig.ui), "Test point 18, top of C1: ")) << Last(rig.ui);
    EXPECT_NE(Last(rig.ui).find(" volts AC."), std::string::npos) << Last(rig.ui);
}

// Each drift tick rewrites the display's spoken words but adds no announcement.
TEST(Spoken, the_drift_changes_the_display_words_but_announces_nothing)
{
    Seeded_rig rig(12u);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    rig.t.probe(22);
    const auto heard = rig.ui.announcements.size();
    for (int tick = 0; tick < 5; ++tick) {
        rig.t.meter_drift_tick();
        const std::string digits = Shown_on_display(rig.ui.text(Control::Voltmeter_Display), 8);
        EXPECT_EQ(rig.ui.spoken(Control::Voltmeter_Display), digits + " volts DC");
        // The display holds the drift's fifteen digits; the words only the shown ones.
        EXPECT_LE(digits.size(), 8u);
    }
    EXPECT_EQ(rig.ui.announcements.size(), heard);
}

// On a scope exercise the hidden voltmeter's words stay the same through a probe and drift; on the
// menu, drift neither changes them nor announces anything.
TEST(Spoken, a_hidden_voltmeter_and_one_behind_the_menu_keep_quiet)
{
    Seeded_rig rig(13u);
    rig.start("Bridge_Trouble_with_Scope");
    const std::string before = rig.ui.spoken(Control::Voltmeter_Display);
    rig.t.probe(18);
    for (int tick = 0; tick < 3; ++tick)
        rig.t.meter_drift_tick();
    EXPECT_EQ(rig.ui.spoken(Control::Voltmeter_Display), before);

    Seeded_rig menu(14u);
    menu.t.continue_from_splash();
    const std::string quiet = menu.ui.spoken(Control::Voltmeter_Display);
    for (int tick = 0; tick < 3; ++tick)
        menu.t.meter_drift_tick();
    EXPECT_EQ(menu.ui.spoken(Control::Voltmeter_Display), quiet);
    EXPECT_TRUE(menu.ui.announcements.empty());
}

// The ohmmeter charges two points (13 to 11). On full-wave, body_of_diode_4 is D2, matching its
// hint. The voltmeter is spoken as off only while the ohmmeter is in use.
TEST(Spoken, the_ohmmeter_names_its_part_its_reading_and_the_two_points)
{
    Seeded_rig rig(15u);
    rig.start("Fullwave_Trouble_with_Voltmeter");
    rig.t.test_part_on_ohmmeter(Control::body_of_diode_4);
    EXPECT_EQ(Last(rig.ui), "Diode D2 on the ohmmeter. Switching it on costs two points.");
    EXPECT_EQ(rig.ui.spoken(Control::Voltmeter_Display), "Voltmeter off");
    rig.t.switch_ohmmeter_on();
    const std::string shown = Shown_on_display(rig.ui.text(Control::ohmmeter_display), 10);
    EXPECT_EQ(Last(rig.ui), "Ohmmeter on: " + shown + " ohms. 2 points charged, 11 points left.");
    EXPECT_EQ(rig.ui.spoken(Control::ohmmeter_display), shown + " ohms");
    rig.t.switch_ohmmeter_off();
    EXPECT_EQ(rig.ui.spoken(Control::ohmmeter_display), "Ohmmeter off");
    EXPECT_NE(rig.ui.spoken(Control::Voltmeter_Display), "Voltmeter off");
}

TEST(Spoken, gradings_say_the_part_chosen_the_tries_and_after_the_third_the_right_part)
{
    Seeded_rig rig(16u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    // Forces the fault to 4 and rebuilds the supply, so the expected part names are fixed whatever
    // the seed drew.
    Test_access::faults(rig.t)[1] = 4; // the transformer secondary
    Test_access::set_up_supply(rig.t);
    rig.pick(0);
    rig.t.grade_selected_part();
    // Each wrong try costs five points here, 13 to 8 to 3, and the total stays 0 until a supply is
    // solved.
    EXPECT_EQ(Last(rig.ui), "Switch: wrong. First wrong try. Two more attempts, 8 points left. Total score 0 points.");
    rig.t.grade_selected_part();
    EXPECT_EQ(Last(rig.ui), "Switch: wrong. Second wrong try. One more attempt, 3 points left. Total score 0 points.");
    // Row 10 is Diode D4.
    rig.pick(10);
    rig.t.grade_selected_part();
    EXPECT_EQ(Last(rig.ui), "Diode D4: wrong. Third wrong try. The correct part was the Transformer secondary. "
                            "No points were earned for this power supply. Total score 0 points.");
    EXPECT_EQ(rig.ui.spoken(Control::right_answer_arrow), "The correct part: Transformer secondary");

    rig.t.next_supply();
    rig.solve();
    EXPECT_TRUE(Starts_with(Last(rig.ui), Answer_part_name(Answer_item_of(rig.t.fault_code())) + ": right."))
        << Last(rig.ui);
    EXPECT_NE(Last(rig.ui).find("Total score 13 points."), std::string::npos) << Last(rig.ui);
}

TEST(Spoken, the_scope_says_what_its_screen_shows_after_each_change)
{
    Seeded_rig rig(17u);
    rig.start("Bridge_Trouble_with_Scope");
    rig.ui.announcements.clear();
    rig.t.probe(1);
    EXPECT_TRUE(Starts_with(Last(rig.ui), "Test point 1, line input L1: Sine: top ")) << Last(rig.ui);
    EXPECT_NE(Last(rig.ui).find("60 hertz."), std::string::npos) << Last(rig.ui);
    rig.ui.select_item(Control::Scope_Vertical_Gain_Radiogroup, 2);
    rig.t.radio_item_clicked(Control::Scope_Vertical_Gain_Radiogroup);
    EXPECT_TRUE(Starts_with(Last(rig.ui), "5 volts per division: Sine: top ")) << Last(rig.ui);
    rig.t.raise_trace();
    EXPECT_TRUE(Starts_with(Last(rig.ui), "Trace up: Sine")) << Last(rig.ui);
    rig.ui.select_item(Control::Scope_AC_DC_Selection, 1);
    rig.t.radio_item_clicked(Control::Scope_AC_DC_Selection);
    EXPECT_TRUE(Starts_with(Last(rig.ui), "AC coupling: ")) << Last(rig.ui);
    EXPECT_EQ(rig.ui.announcements.size(), 4u);
}

} // namespace
} // namespace velmora::testing

namespace velmora::testing {
namespace {

// Three Enters after a grading must never leave the exercise: the focus
// goes to the next supply, then the board, never to "Quit exercise".
TEST(Focus, after_a_grading_it_goes_on_to_the_next_supply_and_then_the_board)
{
    // Runs both endings, a right answer and three wrong tries, since each leads to the next-supply
    // button.
    for (const bool right : { true, false }) {
        Seeded_rig rig(18u);
        rig.start("Halfwave_Trouble_with_Voltmeter");
        if (right)
            rig.solve();
        else
            for (int i = 0; i < 3; ++i)
                rig.grade_wrong();
        EXPECT_EQ(rig.ui.focus, Control::next_supply_button);
        rig.t.next_supply();
        // Moving on puts focus on the board's first test point and announces the new supply.
        EXPECT_EQ(rig.ui.focus, Control::input_ac_l1);
        EXPECT_EQ(rig.ui.announcements.back(), "Power supply 2 of 10. 13 points are available.");
    }
}

// Focus goes back to whichever part was tested, whether it is put back at once or only after the
// ohmmeter has been switched on and off.
TEST(Focus, the_ohmmeter_takes_it_to_its_on_button_and_gives_it_back_to_the_part)
{
    Seeded_rig rig(19u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.t.test_part_on_ohmmeter(Control::body_of_diode_3);
    EXPECT_EQ(rig.ui.focus, Control::ohmmeter_on_button);
    rig.t.put_part_back();
    EXPECT_EQ(rig.ui.focus, Control::body_of_diode_3);
    rig.t.test_part_on_ohmmeter(Control::primary_side_of_transformer);
    rig.t.switch_ohmmeter_on();
    rig.t.switch_ohmmeter_off();
    EXPECT_EQ(rig.ui.focus, Control::primary_side_of_transformer);
}

} // namespace
} // namespace velmora::testing
