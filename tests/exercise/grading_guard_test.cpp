// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the score honest: a supply is graded once, a graded supply's
// board takes no measurement, and only a started troubleshooting exercise
// with a part chosen can earn points.
#include "support/exercise_rig.h"
#include "support/instruments_bench.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

std::vector<std::string> Score_texts(const Memory_panel& ui)
{
    std::vector<std::string> texts;
    for (Control line : Score_lines)
        texts.push_back(ui.text(line));
    return texts;
}

enum class Outcome { Solved, Failed };

void Grade_supply(Seeded_rig& rig, Outcome outcome)
{
    if (outcome == Outcome::Solved) {
        rig.solve();
        return;
    }
    for (int i = 0; i < 3; ++i)
        rig.grade_wrong();
}

class Graded_supply : public ::testing::TestWithParam<Outcome> {
protected:
    Seeded_rig rig { 77u };
    Session& t = rig.t;
    Memory_panel& ui = rig.ui;
    void SetUp() override
    {
        rig.start("Bridge_Trouble_with_Voltmeter");
        t.probe(18);
        Grade_supply(rig, GetParam());
        ASSERT_TRUE(t.scorecard().is_graded());
    }
};

// Quitting runs the ohmmeter's exit, which must not offer the graded supply
// for grading a second time.
TEST_P(Graded_supply, QuittingDoesNotOfferItForGradingAgain)
{
    for (bool from_ohmmeter : { false, true }) {
        SCOPED_TRACE(from_ohmmeter ? "quit from the ohmmeter" : "quit from the board");
        if (from_ohmmeter)
            Test_access::ohmmeter_part(t) = Bleeder_resistor; // as if it had been taken out before the grade
        const int total = t.scorecard().total();
        t.quit_exercise();
        ASSERT_EQ(ui.page, Page::Menu);
        EXPECT_FALSE(ui.is_visible(Control::grade_button));

        // Whatever reaches the grading afterwards finds the supply graded.
        const auto texts = Score_texts(ui);
        rig.pick(Answer_item_of(t.fault_code()) - 1);
        t.grade_selected_part();
        EXPECT_EQ(t.scorecard().total(), total);
        EXPECT_LE(t.scorecard().total(), Scorecard::Most_points);
        EXPECT_EQ(Score_texts(ui), texts);
    }
}

// The main ground's hotspot reaches under the cover's left edge; no test
// point may react to a click once the supply is graded.
TEST_P(Graded_supply, NoTestPointReactsUnderTheCover)
{
    const auto texts = Score_texts(ui);
    const int points = t.scorecard().points();
    const Point tip = ui.position(Control::red_probe_tip_icon);
    const std::string reading = ui.text(Control::Voltmeter_Display);
    for (int point = 1; point <= Test_point_count; ++point) {
        SCOPED_TRACE(point);
        t.probe(point);
        EXPECT_EQ(ui.position(Control::red_probe_tip_icon), tip);
        EXPECT_EQ(t.probe_tip().point(), 18);
        EXPECT_EQ(t.scorecard().points(), points);
        EXPECT_EQ(Score_texts(ui), texts);
        EXPECT_EQ(ui.text(Control::Voltmeter_Display), reading);
    }
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    EXPECT_FALSE(ui.is_visible(Control::resistor_on_ohmmeter));
    EXPECT_EQ(Score_texts(ui), texts);
}

TEST_P(Graded_supply, TheNextSupplyIsOpenAgain)
{
    t.next_supply();
    EXPECT_TRUE(t.scorecard().open_for_grading());
    EXPECT_TRUE(ui.is_visible(Control::grade_button));
    t.probe(19);
    EXPECT_EQ(t.probe_tip().point(), 19);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Graded_supply, ::testing::Values(Outcome::Solved, Outcome::Failed),
    [](const auto& info) { return info.param == Outcome::Solved ? "Solved" : "Failed"; });

