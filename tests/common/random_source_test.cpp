// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {
namespace {

// The ranges the program asks for: the menu's coin, fault kinds, meter
// error, line voltage and the ohmmeter draws.
class Random_integer_range : public ::testing::TestWithParam<int> {};

TEST_P(Random_integer_range, StaysWithinZeroToNMinusOneAndReachesBothEnds)
{
    const int n = GetParam();
    Seeded_random random(20240611u);
    int lowest = n;
    int highest = -1;
    for (int i = 0; i < 200000; ++i) {
        const int v = random.Random(n);
        ASSERT_GE(v, 0) << "draw " << i;
        ASSERT_LT(v, n) << "draw " << i;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, n - 1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, Random_integer_range, ::testing::Values(1, 2, 4, 8, 9, 11, 99, 180, 9700));

TEST(Seeded_random, EveryFaultCodeIsDrawnAboutEquallyOften)
{
    // A skewed generator would make some faults rare in every exercise.
    Seeded_random random(7u);
    std::vector<int> counts(11, 0);
    const int draws = 110000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(random.Random(11))];
    for (int k = 0; k < 11; ++k) {
        EXPECT_GT(counts[static_cast<std::size_t>(k)], 9500) << "value " << k;
        EXPECT_LT(counts[static_cast<std::size_t>(k)], 10500) << "value " << k;
    }
}

TEST(Seeded_random, SuccessiveCoinDrawsAreIndependent)
{
    // The menu's spot and the meter's sign of error ride on single coin
    // draws; a generator whose low bit alternates would make them a pattern.
    Seeded_random random(4321u);
    int pairs[2][2] = {{0, 0}, {0, 0}};
    int previous = random.Random(2);
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int now = random.Random(2);
        ++pairs[previous][now];
        previous = now;
    }
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            EXPECT_NEAR(pairs[a][b], draws / 4, draws / 40) << a << " then " << b;
}

TEST(Seeded_random, RealsLieInHalfOpenUnitIntervalAndSpreadOverIt)
{
    Seeded_random random(99u);
    double lowest = 1.0;
    double highest = 0.0;
    int above_half = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const double r = random.Random_real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        if (r > 0.5)
            ++above_half;
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
    // The voltmeter's sign of error hangs on r > 0.5.
    EXPECT_NEAR(above_half, draws / 2, draws / 50);
}

TEST(Seeded_random, SameSeedGivesSameMixedSequence)
{
    Seeded_random a(123456u);
    Seeded_random b(123456u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Random(180), b.Random(180)) << "draw " << i;
        ASSERT_EQ(a.Random_real(), b.Random_real()) << "draw " << i;
    }
}

TEST(Seeded_random, NeighbouringSeedsGiveDifferentSequences)
{
    Seeded_random a(1000u);
    Seeded_random b(1001u);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        if (a.Random(9700) == b.Random(9700))
            ++same;
    EXPECT_LT(same, 10);
}

TEST(Seeded_random, ZeroOrNegativeRangeGivesZero)
{
    Seeded_random random(5u);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(-3), 0);
}

TEST(Seed_from_time_of_day, EveryHundredthOfADayGivesItsOwnSeed)
{
    std::vector<std::uint32_t> seeds;
    seeds.reserve(24u * 60u * 60u * 100u);
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s)
                for (int hs = 0; hs < 100; ++hs)
                    seeds.push_back(Seed_from_time_of_day(h, m, s, hs));
    std::sort(seeds.begin(), seeds.end());
    const auto repeated = std::adjacent_find(seeds.begin(), seeds.end());
    EXPECT_TRUE(repeated == seeds.end()) << "seed " << *repeated << " comes from two times of day";
}

TEST(Seed_from_time_of_day, NeighbouringTimesStartDifferentSessions)
{
    // One hundredth apart, at the change of a second, a minute and an hour.
    Seeded_random a(Seed_from_time_of_day(10, 59, 59, 99));
    Seeded_random b(Seed_from_time_of_day(11, 0, 0, 0));
    int same = 0;
    for (int i = 0; i < 20; ++i)
        if (a.Random(11) == b.Random(11))
            ++same;
    EXPECT_LT(same, 20);
}

} // namespace
} // namespace velmora
