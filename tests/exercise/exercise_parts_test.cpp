// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's own parts on their own: scorecard, problem sequence and time
// on task, without a session or screens.
#include "circuit/fault_models.h"
#include "exercise/on_task_time.h"
#include "exercise/problem_sequence.h"
#include "exercise/scorecard.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using Grade = Scorecard::Grade;

TEST(Scorecard, RightAddsThePointsLeftAndClosesTheSupply)
{
    Scorecard card;
    card.start_exercise(true);
    EXPECT_TRUE(card.open_for_grading());
    EXPECT_TRUE(card.charge_measurement());
    EXPECT_TRUE(card.charge_measurement());
    // The expected numbers fit a supply worth 13 points with one point per measurement, so two
    // measurements leave 13 − 2 = 11, and a right answer adds what is left to the total.
    EXPECT_EQ(card.grade(true), Grade::Right);
    EXPECT_EQ(card.total(), 11);
    EXPECT_TRUE(card.is_graded());
    // A right grade closes the supply, so grading stays shut until the next start_supply.
    EXPECT_FALSE(card.open_for_grading());
    // However often it is asked again, a graded supply keeps its grade.
    EXPECT_EQ(card.grade(true), Grade::Refused);
    EXPECT_EQ(card.grade(false), Grade::Refused);
    // Refused grades leave the total untouched.
    EXPECT_EQ(card.total(), 11);
}

TEST(Scorecard, ThreeWrongTriesFailTheSupplyAndEarnNothing)
{
    Scorecard card;
    card.start_exercise(true);
    // The numbers here fit five points off per wrong try: 13 − 5 = 8, then 8 − 5 = 3.
    EXPECT_EQ(card.grade(false), Grade::Wrong);
    EXPECT_EQ(card.points(), 8);
    EXPECT_EQ(card.grade(false), Grade::Wrong);
    EXPECT_EQ(card.points(), 3);
    EXPECT_EQ(card.wrong_tries(), 2);
    // The third wrong try fails the supply, and the 3 points still left are not added to the
    // total.
    EXPECT_EQ(card.grade(false), Grade::Failed);
    EXPECT_EQ(card.total(), 0);
    // A failed supply is closed like a graded one, so a late right answer is refused.
    EXPECT_EQ(card.grade(true), Grade::Refused);
    EXPECT_EQ(card.total(), 0);
}

TEST(Scorecard, PointsNeverGoBelowZero)
{
    Scorecard card;
    card.start_exercise(true);
    // Each charge here succeeds, and together they spend every point the supply starts with.
    for (int i = 0; i < Scorecard::Points_per_supply; ++i)
        EXPECT_TRUE(card.charge_measurement());
    // At zero a measurement can no longer be charged.
    EXPECT_FALSE(card.charge_measurement());
    EXPECT_EQ(card.points(), 0);
    // A wrong try at zero still grades as Wrong, but the points are held at zero instead of going
    // negative.
    EXPECT_EQ(card.grade(false), Grade::Wrong);
    EXPECT_EQ(card.points(), 0);
}

TEST(Scorecard, NoGradeOutsideATroubleshootingExercise)
{
    // A card that never had start_exercise called refuses every grade.
    Scorecard before_any;
    EXPECT_FALSE(before_any.open_for_grading());
    EXPECT_EQ(before_any.grade(true), Grade::Refused);
    EXPECT_EQ(before_any.total(), 0);

    Scorecard practice;
    // Passing false starts a practice exercise, in which nothing is graded.
    practice.start_exercise(false);
    EXPECT_EQ(practice.grade(true), Grade::Refused);
    EXPECT_FALSE(practice.is_graded());
}