TEST(Open_supply, LeavingTheOhmmeterGivesTheGradingButtonBack)
{
    Seeded_rig rig(77u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.t.test_part_on_ohmmeter(Control::body_of_resistor);
    EXPECT_FALSE(rig.ui.is_visible(Control::grade_button));
    rig.t.switch_ohmmeter_off();
    EXPECT_TRUE(rig.ui.is_visible(Control::grade_button));
}

TEST(No_exercise, GradingBeforeAnyExerciseEarnsNothing)
{
    for (int item : { -1, 0, 11 }) {
        SCOPED_TRACE(item);
        Seeded_rig rig(3u);
        rig.t.continue_from_splash();
        // The workbench behind the menu offers no grading button either.
        EXPECT_FALSE(rig.ui.is_visible(Control::grade_button));
        const auto texts = Score_texts(rig.ui);
        rig.ui.select_item(Control::answer_list, item);
        for (int click = 0; click < 10; ++click)
            rig.t.grade_selected_part();
        EXPECT_EQ(rig.t.scorecard().total(), 0);
        EXPECT_EQ(rig.t.scorecard().wrong_tries(), 0);
        EXPECT_EQ(Score_texts(rig.ui), texts);
        EXPECT_FALSE(rig.ui.is_visible(Control::next_supply_button));
    }
}

TEST(No_exercise, PracticeIsNeverGraded)
{
    Seeded_rig rig(3u);
    rig.start("Fullwave_Practice_with_Scope");
    rig.ui.select_item(Control::answer_list, No_fault - 1);
    rig.t.grade_selected_part();
    EXPECT_EQ(rig.t.scorecard().total(), 0);
    EXPECT_FALSE(rig.ui.is_visible(Control::next_supply_button));
    EXPECT_EQ(rig.ui.text(Control::User_Score_line_four), "Test the circuit then select the part to replace.");
}

// Whatever the fault, grading with nothing chosen is a wrong try.
TEST(No_selection, IsAlwaysAWrongGrading)
{
    for (int code = 1; code <= No_fault; ++code) {
        SCOPED_TRACE(code);
        Seeded_rig rig(3u);
        rig.start("Bridge_Trouble_with_Voltmeter");
        Test_access::faults(rig.t)[1] = static_cast<std::int16_t>(code);
        rig.ui.select_item(Control::answer_list, -1);
        rig.t.grade_selected_part();
        EXPECT_EQ(rig.t.scorecard().wrong_tries(), 1);
        EXPECT_EQ(rig.t.scorecard().total(), 0);
        EXPECT_EQ(rig.ui.text(Control::User_Score_line_four), "Sorry, your selection is incorrect. Try again.");
    }
}

TEST(Time_on_task, MissedTicksLoseNoTime)
{
    Seeded_rig rig(3u);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    // Ten minutes in which only every third one-second tick arrives.
    for (int second = 1; second <= 600; ++second) {
        rig.clock.advance(std::chrono::seconds(1));
        if (second % 3 == 0)
            rig.t.on_task_tick();
    }
    rig.clock.advance(std::chrono::milliseconds(999));
    rig.t.on_task_tick();
    rig.t.show_certificate("1/2/26", "10:00:00 AM");
    EXPECT_EQ(rig.ui.text(Control::Label_time_on_task), "Time on task was 0 hours, 10 minutes, and 0 seconds.");
}

// The system's separator whatever its size in UTF-8: Arabic writes "٫".
TEST(Decimal_separator, MeterDisplaysUseAMultiByteSeparator)
{
    const std::string arabic = "\xd9\xab";
    Instrument_bench bench;
    bench.session.set_decimal_separator(arabic);
    bench.start("Bridge_Trouble_with_Voltmeter");
    Session& t = bench.session;
    Test_access::table(t).at(DC_row, 18) = 12.4;
    bench.scripted.push_int(55);
    bench.scripted.push_real(0.0);
    t.probe(18);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "12" + arabic + "455");

    bench.scripted.push_reals({ 0.5, 0.0 });
    t.meter_drift_tick();
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "12" + arabic + "46");

    Test_access::parameters(t).Resistor_ohms = 4500.12;
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    bench.scripted.push_int(45);
    t.switch_ohmmeter_on();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500" + arabic + "165");
}

} // namespace
} // namespace velmora::testing
