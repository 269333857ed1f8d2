// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/fault_sequence.h"
#include "support/test_access.h"
#include "support/exercise_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Each seed runs a separate session, so over this many sessions the free draws can be expected to
// cover every code.
constexpr int Seeds = 400;

// Returns the codes of problems first..last in order; the table is indexed by problem number, and
// entry 0 holds no problem.
std::vector<int> Problems(Session& t, int first, int last)
{
    std::vector<int> codes;
    for (int i = first; i <= last; ++i)
        codes.push_back(Test_access::faults(t)[static_cast<std::size_t>(i)]);
    return codes;
}

// Builds first..last inclusive, which is empty when first is greater than last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

// Takes its argument by value, so the caller's vector keeps its order.
std::vector<int> Sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// What one supply type's exercise must hold, checked over many sessions.
struct Sequence_rule {
    // The start button passed to the rig, which also names the test case.
    const char* button;
    // Codes run from 1 up to this count.
    int fault_kinds;
    std::vector<int> no_repeat_problems; // each of 1..fault_kinds at most once here
    std::vector<int> free_problems;      // any code of 1..fault_kinds
};

// GoogleTest calls this to print a parameter, and it shows only the button.
void PrintTo(const Sequence_rule& rule, std::ostream* os)
{
    *os << rule.button;
}

class Fault_sequence_over_seeds : public ::testing::TestWithParam<Sequence_rule> {};

TEST_P(Fault_sequence_over_seeds, HoldsEveryCodeOnceWhereNoRepeatIsDrawnAndAnyCodeElsewhere)
{
    const Sequence_rule& rule = GetParam();
    // Keeps one set per free problem, collecting the codes that problem showed across all seeds.
    std::vector<std::set<int>> seen_free(rule.free_problems.size());
    int sessions_with_a_repeat = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        // Seeds step by 7919 so that each session gets a different draw.
        Seeded_rig rig(seed * 7919u);
        rig.start(rule.button);
        Session& t = rig.t;
        SCOPED_TRACE("seed " + std::to_string(seed * 7919u));

        std::vector<int> drawn;
        for (int p : rule.no_repeat_problems)
            drawn.push_back(Test_access::faults(t)[static_cast<std::size_t>(p)]);
        // When the no-repeat problems are as many as the codes, as for halfwave (8) and fullwave
        // (9), they must hold every code exactly once.
        if (static_cast<int>(drawn.size()) == rule.fault_kinds) {
            ASSERT_EQ(Sorted(drawn), Range(1, rule.fault_kinds));
        } else {
            // Bridge has nine no-repeat problems over eleven codes, so only distinctness and range
            // can be checked.
            std::vector<int> sorted = Sorted(drawn);
            ASSERT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
            ASSERT_GE(sorted.front(), 1);
            ASSERT_LE(sorted.back(), rule.fault_kinds);
        }

        for (std::size_t k = 0; k < rule.free_problems.size(); ++k) {
            const int code = Test_access::faults(t)[static_cast<std::size_t>(rule.free_problems[k])];
            ASSERT_GE(code, 1);
            ASSERT_LE(code, rule.fault_kinds);
            seen_free[k].insert(code);
        }
        // A repeat is certain for halfwave and fullwave, since ten problems share eight or nine
        // codes; for bridge, a repeat needs problem 2 to match one of the other nine.
        const auto all = Sorted(Problems(t, 1, 10));
        if (std::adjacent_find(all.begin(), all.end()) != all.end())
            ++sessions_with_a_repeat;
        // Entry 0 always stays zero.
        ASSERT_EQ(Test_access::faults(t)[0], 0);
    }
    // The free draws really are free: over many sessions they cover every
    // code, and some sessions show a fault twice.
    for (std::size_t k = 0; k < rule.free_problems.size(); ++k)
        EXPECT_EQ(seen_free[k].size(), static_cast<std::size_t>(rule.fault_kinds))
            << "problem " << rule.free_problems[k];
    EXPECT_GT(sessions_with_a_repeat, 0);
}

// The test names come from the first eight characters of each button: Halfwave, Fullwave and
// Bridge_T.
INSTANTIATE_TEST_SUITE_P(
    Supplies, Fault_sequence_over_seeds,
    ::testing::Values(Sequence_rule{"Halfwave_Trouble_with_Voltmeter", 8, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 10}},
                      Sequence_rule{"Fullwave_Trouble_with_Scope", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {10}},
                      Sequence_rule{"Bridge_Trouble_with_Voltmeter", 11, {1, 3, 4, 5, 6, 7, 8, 9, 10}, {2}}),
    [](const auto& info) { return std::string(info.param.button).substr(0, 8); });

TEST(Fault_sequence, BridgeProblemsOtherThanTwoCoverEveryCodeOverManySessions)
{
    // Nine of eleven codes per session: which nine must vary.
    std::set<int> seen_in_first;
    std::set<int> missing_ones;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        Seeded_rig rig(seed * 104729u);
        rig.start("Bridge_Trouble_with_Scope");
        // Problem 1 is drawn without repeats, yet over many sessions it must show all eleven
        // codes.
        seen_in_first.insert(Test_access::faults(rig.t)[1]);
        std::set<int> present;
        for (int p : {1, 3, 4, 5, 6, 7, 8, 9, 10})
            present.insert(Test_access::faults(rig.t)[static_cast<std::size_t>(p)]);
        // Each code must be left out of the nine no-repeat problems in at least one session.
        for (int code = 1; code <= 11; ++code)
            if (!present.count(code))
                missing_ones.insert(code);
    }
    EXPECT_EQ(seen_in_first.size(), 11u);
    EXPECT_EQ(missing_ones.size(), 11u);
}