TEST(Scorecard, TheTotalStopsAtTheMostAnExerciseCanEarn)
{
    Scorecard card;
    card.start_exercise(true);
    // Twelve supplies graded right with no measurements would exceed the cap, so the total is held
    // at Most_points.
    for (int supply = 1; supply <= 12; ++supply) {
        card.grade(true);
        // start_supply reopens grading after each right grade.
        card.start_supply();
    }
    EXPECT_EQ(card.total(), Scorecard::Most_points);
    // Starting a new exercise clears the total and opens grading again.
    card.start_exercise(true);
    EXPECT_EQ(card.total(), 0);
    EXPECT_TRUE(card.open_for_grading());
}

TEST(Problem_sequence, DrawsTenFaultsAndWalksThroughThem)
{
    Scripted_random random;
    // Each scripted int becomes its value plus one: 0..7 give codes 1..8 for problems 1..8, and
    // the two trailing zeros give code 1 to problems 9 and 10.
    random.push_ints({ 0, 1, 2, 3, 4, 5, 6, 7, 0, 0 });
    Problem_sequence problems;
    // Before a draw there is no current fault.
    EXPECT_EQ(problems.fault_code(), 0);
    problems.draw(random, "halfwave");
    EXPECT_EQ(problems.current(), 1);
    // The pattern records ten draws, each over eight choices.
    EXPECT_EQ(random.pattern(), "I8 I8 I8 I8 I8 I8 I8 I8 I8 I8");
    for (int code = 1; code <= 8; ++code) {
        EXPECT_EQ(problems.fault_code(), code);
        problems.next();
    }
    EXPECT_EQ(problems.fault_code(), 1);
    // Problem 10 is the last one.
    problems.next();
    EXPECT_TRUE(problems.is_last());
    // Stepping past the last problem leaves no fault.
    problems.next();
    EXPECT_EQ(problems.fault_code(), 0);
}

TEST(Problem_sequence, PracticeIsFaultFreeAndAGradedShortReadsAsABadRegulator)
{
    Scripted_random random;
    random.push_ints({ 5, 0, 1, 2, 3, 4, 6, 7, 8 });
    Problem_sequence problems;
    problems.draw(random, "fullwave");
    // The first int, 5, gives code 6 for problem 1.
    EXPECT_EQ(problems.fault_code(), 6);
    problems.reveal_regulator_fault();
    EXPECT_EQ(problems.fault_code(), 7);
    // Revealing again leaves code 7 unchanged.
    problems.reveal_regulator_fault();
    EXPECT_EQ(problems.fault_code(), 7);
    problems.make_first_fault_free();
    EXPECT_EQ(problems.fault_code(), No_fault);
}

TEST(On_task_time, CountsTheClockNotTheTicks)
{
    Scripted_clock clock;
    On_task_time time(clock);
    time.start();
    // A busy screen thread: ticks come late, bunched or not at all.
    const int gaps_ms[] = { 1000, 2300, 900, 5000, 100, 1700 };
    int elapsed_ms = 0;
    for (int gap : gaps_ms) {
        clock.advance(std::chrono::milliseconds(gap));
        elapsed_ms += gap;
        time.tick();
        // Seconds are whole seconds of clock time since start, truncated, so after 3300 ms the
        // count is 3, however many ticks came.
        EXPECT_EQ(time.seconds(), static_cast<std::uint32_t>(elapsed_ms / 1000));
    }
    // Without a tick the count stands still; the next tick catches up.
    clock.advance(std::chrono::hours(30));
    EXPECT_EQ(time.seconds(), 11u);
    time.tick();
    // One tick takes in the full 30 hours, so the count becomes 11 + 108000 = 108011 seconds.
    EXPECT_EQ(time.seconds(), 11u + 30u * 3600u);
    // start begins the count again from zero.
    time.start();
    EXPECT_EQ(time.seconds(), 0u);
}

TEST(On_task_time, KeepsThirtyTwoBitsOfSeconds)
{
    Scripted_clock clock;
    On_task_time time(clock);
    time.start();
    clock.advance(std::chrono::seconds(70'000));
    time.tick();
    // 70000 is more than 65535, the largest 16-bit value.
    EXPECT_EQ(time.seconds(), 70'000u); // beyond 16 bits
}

} // namespace
} // namespace velmora::testing
