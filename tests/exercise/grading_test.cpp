// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exercise_rig.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Expected third score line on a freshly opened supply; its wording differs from what Points(n)
// builds, so it is kept as a separate constant.
const std::string Thirteen_points = "13 points are available for repair of the current power supply.";
// Expected singular text when exactly one point remains; the comparison is exact, so the doubled
// spaces must match what the session writes.
const std::string One_point = "One  point is available  for repairing this power supply.";
// Plural text for any remaining count other than one, zero included; Points(10) gives "10 points
// are available for repairing this power supply.".
std::string Points(int n)
{
    return std::to_string(n) + " points are available for repairing this power supply.";
}
// Lines four and five after the first wrong grading of a supply.
const std::string Wrong_1 = "Sorry, your selection is incorrect. Try again.";
const std::string Wrong_1_next = "You have two more attempts to find the bad part.";
// Lines four and five after the second wrong grading, with one attempt left.
const std::string Wrong_2 = "Sorry, the option you selected is incorrect. Try again.";
const std::string Wrong_2_next = "You have one more attempt to find the bad part.";
// Third, fourth and fifth lines after the third wrong grading, which ends the supply; all are
// compared character for character.
const std::string Wrong_3_third = "No points were earned servicing this power supply.";
const std::string Wrong_3 = "Sorry, your are incorrect. An arrow points to the correct option.";
const std::string Wrong_3_next = "Select \"NEXT ITEM\" to go on to the next bad power supply";
// Line four after a correct grading; the leading space is part of the expected text.
const std::string Right = " Excellent, you are RIGHT ! ! !";
// Line five once the tenth supply has been graded, whatever the outcome.
const std::string Complete = "Your exercise is complete. Click the button below to proceed.";

// A student's action on the workbench.
struct Step {
    // Kind selects which session call Play_steps makes; value is the test point for Probe and the
    // answer list index for Pick, and is ignored otherwise.
    enum Kind { Probe, Pick, Grade, Ohmmeter_on } kind;
    int value = 0;
};
// Builders that let each row of Plays read as a sequence of student actions.
Step probe(int point) { return {Step::Probe, point}; }
Step pick(int item_index) { return {Step::Pick, item_index}; }
Step grade() { return {Step::Grade, 0}; }
Step ohmmeter_on() { return {Step::Ohmmeter_on, 0}; }

// `count` probe moves, each to a point other than the one before.
std::vector<Step> moves(int count)
{
    // Points alternate between 18 and 20, so every probe changes point and is charged; moves(3) is
    // 18, 20, 18 and takes 13 down to 10, which shows the first probe is charged too.
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(probe(i % 2 == 0 ? 18 : 20));
    return steps;
}

// Concatenates two step lists; the left list is taken by value and extended, as in moves(12) +
// std::vector{ohmmeter_on()}.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One scripted play: the fault written into problem 1's slot, the steps, then the expected points
// still on offer, total score, wrong tries and score lines three to five.
struct Play {
    const char* name;
    int fault_code;
    std::vector<Step> steps;
    int points_available;
    int total_score;
    int wrong_tries;
    std::string third_line;
    std::string line_four;
    std::string line_five;
};

// Replays steps strictly in order, which matters because whether a probe is charged depends on the
// point probed before it.
void Play_steps(Seeded_rig& rig, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Probe:
            rig.t.probe(s.value);
            break;
        case Step::Pick:
            rig.pick(s.value);
            break;
        case Step::Grade:
            rig.t.grade_selected_part();
            break;
        // Puts the resistor on the ohmmeter and switches it on twice before switching it off;
        // OhmmeterCostsTwoOnlyOnce expects 13 - 2 = 11, so only the first switch-on is charged.
        case Step::Ohmmeter_on:
            rig.t.test_part_on_ohmmeter(Control::body_of_resistor);
            rig.t.switch_ohmmeter_on();
            rig.t.switch_ohmmeter_on(); // already on: free
            rig.t.switch_ohmmeter_off();
            break;
        }
    }
}

