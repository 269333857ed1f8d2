// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exercise_rig.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {
namespace {

// A finished troubleshooting exercise with "Score Printing" pressed: the
// certificate is up and shown with a fixed clock.
class Certificate : public ::testing::Test {
protected:
    // The fixed seed makes the rig draw the same supplies on every run, so the fixture's path to
    // the certificate page repeats exactly.
    Seeded_rig rig{808u};
    Memory_panel& ui = rig.ui;
    Session& t = rig.t;

    // Jumping to problem 10 means solving one supply and pressing next_supply ends the exercise.
    // That is what opens the certificate page the ASSERT checks.
    void SetUp() override
    {
        rig.start("Bridge_Trouble_with_Voltmeter");
        Test_access::current_problem(t) = 10;
        rig.solve();
        t.next_supply();
        ASSERT_EQ(ui.page, Page::Certificate);
    }
    // A fixed date and time stand in for the clock, so the date and time labels can be compared as
    // exact strings.
    void show() { t.show_certificate("12/12/26", "4:05:09 PM"); }
    // Writes straight into the name box, as typing would, before print_certificate reads it.
    void type(const std::string& name) { ui.set_text(Control::User_name_edit_box, name); }
};

TEST_F(Certificate, ShowBuildsEveryLineFromTheExercise)
{
    // Total and time are overwritten after SetUp has solved the supply, so show_certificate
    // formats these values. For example, 3725 s is 3600 + 120 + 5, which gives 1 hour, 2 minutes
    // and 5 seconds.
    Test_access::total(t) = 87;
    Test_access::seconds_on_task(t) = 3725;
    show();
    EXPECT_EQ(ui.text(Control::Label_Instrument_and_PS_Type), "Bridge power supply with a Voltmeter");
    EXPECT_EQ(ui.text(Control::Label_Score_for_exercise), "Score for the exercise is 87 points of 130 maximum.");
    EXPECT_EQ(ui.text(Control::Label_time_on_task), "Time on task was 1 hours, 2 minutes, and 5 seconds.");
    // The space before the full stop is part of the expected label text.
    EXPECT_EQ(ui.text(Control::Label_Date), "Exercise was completed on 12/12/26 .");
    EXPECT_EQ(ui.text(Control::Label_Time_of_day_completed), "Exercise was completed at 4:05:09 PM.");
}

TEST_F(Certificate, ShowOffersTheNameBox)
{
    show();
    // Show starts with an empty, framed name box that has the focus, ready for typing.
    EXPECT_EQ(ui.text(Control::User_name_edit_box), "");
    EXPECT_TRUE(ui.at(Control::User_name_edit_box).framed);
    EXPECT_EQ(ui.focus, Control::User_name_edit_box);
    EXPECT_TRUE(ui.is_visible(Control::Memo_Please_type_your_name));
    EXPECT_TRUE(ui.is_visible(Control::Quit_without_printing));
    EXPECT_TRUE(ui.is_visible(Control::OK_to_print_certificate));
}

// Each case pairs a count of seconds on task with the label show_certificate must write for it.
struct Time_case {
    std::uint32_t seconds;
    const char* line;
};

// Gives gtest a short name for a failing case: its seconds only, not the long expected line.
void PrintTo(const Time_case& c, std::ostream* os)
{
    *os << c.seconds << " s";
}

// Reuses the Certificate fixture, so every case runs on a finished exercise with the certificate
// up.
class Time_on_task : public Certificate, public ::testing::WithParamInterface<Time_case> {};

TEST_P(Time_on_task, SplitsIntoHoursMinutesAndSeconds)
{
    Test_access::seconds_on_task(t) = GetParam().seconds;
    show();
    EXPECT_EQ(ui.text(Control::Label_time_on_task), GetParam().line);
}

// The cases cover both sides of the 60 s and 3600 s carries. 65535 and 65536 show that no 16-bit
// wrap occurs. 4294967295 s is 1193046 × 3600 + 1695, and 1695 s is 28 min 15 s.
INSTANTIATE_TEST_SUITE_P(
    Seconds, Time_on_task,
    ::testing::Values(Time_case{0, "Time on task was 0 hours, 0 minutes, and 0 seconds."},
                      Time_case{59, "Time on task was 0 hours, 0 minutes, and 59 seconds."},
                      Time_case{60, "Time on task was 0 hours, 1 minutes, and 0 seconds."},
                      Time_case{3599, "Time on task was 0 hours, 59 minutes, and 59 seconds."},
                      Time_case{3600, "Time on task was 1 hours, 0 minutes, and 0 seconds."},
                      Time_case{3725, "Time on task was 1 hours, 2 minutes, and 5 seconds."},
                      Time_case{65535, "Time on task was 18 hours, 12 minutes, and 15 seconds."},
                      Time_case{65536, "Time on task was 18 hours, 12 minutes, and 16 seconds."},
                      Time_case{4294967295u, "Time on task was 1193046 hours, 28 minutes, and 15 seconds."}));

// A second exercise is started from the certificate page. The clock is stepped one second per tick
// for 86400 ticks, and the hours are not folded back at 24.
TEST_F(Certificate, ADayOnTaskIsCountedInFull)
{
    // This exercise is never finished; show_certificate is still called and reports the time
    // counted since this start.
    rig.start("Halfwave_Trouble_with_Scope");
    for (int i = 0; i < 86400; ++i) {
        rig.clock.advance(std::chrono::seconds(1));
        t.on_task_tick();
    }
    show();
    EXPECT_EQ(ui.text(Control::Label_time_on_task), "Time on task was 24 hours, 0 minutes, and 0 seconds.");
}

TEST_F(Certificate, ScoreOfZeroIsWrittenAsZero)
{
    // Zero is written as the digit 0, not left blank.
    Test_access::total(t) = 0;
    show();
    EXPECT_EQ(ui.text(Control::Label_Score_for_exercise), "Score for the exercise is 0 points of 130 maximum.");
}

// A supply key with the voltmeter flag (1 voltmeter, 0 oscilloscope) and the instrument line it
// should produce.
struct Exercise_case {
    const char* supply;
    int voltmeter;
    const char* line;
};

// Names a failing case by supply and instrument, matching the flag's meaning in the cases.
void PrintTo(const Exercise_case& c, std::ostream* os)
{
    *os << c.supply << (c.voltmeter == 1 ? " with voltmeter" : " with oscilloscope");
}

class Certificate_exercise_line : public Certificate, public ::testing::WithParamInterface<Exercise_case> {};

TEST_P(Certificate_exercise_line, NamesSupplyAndInstrument)
{
    // The supply keys are the lowercase strings "bridge", "fullwave" and "halfwave".
    Test_access::supply_type(t) = GetParam().supply;
    Test_access::using_voltmeter(t) = static_cast<std::uint8_t>(GetParam().voltmeter);
    show();
    EXPECT_EQ(ui.text(Control::Label_Instrument_and_PS_Type), GetParam().line);
}

// All six combinations of the three supplies and two instruments.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Certificate_exercise_line,
    ::testing::Values(Exercise_case{"bridge", 1, "Bridge power supply with a Voltmeter"},
                      Exercise_case{"bridge", 0, "Bridge power supply with an Oscilloscope"},
                      Exercise_case{"fullwave", 1, "Full-wave power supply with a Voltmeter"},
                      Exercise_case{"fullwave", 0, "Full-wave power supply with an Oscilloscope"},
                      Exercise_case{"halfwave", 1, "Half-wave power supply with a Voltmeter"},
                      Exercise_case{"halfwave", 0, "Half-wave power supply with an Oscilloscope"}));

