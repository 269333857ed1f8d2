// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/parameters.h"
#include "support/test_access.h"
#include "instruments/number_format.h"
#include "support/exercise_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora::testing {
namespace {

// The twelve controls that belong to the oscilloscope; LaysOutTheInstrumentOfTheExercise expects
// each one visible exactly when the exercise does not use the voltmeter.
const std::array<Control, 12> Scope_controls{
    Control::scope_up_arrow,         Control::scope_down_arrow,          Control::scope_left_arrow,
    Control::scope_right_arrow,      Control::Scope_Vertical_Gain_Radiogroup, Control::Scope_Screen_Frame_one,
    Control::Scope_screen_frame_two, Control::Scope_Screen_Frame_Three,  Control::Scope_screen_plot,
    Control::Scope_Position_label,   Control::Oscilloscope_Horz_memo,    Control::Oscilloscope_logo};
// The five voltmeter controls, the mirror of Scope_controls: each must be visible exactly when the
// kind's voltmeter flag is 1.
const std::array<Control, 5> Voltmeter_controls{Control::Voltmeter_Panel_Decoration,
                                                Control::Voltmeter_oscilloscope_cover_panel, Control::Voltmeter_Display,
                                                Control::Voltmeter_logo, Control::Voltmeter_Caption};
// The order is load-bearing: FitsBoardAndSchematicToTheSupply treats entries 0 to 5 (positions 1
// and 3) as bridge-only and entries 6 to 8 (position 4) as shown on all but half-wave, so
// inserting or reordering entries breaks those index ranges.
const std::array<Control, 9> Diode_hotspots{Control::body_diode_1,     Control::body_of_diode_3, Control::bottom_of_diode_1,
                                            Control::bottom_of_diode_3, Control::top_of_diode_1,   Control::top_of_diode_3,
                                            Control::body_of_diode_4,   Control::bottom_of_diode4, Control::top_of_diode_4};

// Turns a control into a std::string so that a failure inside a loop over controls says which
// control failed.
std::string Name(Control c)
{
    return std::string(Control_name(c));
}

// Every exercise button, started on a program that has just come up.
class Every_exercise : public ::testing::TestWithParam<Exercise_kind> {
protected:
    // A fixed seed makes every parameter instance draw the same problem on every run; gtest builds
    // a fresh fixture per test, so no state carries between tests.
    Seeded_rig rig{2718u};
    // These references bind to members of rig, which is why rig must stay declared above them:
    // members initialise in declaration order.
    Memory_panel& ui = rig.ui;
    Session& t = rig.t;
    // Each test body starts with the parameter's exercise already running, as if its menu button
    // had been pressed.
    void SetUp() override { rig.start(GetParam().button); }
};

// Both heading labels, the session's supply, voltmeter and practice flags must match the
// Exercise_kinds entry, and the workbench page must be in front.
TEST_P(Every_exercise, SetsTheKindAndBothHeadingsAndBringsTheWorkbenchForward)
{
    const Exercise_kind& kind = GetParam();
    EXPECT_EQ(ui.text(Control::Heading_main_label), kind.heading);
    EXPECT_EQ(ui.text(Control::Heading_main_label_2), kind.heading);
    EXPECT_EQ(Test_access::supply_type(t), kind.supply);
    EXPECT_EQ(Test_access::using_voltmeter(t), kind.voltmeter);
    EXPECT_EQ(Test_access::practising(t), kind.practice);
    EXPECT_EQ(ui.page, Page::Workbench);
}

// The full starting state of problem 1, which the Reset tests below expect to be rebuilt after any
// earlier exercise.
TEST_P(Every_exercise, LeavesTheStartingStateOfTheFirstProblem)
{
    EXPECT_EQ(Test_access::current_problem(t), 1);
    // Checking the constant itself makes a change to the per-supply allowance fail here, rather
    // than as a puzzling mismatch in the points check below.
    EXPECT_EQ(Scorecard::Points_per_supply, 13);
    EXPECT_EQ(Test_access::points(t), 13);
    EXPECT_EQ(Test_access::total(t), 0);
    EXPECT_EQ(Test_access::wrong_tries(t), 0);
    EXPECT_EQ(Test_access::seconds_on_task(t), 0u);
    // The probe starts on test point 3 with the red tip at (15, 165), and last_charged is set to
    // that same spot, so only a move elsewhere is charged (see
    // ExerciseQuitMidwayStartsOverFromScratch, where 13 drops to 12).
    EXPECT_EQ(Test_access::probed_point(t), 3);
    EXPECT_EQ(Test_access::voltmeter_row(t), 1);
    EXPECT_EQ(Test_access::gain(t), 1.0);
    EXPECT_EQ(Test_access::trace_vertical(t), 20.0);
    EXPECT_EQ(Test_access::trace_horizontal(t), 10.0);
    // Gain item 3 goes with a gain of 1.0; ScopeSettingsOfAnEarlierExerciseAreRestored shows that
    // item 0 gives 250.0.
    EXPECT_EQ(ui.selected_item(Control::Scope_Vertical_Gain_Radiogroup), 3);
    EXPECT_EQ(ui.selected_item(Control::Scope_AC_DC_Selection), 0);
    // An index of -1 means nothing in the answer list is selected yet.
    EXPECT_EQ(ui.selected_item(Control::answer_list), -1);
    EXPECT_EQ(ui.position(Control::red_probe_tip_icon), (Point{15, 165}));
    EXPECT_EQ(Test_access::last_charged(t).left, 15);
    EXPECT_EQ(Test_access::last_charged(t).top, 165);
    EXPECT_EQ(ui.text(Control::ohmmeter_display), "OFF");
    EXPECT_EQ(Test_access::ohmmeter_on(t), 0);
    EXPECT_EQ(ui.notebook_page, "Part Specifications");
    EXPECT_TRUE(ui.is_enabled(Control::notebook));
    EXPECT_TRUE(ui.is_enabled(Control::meter_drift_timer)) << "meter drift timer";
    EXPECT_EQ(ui.text(Control::next_supply_button), "Next Power Supply");
    // Controls that appear only after a grading, a failed supply, storage mode or an ohmmeter test
    // must all be hidden at the start.
    for (Control c : {Control::Score_page_text_cover_panel, Control::graded_supply_cover,
                      Control::Oscilloscope_Storage_Mode_Message, Control::right_answer_arrow,
                      Control::next_supply_button, Control::mask_for_board_scope, Control::diode_on_ohmmeter,
                      Control::resistor_on_ohmmeter, Control::plus_minus_reversed})
        EXPECT_FALSE(ui.is_visible(c)) << Name(c);
}

// The four score lines hold problem 1 of 10, a total of 0 and the 13 available points, and every
// line in Score_lines is blue, the colour that a failed supply turns red.
TEST_P(Every_exercise, WritesTheScorePageInBlue)
{
    EXPECT_EQ(ui.text(Control::User_Score_top_line), "Power supply 1 of 10 --");
    EXPECT_EQ(ui.text(Control::User_Score_second_line), "Your current total score is 0 points.");
    EXPECT_EQ(ui.text(Control::User_Score_third_line),
              "13 points are available for repair of the current power supply.");
    EXPECT_EQ(ui.text(Control::User_Score_line_four), "Test the circuit then select the part to replace.");
    // Line five is blanked with 38 spaces rather than emptied.
    EXPECT_EQ(ui.text(Control::User_Score_line_five), std::string(38, ' '));
    for (Control c : Score_lines)
        EXPECT_EQ(ui.font_colour(c), Colour::Blue) << Name(c);
}

// The voltmeter flag swaps the whole instrument, and the AC/DC selector moves with it: (416, 144)
// beside the voltmeter, (473, 192) on the scope.
TEST_P(Every_exercise, LaysOutTheInstrumentOfTheExercise)
{
    const bool voltmeter = GetParam().voltmeter == 1;
    for (Control c : Scope_controls)
        EXPECT_EQ(ui.is_visible(c), !voltmeter) << Name(c);
    for (Control c : Voltmeter_controls)
        EXPECT_EQ(ui.is_visible(c), voltmeter) << Name(c);
    EXPECT_EQ(ui.position(Control::Scope_AC_DC_Selection), voltmeter ? (Point{416, 144}) : (Point{473, 192}));
    if (voltmeter) {
        EXPECT_FALSE(ui.is_enabled(Control::Oscilloscope_Storage_Mode_Message));
    }
}

// Practice hides the grade button, shows the two practice covers and disables the answer list; a
// practice exercise has No_fault and a troubleshooting one has a real fault.
TEST_P(Every_exercise, ShowsGradingControlsOnlyWhenTroubleshooting)
{
    const bool practice = GetParam().practice == 1;
    EXPECT_EQ(ui.is_visible(Control::Grade_Information_Cover_Panel), practice);
    EXPECT_EQ(ui.is_visible(Control::No_scoring_memo_for_practice), practice);
    EXPECT_EQ(ui.is_visible(Control::grade_button), !practice);
    EXPECT_EQ(ui.is_enabled(Control::answer_list), !practice);
    EXPECT_FALSE(ui.is_visible(Control::next_supply_button));
    EXPECT_EQ(t.fault_code() == No_fault, practice);
}

// The supply type picks one overlay picture and one schematic. The diode hotspots are relabelled
// too: body_of_diode_2 is D2 on the bridge and D1 otherwise, and body_of_diode_4 is D2 on
// full-wave and D4 otherwise.
TEST_P(Every_exercise, FitsBoardAndSchematicToTheSupply)
{
    const std::string supply(GetParam().supply);
    EXPECT_EQ(ui.is_visible(Control::bridge_overlay_picture), supply == "bridge");
    EXPECT_EQ(ui.is_visible(Control::full_wave_overlay_picture), supply == "fullwave");
    EXPECT_EQ(ui.is_visible(Control::half_wave_overlay_picture), supply == "halfwave");
    EXPECT_EQ(ui.is_visible(Control::Bridge_type_schematic_2), supply == "bridge");
    EXPECT_EQ(ui.is_visible(Control::Full_wave_schematic_Diagram), supply == "fullwave");
    EXPECT_EQ(ui.is_visible(Control::half_wave_schematic), supply == "halfwave");

    // Positions 1 and 3 exist on the bridge only; position 4 on all but half-wave.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(ui.is_visible(Diode_hotspots[i]), supply == "bridge") << Name(Diode_hotspots[i]);
    for (std::size_t i = 6; i < 9; ++i)
        EXPECT_EQ(ui.is_visible(Diode_hotspots[i]), supply != "halfwave") << Name(Diode_hotspots[i]);
    EXPECT_TRUE(ui.is_visible(Control::body_of_diode_2));

    const std::string d2_hint = supply == "bridge" ? "Double click to ohmmeter test D2." : "Double click to ohmmeter test D1.";
    const std::string d4_hint = supply == "fullwave" ? "Double click to ohmmeter test D2." : "Double click to ohmmeter test D4.";
    EXPECT_EQ(ui.at(Control::body_of_diode_2).hint, d2_hint);
    EXPECT_EQ(ui.at(Control::body_of_diode_4).hint, d4_hint);
}

// The probe starts on the ground point, so the voltmeter must show under 0.1 volts in magnitude
// (any meter error included), or the scope trace must be flat.
TEST_P(Every_exercise, InstrumentReadsTheGroundPoint)
{
    if (GetParam().voltmeter == 1) {
        const double shown = Parse_general(ui.text(Control::Voltmeter_Display), ".");
        EXPECT_LT(std::fabs(shown), 0.1) << ui.text(Control::Voltmeter_Display);
    } else {
        // ASSERT first, so that an empty step list fails instead of passing the flatness loop with
        // no checks at all.
        ASSERT_FALSE(rig.scope.steps.empty());
        for (const auto& step : rig.scope.steps)
            EXPECT_DOUBLE_EQ(step.Y, rig.scope.steps.front().Y) << "the ground trace is flat";
    }
}

// One instance per Exercise_kinds entry, named by its button string, so every button string must
// be a valid gtest name (letters, digits and underscores).
INSTANTIATE_TEST_SUITE_P(Menu, Every_exercise, ::testing::ValuesIn(Exercise_kinds),
                         [](const auto& info) { return std::string(info.param.button); });

// ---- one exercise after another --------------------------------------------------

// Starting each exercise after every other one must leave nothing of the earlier
// layout behind.
TEST(Reset, NextExerciseUndoesTheLayoutOfThePreviousOne)
{
    // Every ordered pair is tried, an exercise after itself included, each on a new rig with the
    // same seed, so only the two starts shape the result.
    for (const Exercise_kind& before : Exercise_kinds) {
        for (const Exercise_kind& after : Exercise_kinds) {
            Seeded_rig rig(77u);
            rig.start(before.button);
            rig.start(after.button);
            // Labels each failure with the pair that caused it; the ASSERTs below return from the
            // whole test, so the loop stops at the first bad pair.
            SCOPED_TRACE(std::string(before.button) + " then " + std::string(after.button));
            const Memory_panel& ui = rig.ui;
            const std::string supply(after.supply);
            ASSERT_EQ(ui.is_visible(Control::Voltmeter_Display), after.voltmeter == 1);
            ASSERT_EQ(ui.is_visible(Control::Scope_screen_plot), after.voltmeter == 0);
            ASSERT_EQ(ui.is_visible(Control::grade_button), after.practice == 0);
            ASSERT_EQ(ui.is_visible(Control::Grade_Information_Cover_Panel), after.practice == 1);
            ASSERT_EQ(ui.is_enabled(Control::answer_list), after.practice == 0);
            ASSERT_EQ(ui.is_visible(Control::half_wave_overlay_picture), supply == "halfwave");
            ASSERT_EQ(ui.is_visible(Control::full_wave_overlay_picture), supply == "fullwave");
            ASSERT_EQ(ui.is_visible(Control::bridge_overlay_picture), supply == "bridge");
            ASSERT_EQ(ui.is_visible(Control::half_wave_schematic), supply == "halfwave");
            ASSERT_EQ(ui.is_visible(Control::Full_wave_schematic_Diagram), supply == "fullwave");
            ASSERT_EQ(ui.is_visible(Control::Bridge_type_schematic_2), supply == "bridge");
            ASSERT_EQ(ui.is_visible(Control::body_of_diode_4), supply != "halfwave");
            ASSERT_EQ(ui.is_visible(Control::top_of_diode_1), supply == "bridge");
        }
    }
}

// Builds up state worth undoing: problem 1 solved for 13 points, a second supply with two probes,
// one wrong try and 500 task ticks. It then quits with confirmation and checks that a restart of
// the same exercise begins again from problem 1.
TEST(Reset, ExerciseQuitMidwayStartsOverFromScratch)
{
    Seeded_rig rig(4242u);
    Session& t = rig.t;
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.solve();
    t.next_supply();
    t.probe(18);
    t.probe(20);
    rig.grade_wrong();
    for (int i = 0; i < 500; ++i)
        t.on_task_tick();
    ASSERT_EQ(Test_access::current_problem(t), 2);
    ASSERT_EQ(Test_access::total(t), 13);
    ASSERT_EQ(Test_access::wrong_tries(t), 1);
    // quit_exercise asks for confirmation first; Yes lets it return to the menu, while
    // Results_report shows that No leaves the attempt open.
    rig.ui.confirm_answer = Answer::Yes;
    t.quit_exercise();
    ASSERT_EQ(rig.ui.page, Page::Menu);

    rig.start("Bridge_Trouble_with_Voltmeter");
    EXPECT_EQ(Test_access::current_problem(t), 1);
    EXPECT_EQ(Test_access::total(t), 0);
    EXPECT_EQ(Test_access::wrong_tries(t), 0);
    EXPECT_EQ(Test_access::points(t), 13);
    EXPECT_EQ(Test_access::seconds_on_task(t), 0u);
    EXPECT_EQ(Test_access::probed_point(t), 3);
    EXPECT_EQ(rig.ui.position(Control::red_probe_tip_icon), (Point{15, 165}));
    EXPECT_EQ(rig.ui.text(Control::User_Score_top_line), "Power supply 1 of 10 --");
    EXPECT_EQ(rig.ui.text(Control::User_Score_second_line), "Your current total score is 0 points.");
    EXPECT_EQ(rig.ui.text(Control::User_Score_third_line),
              "13 points are available for repair of the current power supply.");
    // The first probe move of the new exercise costs a point again.
    t.probe(18);
    // 13 points minus the one charged for leaving test point 3.
    EXPECT_EQ(Test_access::points(t), 12);
}

// Three wrong grades fail a supply: the top score line turns red, the notebook and answer list are
// disabled and the right-answer arrow appears. The next exercise has to undo all of that.
TEST(Reset, FailedSupplyOfAnEarlierExerciseLeavesNoTrace)
{
    Seeded_rig rig(555u);
    Session& t = rig.t;
    rig.start("Fullwave_Trouble_with_Scope");
    rig.grade_wrong();
    rig.grade_wrong();
    rig.grade_wrong();
    ASSERT_EQ(rig.ui.font_colour(Control::User_Score_top_line), Colour::Red);
    ASSERT_FALSE(rig.ui.is_enabled(Control::notebook));
    ASSERT_FALSE(rig.ui.is_enabled(Control::answer_list));
    ASSERT_TRUE(rig.ui.is_visible(Control::right_answer_arrow));
    t.quit_exercise();

    // A different exercise is started on purpose (voltmeter instead of scope), so the reset cannot
    // depend on the exercise kind.
    rig.start("Fullwave_Trouble_with_Voltmeter");
    for (Control c : Score_lines)
        EXPECT_EQ(rig.ui.font_colour(c), Colour::Blue) << Name(c);
    EXPECT_TRUE(rig.ui.is_enabled(Control::notebook));
    EXPECT_TRUE(rig.ui.is_enabled(Control::answer_list));
    EXPECT_FALSE(rig.ui.is_visible(Control::right_answer_arrow));
    EXPECT_FALSE(rig.ui.is_visible(Control::graded_supply_cover));
    EXPECT_FALSE(rig.ui.is_visible(Control::Score_page_text_cover_panel));
    EXPECT_TRUE(rig.ui.is_visible(Control::grade_button));
}

// Forcing the problem to 10 through Test_access makes solving the last supply turn the button into
// "Score Printing"; a restart must put the normal label back.
TEST(Reset, CompletedExerciseGetsItsNextSupplyButtonBack)
{
    Seeded_rig rig(99u);
    Session& t = rig.t;
    rig.start("Halfwave_Trouble_with_Voltmeter");
    Test_access::current_problem(t) = 10;
    rig.solve();
    ASSERT_EQ(rig.ui.text(Control::next_supply_button), "Score Printing");
    t.quit_exercise();
    rig.start("Halfwave_Trouble_with_Voltmeter");
    EXPECT_EQ(rig.ui.text(Control::next_supply_button), "Next Power Supply");
}

// Gain item 0 gives 250.0; the ASSERTs confirm that the changed settings took hold before the
// restart checks that they are undone.
TEST(Reset, ScopeSettingsOfAnEarlierExerciseAreRestored)
{
    Seeded_rig rig(8u);
    Session& t = rig.t;
    rig.start("Bridge_Trouble_with_Scope");
    t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 0);
    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
    t.raise_trace();
    t.move_trace_left();
    ASSERT_EQ(Test_access::gain(t), 250.0);
    ASSERT_EQ(Test_access::voltmeter_row(t), 2);

