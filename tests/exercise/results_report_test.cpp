// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/results.h"
#include "support/exercise_rig.h"
#include "support/memory_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// A Seeded_rig with an in-memory results sink attached in its constructor, so every event the
// session reports from the first start onward lands in results.events.
struct Recorded_rig : Seeded_rig {
    Memory_results results;
    explicit Recorded_rig(std::uint32_t seed) : Seeded_rig(seed) { t.set_results(&results); }

    // Picks an item and grades it: returns the scorecard's total after.
    int grade_item(int item)
    {
        // The answer list is zero-based and items are one-based, so item 1 picks row 0.
        pick(item - 1);
        t.grade_selected_part();
        return t.scorecard().total();
    }
};

// Counts up from item 1, skipping the fault's right answer, and returns the nth wrong item (n
// counting from 0): if the right answer is item 2, n = 0 gives 1 and n = 1 gives 3.
int Wrong_item_for(int fault_code, int nth)
{
    int item = 0;
    for (int candidate = 1;; ++candidate) {
        if (candidate == Answer_item_of(fault_code))
            continue;
        if (item++ == nth)
            return candidate;
    }
}

TEST(Results_report, a_whole_exercise_reports_every_supply_as_scored_once)
{
    Recorded_rig rig(4242);
    rig.start("Bridge_Trouble_with_Voltmeter");
    std::vector<Graded_supply> expected;
    for (int problem = 1; problem <= 10; ++problem) {
        const int fault = rig.t.fault_code();
        Graded_supply want;
        want.attempt_id = "attempt-1";
        want.problem = problem;
        want.supply_type = "bridge";
        want.fault_code = fault;
        want.faulty_part = Answer_item_of(fault);
        // A different path on each supply: probes, an ohmmeter test, wrong tries.
        for (int p = 0; p < problem % 4; ++p) {
            const int point = 10 + problem + p;
            rig.t.probe(point);
            want.probes.push_back({ point, 1 });
        }
        if (problem % 3 == 0) {
            rig.t.test_part_on_ohmmeter(Control::body_of_resistor);
            rig.t.switch_ohmmeter_on();
            rig.t.put_part_back();
            want.ohmmeter_uses = 1;
        }
        // Problems 3 and 7 take three wrong tries and fail; the rest take problem % 3, so problem
        // 5 takes two wrong tries and then the right one.
        const int wrong = problem % 4 == 3 ? 3 : problem % 3;
        int total_before = rig.t.scorecard().total();
        for (int w = 0; w < wrong; ++w) {
            const int item = Wrong_item_for(fault, w);
            rig.grade_item(item);
            want.parts_chosen.push_back(item);
        }
        want.wrong_tries = wrong;
        if (wrong < 3) {
            rig.grade_item(want.faulty_part);
            want.parts_chosen.push_back(want.faulty_part);
            want.right = true;
        }
        // The supply's points are the scorecard's gain over the supply, whatever the number of
        // tries.
        want.points = rig.t.scorecard().total() - total_before;
        // A second grade of a graded supply is refused and reports nothing.
        rig.t.grade_selected_part();
        expected.push_back(want);
        rig.t.next_supply();
    }
    // Showing, naming, printing and a Printed outcome is the path that records the student's name.
    rig.t.show_certificate("13.12.2026", "12:00:00");
    rig.ui.set_text(Control::User_name_edit_box, "Ada Lovelace");
    ASSERT_TRUE(rig.t.print_certificate());
    rig.t.certificate_printed(Print_outcome::Printed);

    const auto graded = rig.results.all<Graded_supply>();
    EXPECT_EQ(graded, expected);
    int sum = 0;
    for (const auto& g : graded)
        sum += g.points;
    EXPECT_EQ(sum, rig.t.scorecard().total());

    // 13 = one start, ten graded supplies, one end and one name, with the end and the name last.
    ASSERT_EQ(rig.results.events.size(), 13u);
    const auto start = std::get<Attempt_start>(rig.results.events.front());
    EXPECT_EQ(start.attempt_id, "attempt-1");
    EXPECT_EQ(start.exercise, "Bridge_Trouble_with_Voltmeter");
    EXPECT_EQ(start.supply_type, "bridge");
    EXPECT_TRUE(start.using_voltmeter);
    EXPECT_FALSE(start.practice);
    const auto end = std::get<Attempt_end>(rig.results.events[11]);
    EXPECT_EQ(end.attempt_id, "attempt-1");
    EXPECT_EQ(end.ending, Attempt_ending::Completed);
    EXPECT_EQ(end.seconds_on_task, rig.t.time_on_task().seconds());
    const auto named = std::get<Student_named>(rig.results.events[12]);
    EXPECT_EQ(named.attempt_id, "attempt-1");
    EXPECT_EQ(named.name, "Ada Lovelace");
    // A single attempt id is made for the whole run.
    EXPECT_EQ(rig.results.ids_made, 1);
}