// "Bridge" with a capital letter matches none of the lowercase keys. The instrument line therefore
// keeps the full-wave oscilloscope text from the first show, while score, date and time are
// rewritten from the new values.
TEST_F(Certificate, UnknownSupplyKeepsThePreviousExerciseLineButRebuildsTheRest)
{
    Test_access::using_voltmeter(t) = 0;
    Test_access::supply_type(t) = "fullwave";
    show();
    Test_access::supply_type(t) = "Bridge";
    Test_access::using_voltmeter(t) = 1;
    Test_access::total(t) = 42;
    t.show_certificate("1/2/27", "9:00:00 AM");
    EXPECT_EQ(ui.text(Control::Label_Instrument_and_PS_Type), "Full-wave power supply with an Oscilloscope");
    EXPECT_EQ(ui.text(Control::Label_Score_for_exercise), "Score for the exercise is 42 points of 130 maximum.");
    EXPECT_EQ(ui.text(Control::Label_Date), "Exercise was completed on 1/2/27 .");
    EXPECT_EQ(ui.text(Control::Label_Time_of_day_completed), "Exercise was completed at 9:00:00 AM.");
}

TEST_F(Certificate, OkWithoutANameOnlyFlashesThePrompt)
{
    show();
    // The prompt must start black for the colour cycle below to hold.
    ASSERT_EQ(ui.font_colour(Control::Memo_Please_type_your_name), Colour::Black);
    // Each OK with an empty name returns false and recolours the prompt: blue, then red, then blue
    // again. Nothing else on the page changes.
    const Colour expected[] = {Colour::Blue, Colour::Red, Colour::Blue};
    for (Colour colour : expected) {
        EXPECT_FALSE(t.print_certificate());
        EXPECT_EQ(ui.font_colour(Control::Memo_Please_type_your_name), colour);
    }
    EXPECT_EQ(ui.page, Page::Certificate);
    EXPECT_EQ(ui.text(Control::User_name_edit_box), "");
    EXPECT_TRUE(ui.at(Control::User_name_edit_box).framed);
    EXPECT_TRUE(ui.is_visible(Control::OK_to_print_certificate));
    EXPECT_TRUE(ui.is_visible(Control::Quit_without_printing));
    EXPECT_TRUE(ui.is_visible(Control::Memo_Please_type_your_name));
}