    // A voltmeter practice exercise still has to restore every scope setting, even though the
    // scope is hidden.
    rig.start("Bridge_Practice_with_Voltmeter");
    EXPECT_EQ(Test_access::gain(t), 1.0);
    EXPECT_EQ(Test_access::voltmeter_row(t), 1);
    EXPECT_EQ(rig.ui.selected_item(Control::Scope_AC_DC_Selection), 0);
    EXPECT_EQ(Test_access::trace_vertical(t), 20.0);
    EXPECT_EQ(Test_access::trace_horizontal(t), 10.0);
}

// Scripted_rig with no start: the freshly built workbench has no supply type, uses the voltmeter
// layout, shows no schematic, and logs no fault draws.
TEST(Reset, WorkbenchCreationShowsTheVoltmeterLayoutAndDrawsNoFaults)
{
    Scripted_rig rig;
    const Memory_panel& ui = rig.ui;
    EXPECT_TRUE(Test_access::supply_type(rig.t).empty());
    EXPECT_EQ(Test_access::current_problem(rig.t), 1);
    EXPECT_TRUE(ui.is_visible(Control::Voltmeter_Display));
    EXPECT_FALSE(ui.is_visible(Control::Scope_screen_plot));
    EXPECT_EQ(ui.position(Control::Scope_AC_DC_Selection), (Point{416, 144}));
    EXPECT_FALSE(ui.is_visible(Control::Bridge_type_schematic_2));
    EXPECT_FALSE(ui.is_visible(Control::Full_wave_schematic_Diagram));
    EXPECT_FALSE(ui.is_visible(Control::half_wave_schematic));
    EXPECT_EQ(ui.text(Control::ohmmeter_display), "OFF");
    EXPECT_TRUE(ui.is_enabled(Control::meter_drift_timer));
    // Two voltmeter readings of the ground point and two parameter draws;
    // the two group selections before the probe stands anywhere read nothing.
    Scripted_random parameters_only;
    (void)Draw_problem_parameters(parameters_only);
    // The block is taken from a fresh source, so the expectation follows Draw_problem_parameters,
    // however many draws it makes.
    const std::string block = parameters_only.pattern();
    // Each "I99 R" is one ground reading, as the comment above says, and the two parameter blocks
    // sit between them with nothing in between.
    EXPECT_EQ(rig.random.pattern(), "I99 R " + block + " " + block + " I99 R");
}