TEST(Fault_sequence, TroubleshootingNeverHoldsNoFaultAndPracticePutsItIntoProblemOne)
{
    for (const Exercise_kind& kind : Exercise_kinds) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            Seeded_rig rig(seed);
            rig.start(kind.button);
            SCOPED_TRACE(std::string(kind.button) + " seed " + std::to_string(seed));
            // In practice, problem 1 holds No_fault and the session reports code 12 for it.
            if (kind.practice == 1) {
                ASSERT_EQ(Test_access::faults(rig.t)[1], No_fault);
                ASSERT_EQ(rig.t.fault_code(), 12);
            }
            // Practice skips problem 1, because it was checked above.
            const int first = kind.practice == 1 ? 2 : 1;
            for (int p = first; p <= 10; ++p)
                ASSERT_NE(Test_access::faults(rig.t)[static_cast<std::size_t>(p)], 12) << "problem " << p;
        }
    }
}

TEST(Fault_sequence, ResetAtCreationLeavesEveryEntryZero)
{
    // Before any start, the session has drawn nothing: every entry is zero, there is no supply
    // type, and current problem 1 is its default.
    Seeded_rig rig(31u);
    for (int p = 0; p <= 10; ++p)
        EXPECT_EQ(Test_access::faults(rig.t)[static_cast<std::size_t>(p)], 0) << "problem " << p;
    EXPECT_EQ(rig.t.supply_type(), "");
    EXPECT_EQ(Test_access::fault_kinds(rig.t), 0);
    EXPECT_EQ(Test_access::problems_drawn(rig.t), 0);
    EXPECT_EQ(Test_access::current_problem(rig.t), 1);
}

TEST(Fault_sequence, RepeatedCandidateIsDrawnAgain)
{
    // Candidates 1, 1, 2, 2, 2, 3 ... : each repeat costs one more draw.
    Scripted_random random;
    random.push_ints({0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 4, 4});
    // Candidates are each int plus one: 1, then a repeated 1 is drawn again, 2, then two repeated
    // 2s, 3 to 8 for problems 3 to 8, and finally 5 and 5 for free problems 9 and 10, which makes
    // 13 draws.
    const auto table = Draw_fault_sequence(random, "halfwave", 8, 8);
    const std::array<std::int16_t, 11> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 5, 5};
    EXPECT_EQ(table, expected);
    std::string eight_draws;
    // The expected pattern is thirteen draws, each over eight choices.
    for (int i = 0; i < 13; ++i)
        eight_draws += i == 0 ? "I8" : " I8";
    EXPECT_EQ(random.pattern(), eight_draws);
}

TEST(Fault_sequence, BridgeRedrawsProblemTwoFreelyAfterTheNoRepeatDraw)
{
    Scripted_random random;
    random.push_ints({4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 4});
    // Candidates 5, 2, 3, 4, 1, 6 to 10 fill problems 1 to 10 with no repeats, and the eleventh
    // int, 4, gives 5 to problem 2.
    const auto table = Draw_fault_sequence(random, "bridge", 11, 10);
    // Problem 2 drew 2 first and is then replaced by a repeat of problem 1.
    const std::array<std::int16_t, 11> expected{0, 5, 5, 3, 4, 1, 6, 7, 8, 9, 10};
    EXPECT_EQ(table, expected);
    EXPECT_EQ(random.log().size(), 11u);
    // All eleven scripted ints are used.
    EXPECT_EQ(random.ints_left(), 0u);
}

TEST(Fault_sequence, FullWaveDrawsProblemTenLast)
{
    Scripted_random random;
    // Ints 8 down to 0 give codes 9 down to 1 for problems 1 to 9, and the last int, 8, gives code
    // 9 again to free problem 10.
    random.push_ints({8, 7, 6, 5, 4, 3, 2, 1, 0, 8});
    const auto table = Draw_fault_sequence(random, "fullwave", 9, 9);
    const std::array<std::int16_t, 11> expected{0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9};
    EXPECT_EQ(table, expected);
    EXPECT_EQ(random.pattern(), "I9 I9 I9 I9 I9 I9 I9 I9 I9 I9");
}

TEST(Fault_sequence, UnknownSupplyWithNothingToDrawDrawsNothing)
{
    Scripted_random random;
    // With no supply and zero counts, nothing is drawn and the random source is never called.
    const auto table = Draw_fault_sequence(random, "", 0, 0);
    EXPECT_EQ(table, (std::array<std::int16_t, 11>{}));
    EXPECT_TRUE(random.log().empty());
}

TEST(Answer_item_of, RegulatorShortIsAnsweredByRegulatorAndNoCodeByResistor)
{
    // Codes 1..11 against list items 1..11 ("Resistor R1" is item 6).
    const int expected[] = {0, 1, 2, 3, 4, 5, 7, 7, 8, 9, 10, 11};
    for (int code = 1; code <= 11; ++code) {
        EXPECT_EQ(Answer_item_of(code), expected[code]) << "code " << code;
        EXPECT_NE(Answer_item_of(code), 6) << "code " << code;
    }
}

} // namespace
} // namespace velmora::testing