// The prompt's colour is not reset by quitting, starting a new exercise or showing again. One
// press left it blue, so the next press turns it red.
TEST_F(Certificate, PromptColourCarriesOverToTheNextShow)
{
    show();
    t.print_certificate(); // blue
    t.quit_without_printing();
    // The same route as SetUp, repeated to reach a fresh certificate page.
    rig.start("Bridge_Trouble_with_Voltmeter");
    Test_access::current_problem(t) = 10;
    rig.solve();
    t.next_supply();
    show();
    EXPECT_FALSE(t.print_certificate());
    EXPECT_EQ(ui.font_colour(Control::Memo_Please_type_your_name), Colour::Red);
}

// The first show sets the page up once. Each pass shows again, so the second name starts from a
// restored, empty box.
TEST_F(Certificate, OkWithANameTurnsTheBoxIntoTheAwardLine)
{
    show();
    // A 40-character name checks that a long name is kept whole in the award line.
    const std::string forty(40, 'W');
    for (const std::string& name : {std::string("Ada Lovelace"), forty}) {
        SCOPED_TRACE(name);
        show();
        type(name);
        EXPECT_TRUE(t.print_certificate());
        // The box becomes the award line, "Awarded to:" with three spaces before the name. It is
        // unframed, and the prompt and both buttons are hidden.
        EXPECT_EQ(ui.text(Control::User_name_edit_box), "Awarded to:   " + name);
        EXPECT_FALSE(ui.at(Control::User_name_edit_box).framed);
        EXPECT_FALSE(ui.is_visible(Control::Memo_Please_type_your_name));
        EXPECT_FALSE(ui.is_visible(Control::Quit_without_printing));
        EXPECT_FALSE(ui.is_visible(Control::OK_to_print_certificate));
        // Printing comes next: the certificate is still up.
        EXPECT_EQ(ui.page, Page::Certificate);
    }
}