// ---- the order of the random draws ----------------------------------------------

std::string Repeat(const std::string& draw, int times)
{
    // Joins copies of draw with single spaces, with none at either end: Repeat("I8", 3) gives "I8
    // I8 I8", and times 0 gives an empty string.
    std::string s;
    for (int i = 0; i < times; ++i)
        s += (i == 0 ? "" : " ") + draw;
    return s;
}

std::string Parameter_block()
{
    // Shows which draws one parameter set makes, for the expected patterns below.
    Scripted_random random;
    (void)Draw_problem_parameters(random);
    return random.pattern();
}

TEST(Reset_draw_order, VoltmeterReadingThenFaultsThenTwoParameterBlocksThenReading)
{
    Scripted_rig rig;
    rig.random.clear_log();
    // Meter error, eight distinct half-wave faults, two free ones, then two
    // parameter blocks of ten integer draws each.
    rig.random.push_int(0);
    // The logged draws come back one higher as fault codes: the first value 7 becomes faults[1] =
    // 8, and the trailing 2 and 5 become 3 and 6.
    rig.random.push_ints({7, 6, 5, 4, 3, 2, 1, 0, 2, 5});
    // The first parameter block is all zeros and is overwritten by the second.
    rig.random.push_ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rig.random.push_ints({179, 3, 3, 0, 0, 0, 0, 0, 0, 0});
    rig.start("Halfwave_Trouble_with_Voltmeter");

    const std::string block = Parameter_block();
    // One reading, ten fault draws, two parameter blocks, then a closing reading; the two blocks
    // match because Parameter_block logs the draw kinds, not their values.
    EXPECT_EQ(rig.random.pattern(), "I99 R " + Repeat("I8", 10) + " " + block + " " + block + " I99 R");
    // Index 0 is never drawn and stays 0.
    const std::array<std::int16_t, 11> faults{0, 8, 7, 6, 5, 4, 3, 2, 1, 3, 6};
    EXPECT_EQ(Test_access::faults(rig.t), faults);
    // The second parameter draw is the one that stands.
    EXPECT_DOUBLE_EQ(Test_access::parameters(rig.t).Line_voltage, 126.9);
    EXPECT_EQ(Test_access::parameters(rig.t).Secondary_rating, 12);
    EXPECT_EQ(Test_access::parameters(rig.t).Regulator_voltage, 8.0);
    // The spec labels are rewritten from the parameters that stand, i.e. the second block.
    EXPECT_EQ(rig.ui.text(Control::Component_spec_5), "Regulator = 8 Volts , Type LM7808");
    EXPECT_EQ(rig.ui.text(Control::Component_spec_2), "Transformer Secondary = 12 V");
}