// Lines four and five before any grading on the first supply; after next_supply line five is a
// single space instead of these 38.
const std::string Start_four = "Test the circuit then select the part to replace.";
const std::string Start_five(38, ' ');

// Worked costs from 13 points: each move 1, the ohmmeter 2 and a wrong grading 5, never going
// below zero. moves(7) leaves 6, and a wrong grading then leaves 1; moves(10) leaves 3, and a
// wrong grading leaves 0. A correct grading adds what is left to the total and shows 13 again.
// Fault codes are answered by item code - 1, except that codes 6 and 7 are both answered by item
// 6.
const std::vector<Play> Plays{
    {"CorrectFirstTryWithoutMeasuringEarnsThirteen", 3, {pick(2), grade()}, 13, 13, 0, "", Right, ""},
    {"EachMoveCostsOne", 1, moves(3), 10, 0, 0, Points(10), Start_four, Start_five},
    {"SamePointAgainIsFree", 1, {probe(18), probe(18), probe(18)}, 12, 0, 0, Points(12), Start_four, Start_five},
    {"MoveBackToGroundIsAMoveToo", 1, {probe(18), probe(3), probe(3)}, 11, 0, 0, Points(11), Start_four, Start_five},
    {"TwelveMovesLeaveOnePoint", 1, moves(12), 1, 0, 0, One_point, Start_four, Start_five},
    {"ThirteenMovesLeaveNone", 1, moves(13), 0, 0, 0, Points(0), Start_four, Start_five},
    {"MovesAtZeroKeepTheZeroText", 1, moves(20), 0, 0, 0, Points(0), Start_four, Start_five},
    {"OhmmeterCostsTwoOnlyOnce", 1, {ohmmeter_on()}, 11, 0, 0, Points(11), Start_four, Start_five},
    {"OhmmeterTakesTheLastPoint", 1, moves(12) + std::vector{ohmmeter_on()}, 0, 0, 0, Points(0), Start_four,
     Start_five},
    {"MovesThenCorrectAddsWhatIsLeft", 9, moves(4) + std::vector{pick(8), grade()}, 13, 9, 0, "", Right, ""},
    {"WrongOnceCostsFive", 1, {pick(5), grade()}, 8, 0, 1, Points(8), Wrong_1, Wrong_1_next},
    {"EmptySelectionIsWrong", 1, {grade()}, 8, 0, 1, Points(8), Wrong_1, Wrong_1_next},
    {"WrongTwice", 1, {pick(5), grade(), pick(4), grade()}, 3, 0, 2, Points(3), Wrong_2, Wrong_2_next},
    {"WrongThenRightAddsEight", 4, {pick(2), grade(), pick(3), grade()}, 13, 8, 0, "", Right, ""},
    {"WrongTwiceThenRightAddsThree", 4, {grade(), grade(), pick(3), grade()}, 13, 3, 0, "", Right, ""},
    {"WrongWithSixLeftLeavesOne", 1, moves(7) + std::vector{pick(1), grade()}, 1, 0, 1, One_point, Wrong_1,
     Wrong_1_next},
    {"WrongWithThreeLeftLeavesNone", 1, moves(10) + std::vector{pick(1), grade()}, 0, 0, 1, Points(0), Wrong_1,
     Wrong_1_next},
    {"MovesAfterAWrongGradingStillCharge", 1, {grade(), probe(18), probe(20)}, 6, 0, 1, Points(6), Wrong_1,
     Wrong_1_next},
    {"RegulatorShortIsNotTheResistor", 6, {pick(5), grade()}, 8, 0, 1, Points(8), Wrong_1, Wrong_1_next},
    {"RegulatorShortIsTheRegulator", 6, {pick(6), grade()}, 13, 13, 0, "", Right, ""},
    {"RegulatorOpenIsTheRegulator", 7, {pick(6), grade()}, 13, 13, 0, "", Right, ""},
    {"LastDiodeOfTheBridge", 11, {pick(10), grade()}, 13, 13, 0, "", Right, ""},
};

// Lets gtest name a failing Play by its name instead of dumping the struct's bytes.
void PrintTo(const Play& play, std::ostream* os)
{
    *os << play.name;
}