// One case per reported print outcome.
class Print_result : public Certificate, public ::testing::WithParamInterface<Print_outcome> {};

TEST_P(Print_result, PrintedOrSavedReturnsToTheMenu)
{
    show();
    type("Grace Hopper");
    ASSERT_TRUE(t.print_certificate());
    // certificate_printed reports the print result back to the session after print_certificate has
    // returned true.
    t.certificate_printed(GetParam());
    EXPECT_EQ(ui.page, Page::Menu);
}

// Printed and Saved_as_file both count as done and leave the certificate for the menu.
INSTANTIATE_TEST_SUITE_P(Outcomes, Print_result, ::testing::Values(Print_outcome::Printed, Print_outcome::Saved_as_file));

// A failed print restores the page as it was before OK: the name as typed, with no award prefix,
// the box framed, and the prompt and both buttons shown.
TEST_F(Certificate, FailedPrintGivesTheCertificateBackAsTyped)
{
    show();
    type("Grace Hopper");
    ASSERT_TRUE(t.print_certificate());
    t.certificate_printed(Print_outcome::Failed);
    EXPECT_EQ(ui.page, Page::Certificate);
    EXPECT_EQ(ui.text(Control::User_name_edit_box), "Grace Hopper");
    EXPECT_TRUE(ui.at(Control::User_name_edit_box).framed);
    EXPECT_TRUE(ui.is_visible(Control::Memo_Please_type_your_name));
    EXPECT_TRUE(ui.is_visible(Control::Quit_without_printing));
    EXPECT_TRUE(ui.is_visible(Control::OK_to_print_certificate));
    // A second attempt prints the name once, not the award line again.
    ASSERT_TRUE(t.print_certificate());
    EXPECT_EQ(ui.text(Control::User_name_edit_box), "Awarded to:   Grace Hopper");
}

// After a successful print, the certificate page is shown again by hand and then filled once more.
TEST_F(Certificate, ShowingAgainRestoresTheNameBoxAndButtons)
{
    show();
    type("Alan Turing");
    ASSERT_TRUE(t.print_certificate());
    t.certificate_printed(Print_outcome::Printed);
    ui.show_page(Page::Certificate);
    show();
    // A new show empties the name box and puts back the frame, prompt and buttons, however the
    // previous certificate ended.
    EXPECT_EQ(ui.text(Control::User_name_edit_box), "");
    EXPECT_TRUE(ui.at(Control::User_name_edit_box).framed);
    EXPECT_TRUE(ui.is_visible(Control::Memo_Please_type_your_name));
    EXPECT_TRUE(ui.is_visible(Control::Quit_without_printing));
    EXPECT_TRUE(ui.is_visible(Control::OK_to_print_certificate));
}

// Quitting skips printing entirely and goes straight to the menu.
TEST_F(Certificate, QuitWithoutPrintingReturnsToTheMenu)
{
    show();
    t.quit_without_printing();
    EXPECT_EQ(ui.page, Page::Menu);

    // Starting another exercise from the menu after a quit must work; any failure inside start
    // would fail the test.
    rig.start("Fullwave_Practice_with_Voltmeter");
}

// set_up_certificate needs no finished exercise: on a fresh rig it makes the prompt and OK button
// visible, even after they were hidden.
TEST(Certificate_creation, ShowsThePromptAndTheOkButton)
{
    Seeded_rig rig(1u);
    rig.ui.hide(Control::Memo_Please_type_your_name);
    rig.ui.hide(Control::OK_to_print_certificate);
    rig.t.set_up_certificate();
    EXPECT_TRUE(rig.ui.is_visible(Control::Memo_Please_type_your_name));
    EXPECT_TRUE(rig.ui.is_visible(Control::OK_to_print_certificate));
}

} // namespace
} // namespace velmora::testing