TEST(Reset_draw_order, OscilloscopeExerciseEndsWithoutAMeterDraw)
{
    Scripted_rig rig;
    rig.random.clear_log();
    rig.random.push_int(0);
    // faults[2] == 2 below comes from the scripted 1, by the same one-higher rule.
    rig.random.push_ints({0, 1, 2, 3, 4, 5, 6, 7, 8});
    rig.start("Fullwave_Practice_with_Scope");

    const std::string block = Parameter_block();
    // Ten fault draws are logged, yet practice leaves faults[1] at No_fault; unlike the voltmeter
    // exercises, no reading follows the parameter blocks.
    EXPECT_EQ(rig.random.pattern(), "I99 R " + Repeat("I9", 10) + " " + block + " " + block);
    EXPECT_EQ(Test_access::faults(rig.t)[1], No_fault);
    EXPECT_EQ(Test_access::faults(rig.t)[2], 2);
    EXPECT_EQ(Test_access::faults(rig.t)[10], 1);
}

TEST(Reset_draw_order, CouplingLeftOnAcTakesAnExtraReadingBeforeTheGroundReading)
{
    Scripted_rig rig;
    rig.random.push_int(0);
    rig.random.push_ints({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1});
    rig.start("Bridge_Trouble_with_Voltmeter");
    // Leaving coupling on AC is what makes the next start switch it back to DC.
    rig.t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
    // The log is cleared after the first start, so the pattern below covers only the restart.
    rig.random.clear_log();

    // Selecting DC again runs the coupling handler, which reads the meter.
    rig.random.push_ints({0, 0});
    rig.random.push_ints({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1});
    rig.start("Bridge_Trouble_with_Voltmeter");
    const std::string block = Parameter_block();
    // The DC switch adds a reading in front of the ground reading, which gives two "I99 R" pairs
    // at the front and one at the end.
    EXPECT_EQ(rig.random.pattern(), "I99 R I99 R " + Repeat("I11", 11) + " " + block + " " + block + " I99 R");
    const std::array<std::int16_t, 11> faults{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The scripted 0 to 9 land as fault codes 1 to 10.
    EXPECT_EQ(Test_access::faults(rig.t), faults);
}

} // namespace
} // namespace velmora::testing