// A Failed print records no name, while Saved_as_file does, with quotes and semicolons kept as
// typed. Showing the certificate twice still ends the attempt once.
TEST(Results_report, a_failed_print_names_nobody_and_a_second_showing_ends_nothing)
{
    Recorded_rig rig(7);
    rig.start("Halfwave_Trouble_with_Scope");
    for (int problem = 1; problem <= 10; ++problem) {
        rig.solve();
        rig.t.next_supply();
    }
    rig.t.show_certificate("d", "t");
    rig.t.show_certificate("d", "t");
    rig.ui.set_text(Control::User_name_edit_box, "First try");
    ASSERT_TRUE(rig.t.print_certificate());
    rig.t.certificate_printed(Print_outcome::Failed);
    EXPECT_TRUE(rig.results.all<Student_named>().empty());
    rig.ui.set_text(Control::User_name_edit_box, "Robert'); DROP TABLE attempts;--");
    ASSERT_TRUE(rig.t.print_certificate());
    rig.t.certificate_printed(Print_outcome::Saved_as_file);
    const auto named = rig.results.all<Student_named>();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].name, "Robert'); DROP TABLE attempts;--");
    EXPECT_EQ(rig.results.all<Attempt_end>().size(), 1u);
    EXPECT_EQ(rig.results.all<Graded_supply>().size(), 10u);
}

// Answering No to the quit keeps the attempt open; Yes ends it as Quit, and a further quit adds
// nothing. The next start gets "attempt-2" and begins again at problem 1.
TEST(Results_report, quitting_ends_the_attempt_once_and_the_next_attempt_has_a_new_id)
{
    Recorded_rig rig(99);
    rig.start("Fullwave_Trouble_with_Voltmeter");
    rig.solve();
    rig.t.next_supply();
    rig.ui.confirm_answer = Answer::No;
    rig.t.quit_exercise();
    EXPECT_TRUE(rig.results.all<Attempt_end>().empty());
    rig.ui.confirm_answer = Answer::Yes;
    rig.t.quit_exercise();
    rig.t.quit_exercise();
    const auto ends = rig.results.all<Attempt_end>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].ending, Attempt_ending::Quit);
    EXPECT_EQ(rig.results.all<Graded_supply>().size(), 1u);

    rig.start("Fullwave_Trouble_with_Voltmeter");
    rig.solve();
    const auto graded = rig.results.all<Graded_supply>();
    ASSERT_EQ(graded.size(), 2u);
    EXPECT_EQ(graded[1].attempt_id, "attempt-2");
    EXPECT_EQ(graded[1].problem, 1);
}

// Practice records only its start and its Quit end: the probe and the grade attempt add no events.
TEST(Results_report, practice_is_recorded_without_grades)
{
    Recorded_rig rig(3);
    rig.start("Bridge_Practice_with_Scope");
    rig.t.probe(18);
    rig.t.grade_selected_part();
    rig.t.quit_exercise();
    ASSERT_EQ(rig.results.events.size(), 2u);
    const auto start = std::get<Attempt_start>(rig.results.events[0]);
    EXPECT_TRUE(start.practice);
    EXPECT_FALSE(start.using_voltmeter);
    EXPECT_EQ(std::get<Attempt_end>(rig.results.events[1]).ending, Attempt_ending::Quit);
}

} // namespace
} // namespace velmora::testing
