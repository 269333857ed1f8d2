// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random_source.h"
#include "instruments/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

struct Format_case {
    double value;
    int precision;
    std::string expected;
};

TEST(GeneralFormat, WritesReadingsAndDriftValues)
{
    const Format_case cases[] = {
        {0.0, 8, "0"},
        {-0.0, 15, "0"},
        {12.040, 8, "12.04"},
        {100.0, 8, "100"},
        {0.0049, 8, "0.0049"},
        {-0.05, 8, "-0.05"},
        {0.00001234, 8, "1.234E-5"},
        {-0.00001234, 8, "-1.234E-5"},
        // rounding carries into a new leading digit
        {9.999999999, 8, "10"},
        {1234.5678949, 8, "1234.5679"},
        {0.0123456789, 8, "0.012345679"},
        // the largest exponent that stays fixed, and the first that does not
        {12345678.0, 8, "12345678"},
        {10000000.0, 8, "10000000"},
        {123456789.0, 8, "1.2345679E8"},
        {-123456789.0, 8, "-1.2345679E8"},
        {100000000.0, 8, "1E8"},
        {99999999.5, 8, "1E8"},
        {123456789012345.6, 15, "123456789012346"},
        {2.5e20, 15, "2.5E20"},
        // the smallest exponent that stays fixed (k = -3), and below it
        {0.001, 8, "0.001"},
        {0.0001, 8, "0.0001"},
        {-0.0001, 8, "-0.0001"},
        {0.00009, 8, "9E-5"},
        {0.00001, 8, "1E-5"},
        {0.000099999999, 8, "9.9999999E-5"},
        {0.0000999999999, 8, "0.0001"}, // rounds up into fixed notation
        {1.5e-20, 15, "1.5E-20"},
        // drift values and ohmmeter readings
        {0.00421314150112808, 15, "0.00421314150112808"},
        {0.1 + 0.2, 15, "0.3"},
        {12.455 + 0.005, 15, "12.46"},
        {99999.045, 8, "99999.045"},
        {99999.098, 8, "99999.098"},
        {-0.007, 8, "-0.007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(General_format(c.value, c.precision), c.expected);
    }
}

TEST(GeneralFormat, UsesTheGivenDecimalSeparatorBothWays)
{
    EXPECT_EQ(General_format(12.04, 8, ","), "12,04");
    EXPECT_EQ(General_format(-0.0049, 8, ","), "-0,0049");
    EXPECT_EQ(General_format(0.00001234, 8, ","), "1,234E-5");
    EXPECT_EQ(General_format(100.0, 8, ","), "100");

    EXPECT_DOUBLE_EQ(Parse_general("12,04", ","), 12.04);
    EXPECT_DOUBLE_EQ(Parse_general("-0,0049", ","), -0.0049);
    EXPECT_DOUBLE_EQ(Parse_general("1,234E-5", ","), 1.234e-5);
    EXPECT_DOUBLE_EQ(Parse_general("99999,045", ","), 99999.045);
}

TEST(ParseGeneral, ReadsEveryShapeTheFormatWrites)
{
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"0", 0.0},        {"12.04", 12.04},       {"-0.05", -0.05},
        {"100", 100.0},    {"1.234E-5", 1.234e-5}, {"-1.2345679E8", -1.2345679e8},
        {"1E8", 1e8},      {"2.5E20", 2.5e20},     {"0.00421314150112808", 0.00421314150112808},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Parse_general(c.text), c.expected);
    }
}

// The drift reads a saved text back, adds to it and writes it again: the
// texts must survive the trip for every size of value a meter can show.
TEST(ParseGeneral, RoundTripsDriftValuesAtBothPrecisions)
{
    Seeded_random random(77u);
    const double magnitudes[] = {0.0, 0.098, 1.0, 12.0, 170.0, 4500.0, 99999.0};
    for (const char* separator : {".", ","}) {
        for (double base : magnitudes) {
            for (int i = 0; i < 200; ++i) {
                const double sign = (base > 0 && random.Random_real() > 0.5) ? -1.0 : 1.0;
                const double x = sign * (base + random.Random(99) / 1000.0) + random.Random_real() / 100.0;
                for (int precision : {Reading_precision, Drift_precision}) {
                    const std::string text = General_format(x, precision, separator);
                    const double back = Parse_general(text, separator);
                    ASSERT_EQ(General_format(back, precision, separator), text) << x;
                    // off by at most half a unit in the last significant digit
                    ASSERT_LE(std::abs(back - x), 0.51 * std::pow(10.0, 1 - precision) * std::abs(x)) << text;
                }
            }
        }
    }
}

// The display has eight character cells: a reading longer than that loses
// digits at its right, never its sign, its integer part or its exponent.
TEST(ShownOnDisplay, KeepsWhatTheEightCellsHold)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        { "0.38653804", "0.386538" },
        { "126.11", "126.11" },
        { "12.345678", "12.34567" },
        { "-0.0130000046", "-0.01300" },
        { "-12.3456789012345", "-12.3456" },
        { "1234567.8", "1234567" }, // no separator left hanging at the end
        { "1.23456789012345E-5", "1.234E-5" },
        { "-1.2345678E-4", "-1.23E-4" },
        { "OFF", "OFF" },
        { "0,38653804", "0,386538" },
        { "0\xd9\xab" "38653804", "0\xd9\xab" "386538" }, // an Arabic separator is one cell, two bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown_on_display(c.text), c.shown) << c.text;
}

} // namespace
} // namespace velmora