class Grading_play : public ::testing::TestWithParam<Play> {};

TEST_P(Grading_play, EndsWithPointsScoreAndTexts)
{
    const Play& play = GetParam();
    // A fixed seed, and then the fault of problem 1 is overwritten, so the right answer does not
    // depend on what the seed drew; problem numbers index the faults array from 1.
    Seeded_rig rig(1234u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    Test_access::faults(rig.t)[1] = static_cast<std::int16_t>(play.fault_code);
    Play_steps(rig, play.steps);

    // Internal counters are checked alongside the texts, so a text that merely looks right cannot
    // hide a wrong count.
    EXPECT_EQ(Test_access::points(rig.t), play.points_available);
    EXPECT_EQ(Test_access::total(rig.t), play.total_score);
    EXPECT_EQ(Test_access::wrong_tries(rig.t), play.wrong_tries);
    EXPECT_EQ(rig.ui.text(Control::User_Score_third_line), play.third_line);
    EXPECT_EQ(rig.ui.text(Control::User_Score_line_four), play.line_four);
    EXPECT_EQ(rig.ui.text(Control::User_Score_line_five), play.line_five);
    // The second line always reports the running total, even when a play ends with nothing earned.
    EXPECT_EQ(rig.ui.text(Control::User_Score_second_line),
              "Your current total score is " + std::to_string(play.total_score) + " points.");
    // No step calls next_supply, so every play stays on supply 1.
    EXPECT_EQ(rig.ui.text(Control::User_Score_top_line), "Power supply 1 of 10 --");
}

INSTANTIATE_TEST_SUITE_P(Plays, Grading_play, ::testing::ValuesIn(Plays),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the outcome of a grading on the workbench -------------------------------------

class Grading : public ::testing::Test {
protected:
    // The scope variant of the bridge board is used so that these outcomes are checked on a board
    // other than the voltmeter one used by the plays.
    Seeded_rig rig{1234u};
    Memory_panel& ui = rig.ui;
    Session& t = rig.t;
    void SetUp() override { rig.start("Bridge_Trouble_with_Scope"); }
};

// Fault 5 is answered by item 4; the notebook is set to Schematic first to prove that the grading
// turns it to User Score.
TEST_F(Grading, CorrectAnswerLocksTheSupplyAndOffersTheNextOne)
{
    Test_access::faults(t)[1] = 5;
    ui.notebook_page = "Schematic";
    rig.pick(4);
    t.grade_selected_part();
    EXPECT_EQ(ui.notebook_page, "User Score");
    EXPECT_FALSE(ui.is_enabled(Control::notebook));
    EXPECT_FALSE(ui.is_visible(Control::grade_button));
    EXPECT_TRUE(ui.is_visible(Control::graded_supply_cover));
    EXPECT_TRUE(ui.is_visible(Control::Score_page_text_cover_panel));
    EXPECT_TRUE(ui.is_visible(Control::next_supply_button));
    EXPECT_EQ(ui.text(Control::next_supply_button), "Next Power Supply");
    EXPECT_FALSE(ui.is_visible(Control::right_answer_arrow));
    for (Control c : Score_lines)
        EXPECT_EQ(ui.font_colour(c), Colour::Blue);
}

// Item 0 is wrong for fault 5; a first wrong grading turns to the scores but leaves the answer
// list, the notebook and the grade button usable.
TEST_F(Grading, WrongAnswerTurnsToTheScoresButKeepsTheSupplyOpen)
{
    Test_access::faults(t)[1] = 5;
    rig.pick(0);
    t.grade_selected_part();
    EXPECT_EQ(ui.notebook_page, "User Score");
    EXPECT_TRUE(ui.is_enabled(Control::notebook));
    EXPECT_TRUE(ui.is_enabled(Control::answer_list));
    EXPECT_TRUE(ui.is_visible(Control::grade_button));
    EXPECT_FALSE(ui.is_visible(Control::graded_supply_cover));
    EXPECT_FALSE(ui.is_visible(Control::next_supply_button));
}

// The fault code and the answer list item the arrow must mark; the arrow sits at x 425 and y 254 +
// 14 per item, so item 7 gives y 352.
struct Arrow_case {
    int fault_code;
    int answer_item;
};

void PrintTo(const Arrow_case& c, std::ostream* os)
{
    *os << "code " << c.fault_code;
}

class Third_wrong_grading : public ::testing::TestWithParam<Arrow_case> {};

TEST_P(Third_wrong_grading, ShowsTheArrowTurnsRedAndEndsTheSupply)
{
    const Arrow_case c = GetParam();
    Seeded_rig rig(31u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    Test_access::faults(rig.t)[1] = static_cast<std::int16_t>(c.fault_code);
    // This probe costs a point, yet after the third wrong grading the points show 13 again and the
    // total and wrong tries are both 0.
    rig.t.probe(18);
    for (int i = 0; i < 3; ++i)
        rig.grade_wrong();
    const Memory_panel& ui = rig.ui;

    EXPECT_TRUE(ui.is_visible(Control::right_answer_arrow));
    EXPECT_EQ(ui.position(Control::right_answer_arrow), (Point{425, 254 + 14 * c.answer_item}));
    // The third wrong grading rewrites problem 1's fault slot with the marked item, so code 6
    // reads back as 7.
    EXPECT_EQ(Test_access::faults(rig.t)[1], c.answer_item);
    for (Control line : Score_lines)
        EXPECT_EQ(ui.font_colour(line), Colour::Red);
    EXPECT_EQ(ui.text(Control::User_Score_third_line), Wrong_3_third);
    EXPECT_EQ(ui.text(Control::User_Score_line_four), Wrong_3);
    EXPECT_EQ(ui.text(Control::User_Score_line_five), Wrong_3_next);
    EXPECT_EQ(ui.text(Control::User_Score_second_line), "Your current total score is 0 points.");
    EXPECT_EQ(Test_access::total(rig.t), 0);
    EXPECT_EQ(Test_access::wrong_tries(rig.t), 0);
    EXPECT_EQ(Test_access::points(rig.t), 13);
    EXPECT_FALSE(ui.is_enabled(Control::answer_list));
    EXPECT_FALSE(ui.is_enabled(Control::notebook));
    EXPECT_FALSE(ui.is_visible(Control::grade_button));
    EXPECT_TRUE(ui.is_visible(Control::graded_supply_cover));
    EXPECT_TRUE(ui.is_visible(Control::Score_page_text_cover_panel));
    EXPECT_TRUE(ui.is_visible(Control::next_supply_button));
    EXPECT_EQ(ui.text(Control::next_supply_button), "Next Power Supply");
}

// Codes 6 and 7 share item 7, while codes 1 and 11 mark their own items.
INSTANTIATE_TEST_SUITE_P(Answers, Third_wrong_grading,
                         ::testing::Values(Arrow_case{1, 1}, Arrow_case{6, 7}, Arrow_case{7, 7}, Arrow_case{11, 11}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.fault_code); });

// One probe leaves 12 to add on the first supply; on the second, one wrong grading costs 5 and the
// solve adds 8, giving 20.
TEST(Grading_total, TwoSuppliesAddUp)
{
    Seeded_rig rig(11u);
    rig.start("Fullwave_Trouble_with_Voltmeter");
    rig.t.probe(18);
    rig.solve(); // 12
    rig.t.next_supply();
    rig.grade_wrong();
    rig.solve(); // 8
    EXPECT_EQ(Test_access::total(rig.t), 20);
    EXPECT_EQ(rig.ui.text(Control::User_Score_second_line), "Your current total score is 20 points.");
}

// ---- keeping the selection on the board -------------------------------------------

struct Selection_case {
    // The exercise button to start, the index clicked after a valid pick of item 2, and the
    // selection expected to remain, where -1 means cleared.
    const char* supply_button;
    int index;
    int kept;
};

void PrintTo(const Selection_case& c, std::ostream* os)
{
    *os << c.supply_button << " item index " << c.index;
}

class Part_selection : public ::testing::TestWithParam<Selection_case> {};

// The second click either replaces the earlier pick or clears it; it never leaves item 2 selected.
TEST_P(Part_selection, ClickBeyondTheBoardsDiodesClearsIt)
{
    const Selection_case c = GetParam();
    Seeded_rig rig(3u);
    rig.start(c.supply_button);
    rig.pick(2);
    rig.pick(c.index);
    EXPECT_EQ(rig.ui.selected_item(Control::answer_list), c.kept);
}

// Halfwave boards keep indices up to 7 and clear 8 and beyond, fullwave boards keep 8 and clear 9
// and beyond, and bridge boards keep 9 and 10.
INSTANTIATE_TEST_SUITE_P(
    Supplies, Part_selection,
    ::testing::Values(Selection_case{"Halfwave_Trouble_with_Voltmeter", 0, 0},
                      Selection_case{"Halfwave_Trouble_with_Voltmeter", 6, 6},
                      Selection_case{"Halfwave_Trouble_with_Voltmeter", 7, 7},
                      Selection_case{"Halfwave_Trouble_with_Voltmeter", 8, -1},
                      Selection_case{"Halfwave_Trouble_with_Scope", 9, -1},
                      Selection_case{"Halfwave_Trouble_with_Scope", 10, -1},
                      Selection_case{"Fullwave_Trouble_with_Voltmeter", 8, 8},
                      Selection_case{"Fullwave_Trouble_with_Voltmeter", 9, -1},
                      Selection_case{"Fullwave_Trouble_with_Scope", 10, -1},
                      Selection_case{"Bridge_Trouble_with_Voltmeter", 9, 9},
                      Selection_case{"Bridge_Trouble_with_Scope", 10, 10}));

// Without the clearing, item 9 would be graded as a part; instead the first wrong-grading text
// appears and one wrong try is counted.
TEST(Part_selection_grading, ClearedDiodeSelectionIsGradedAsNoSelection)
{
    Seeded_rig rig(3u);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    Test_access::faults(rig.t)[1] = 8;
    rig.pick(9); // "Diode D2" does not exist on this board
    rig.t.grade_selected_part();
    EXPECT_EQ(Test_access::wrong_tries(rig.t), 1);
    EXPECT_EQ(rig.ui.text(Control::User_Score_line_four), Wrong_1);
}

// ---- the next supply ------------------------------------------------------------------

TEST(next_supply, SetsUpTheNextProblemFresh)
{
    // The first supply is failed before moving on, so the reset from a red, locked board back to a
    // fresh one is what gets checked.
    Seeded_rig rig(2024u);
    Session& t = rig.t;
    const Memory_panel& ui = rig.ui;
    rig.start("Bridge_Trouble_with_Voltmeter");
    t.probe(18);
    for (int i = 0; i < 3; ++i)
        rig.grade_wrong();
    const std::string total_line = ui.text(Control::User_Score_second_line);

    t.next_supply();
    EXPECT_EQ(Test_access::current_problem(t), 2);
    EXPECT_EQ(t.fault_code(), Test_access::faults(t)[2]);
    EXPECT_TRUE(ui.is_visible(Control::grade_button));
    EXPECT_FALSE(ui.is_visible(Control::Score_page_text_cover_panel));
    EXPECT_FALSE(ui.is_visible(Control::graded_supply_cover));
    EXPECT_FALSE(ui.is_visible(Control::right_answer_arrow));
    EXPECT_TRUE(ui.is_enabled(Control::answer_list));
    EXPECT_TRUE(ui.is_enabled(Control::notebook));
    EXPECT_EQ(ui.selected_item(Control::answer_list), -1);
    for (Control line : Score_lines)
        EXPECT_EQ(ui.font_colour(line), Colour::Blue);
    EXPECT_EQ(ui.position(Control::red_probe_tip_icon), (Point{15, 165}));
    // Each new supply starts with the probe on point 3, at icon position (15, 165).
    EXPECT_EQ(Test_access::probed_point(t), 3);
    EXPECT_EQ(ui.text(Control::User_Score_top_line), "Power supply 2 of 10 --");
    EXPECT_EQ(ui.text(Control::User_Score_second_line), total_line);
    EXPECT_EQ(ui.text(Control::User_Score_third_line), Thirteen_points);
    EXPECT_EQ(ui.text(Control::User_Score_line_four), Start_four);
    // Later supplies write a single space on line five, not the 38 spaces of the first supply.
    EXPECT_EQ(ui.text(Control::User_Score_line_five), " ");

    // The move back to ground was charged, yet the new supply offers all 13;
    // standing on ground already, a click there is free.
    EXPECT_EQ(Test_access::last_charged(t).left, 15);
    EXPECT_EQ(Test_access::last_charged(t).top, 165);
    EXPECT_EQ(Test_access::points(t), 13);
    t.probe(3);
    EXPECT_EQ(Test_access::points(t), 13);
    // A real move off ground costs one, taking 13 to 12.
    t.probe(19);
    EXPECT_EQ(Test_access::points(t), 12);
}

TEST(next_supply, BuildsTheNewProblemsCircuit)
{
    // Across nine further supplies, any change of line voltage or regulator spec passes; a single
    // new problem could repeat the old values by chance.
    Seeded_rig rig(66u);
    Session& t = rig.t;
    rig.start("Bridge_Trouble_with_Scope");
    const double first_line_voltage = Test_access::parameters(t).Line_voltage;
    const std::string first_regulator = rig.ui.text(Control::Component_spec_5);
    bool changed = false;
    for (int p = 1; p < 10; ++p) {
        rig.solve();
        t.next_supply();
        changed = changed || Test_access::parameters(t).Line_voltage != first_line_voltage ||
                  rig.ui.text(Control::Component_spec_5) != first_regulator;
        // Stops the loop as soon as the problem counter falls out of step with the supplies
        // graded.
        ASSERT_EQ(Test_access::current_problem(t), p + 1);
    }
    EXPECT_TRUE(changed);
}

class Tenth_supply : public ::testing::TestWithParam<bool> {};

// The first nine supplies are solved without probing, earning 13 each for 117; the tenth adds 13
// for 130 when solved and nothing when failed.
TEST_P(Tenth_supply, EndsOnScorePrintingWhichOpensTheCertificate)
{
    const bool solved = GetParam();
    Seeded_rig rig(10u);
    Session& t = rig.t;
    Memory_panel& ui = rig.ui;
    rig.start("Halfwave_Trouble_with_Voltmeter");
    for (int p = 1; p < 10; ++p) {
        rig.solve();
        EXPECT_EQ(ui.text(Control::next_supply_button), "Next Power Supply") << "supply " << p;
        t.next_supply();
    }
    ASSERT_EQ(Test_access::current_problem(t), 10);
    ASSERT_EQ(ui.text(Control::User_Score_top_line), "Power supply 10 of 10 --");
    if (solved)
        rig.solve();
    else
        for (int i = 0; i < 3; ++i)
            rig.grade_wrong();

    EXPECT_EQ(Test_access::total(t), solved ? 130 : 117);
    EXPECT_EQ(ui.text(Control::User_Score_third_line), " ");
    EXPECT_EQ(ui.text(Control::User_Score_line_five), Complete);
    EXPECT_EQ(ui.text(Control::User_Score_line_four), solved ? Right : Wrong_3);
    EXPECT_EQ(ui.text(Control::next_supply_button), "Score Printing");
    EXPECT_TRUE(ui.is_visible(Control::next_supply_button));
    // Makes sure the certificate appears only because of the button press below.
    ASSERT_NE(ui.page, Page::Certificate);

    const Point probe = ui.position(Control::red_probe_tip_icon);
    // On the last supply this press opens the certificate instead of advancing, leaving the
    // problem, total, texts and probe where they were.
    t.next_supply();
    EXPECT_EQ(ui.page, Page::Certificate);
    EXPECT_EQ(Test_access::current_problem(t), 10);
    EXPECT_EQ(Test_access::total(t), solved ? 130 : 117);
    EXPECT_EQ(ui.text(Control::User_Score_top_line), "Power supply 10 of 10 --");
    EXPECT_EQ(ui.text(Control::User_Score_line_five), Complete);
    EXPECT_EQ(ui.position(Control::red_probe_tip_icon), probe);
    EXPECT_TRUE(ui.is_visible(Control::graded_supply_cover));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Tenth_supply, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Solved" : "Failed"; });

// ---- quitting an exercise ------------------------------------------------------------

class Quit_answer : public ::testing::TestWithParam<Answer> {};

// The confirmation is asked exactly once, as "title|message"; No and Cancel both keep the
// workbench with the ohmmeter still on.
TEST_P(Quit_answer, OnlyYesLeavesForTheMenu)
{
    const Answer answer = GetParam();
    Seeded_rig rig(5u);
    Session& t = rig.t;
    Memory_panel& ui = rig.ui;
    rig.start("Bridge_Trouble_with_Voltmeter");
    t.probe(18);
    rig.grade_wrong();
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    t.switch_ohmmeter_on();
    // A precondition: the ohmmeter must be on, so that the Yes branch's switch-off is observable.
    ASSERT_EQ(Test_access::ohmmeter_on(t), 1);
    const int points = Test_access::points(t);

    ui.confirm_answer = answer;
    t.quit_exercise();
    ASSERT_EQ(ui.confirmations.size(), 1u);
    EXPECT_EQ(ui.confirmations.front(), "Confirm|Are you sure?");

    // The exercise state is the same either way.
    EXPECT_EQ(Test_access::points(t), points);
    EXPECT_EQ(Test_access::wrong_tries(t), 1);
    EXPECT_EQ(Test_access::current_problem(t), 1);
    EXPECT_EQ(Test_access::probed_point(t), 18);

    if (answer == Answer::Yes) {
        EXPECT_EQ(ui.page, Page::Menu);
        EXPECT_EQ(Test_access::ohmmeter_on(t), 0);
        EXPECT_FALSE(ui.is_visible(Control::resistor_on_ohmmeter));
        EXPECT_FALSE(ui.is_visible(Control::mask_for_board_scope));
        EXPECT_TRUE(ui.is_visible(Control::notebook));
        EXPECT_EQ(ui.text(Control::ohmmeter_display), "OFF");
    } else {
        EXPECT_EQ(ui.page, Page::Workbench);
        EXPECT_EQ(Test_access::ohmmeter_on(t), 1);
        EXPECT_TRUE(ui.is_visible(Control::resistor_on_ohmmeter));
        EXPECT_FALSE(ui.is_visible(Control::notebook));
        EXPECT_NE(ui.text(Control::ohmmeter_display), "OFF");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Quit_answer, ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel),
                         [](const auto& info) {
                             // No and Cancel get separate test names, even though they expect the
                             // same outcome.
                             return info.param == Answer::Yes ? "Yes" : info.param == Answer::No ? "No" : "Cancel";
                         });

// Quitting with no ohmmeter in use leaves whatever the voltmeter last showed.
TEST(Quit, WithoutTheOhmmeterKeepsTheVoltmeterReading)
{
    Seeded_rig rig(5u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.t.probe(18);
    const std::string reading = rig.ui.text(Control::Voltmeter_Display);
    ASSERT_NE(reading, "OFF");
    ASSERT_FALSE(reading.empty());
    rig.t.quit_exercise();
    EXPECT_EQ(rig.ui.page, Page::Menu);
    EXPECT_EQ(rig.ui.text(Control::Voltmeter_Display), reading);
}

// While a part is on the ohmmeter the voltmeter shows "OFF"; quitting restores the reading that
// was taken before.
TEST(Quit, FromTheOhmmeterGivesTheVoltmeterReadingBack)
{
    Seeded_rig rig(5u);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    rig.t.probe(18);
    const std::string reading = rig.ui.text(Control::Voltmeter_Display);
    rig.t.test_part_on_ohmmeter(Control::body_of_resistor);
    ASSERT_EQ(rig.ui.text(Control::Voltmeter_Display), "OFF");
    rig.t.quit_exercise();
    EXPECT_EQ(rig.ui.text(Control::Voltmeter_Display), reading);
}

} // namespace
} // namespace velmora::testing
