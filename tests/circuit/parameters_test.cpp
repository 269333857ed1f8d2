// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/parameters.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace velmora {
namespace {

using velmora::testing::Scripted_random;

// The tolerance used for values built from exact decimal draws.
constexpr double Tight = 1e-9;

// The value is low + n / 100 + real, where n comes from one integer draw bounded by (high − low) ×
// 100. For 6..16 with n 999 and real 0.999: 6 + 9.99 + 0.999 = 16.989.
TEST(Parameter_draws, Ohmmeter_value_is_whole_hundredths_from_one_draw_plus_a_real_from_the_next)
{
    struct Case {
        std::int16_t low;
        std::int16_t high;
        int scripted_int;
        double scripted_real;
        const char* expected_pattern;
        double expected;
    };
    const Case cases[] = {
        {6, 16, 0, 0.0, "I1000 R", 6.0},
        {6, 16, 999, 0.999, "I1000 R", 16.989},
        {13, 55, 150, 0.25, "I4200 R", 14.75},
        {15, 37, 2199, 0.5, "I2200 R", 37.49},
        {420, 517, 9699, 0.75, "I9700 R", 517.74},
        // The range product is a 16-bit value: a span of 400 wraps to -25536,
        // which leaves only the lower bound plus the real part.
        {0, 400, 12345, 0.5, "I-25536 R", 0.5},
    };
    for (const Case& c : cases) {
        // The trace names the range and the scripted integer, so a failing case can be identified.
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " n=" + std::to_string(c.scripted_int));
        Scripted_random random;
        random.push_int(c.scripted_int);
        random.push_real(c.scripted_real);
        EXPECT_NEAR(Get_Ohmmeter_Random_Values(random, c.low, c.high), c.expected, Tight);
        EXPECT_EQ(random.pattern(), c.expected_pattern);
    }
}

TEST(Parameter_draws, Draws_happen_in_set_up_order)
{
    Scripted_random random;
    // Records the order: line (bound 180), rating (4), ripple real, regulator (4), then four
    // diodes, primary, secondary and resistor, each as an integer-plus-real ohmmeter pair.
    Draw_problem_parameters(random);
    EXPECT_EQ(random.pattern(), "I180 I4 R I4 "
                                "I4200 R I4200 R I4200 R I4200 R "
                                "I1000 R I2200 R I9700 R");
}

TEST(Parameter_draws, Scripted_draws_give_exact_values)
{
    struct Case {
        const char* name;
        std::initializer_list<int> ints;
        std::initializer_list<double> reals; // ripple first, then one per ohmmeter value
        double line;
        int rating;
        double secondary;
        double ripple;
        double regulator;
        double diodes[4];
        double primary;
        double secondary_ohms;
        double resistor;
    };
    // Line is 109 + n / 10 and rating is 9 + n. Secondary is line × rating / 120, ripple is (1 +
    // real) × 0.02 × peak, and regulator is 5 + n. Diodes are 10 × an ohmmeter draw over 13..55,
    // primary half of one over 6..16, secondary one over 15..37 divided by 150, and resistor 10 ×
    // one over 420..517. For example, 4199 and 0.999 give 10 × (13 + 41.99 + 0.999) = 559.89.
    const Case cases[] = {
        {"lowest draws",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
         109.0, 9, 8.175, 8.175 * 1.414 * 0.02, 5.0,
         {130.0, 130.0, 130.0, 130.0},
         3.0, 0.1, 4200.0},
        {"highest draws",
         {179, 3, 3, 4199, 4199, 4199, 4199, 999, 2199, 9699},
         {0.5, 0.25, 0.5, 0.75, 0.999, 0.999, 0.999, 0.999},
         126.9, 12, 12.69, 1.5 * 12.69 * 1.414 * 0.02, 8.0,
         {552.4, 554.9, 557.4, 559.89},
         8.4945, 37.989 / 150, 5179.89},
        {"middle draws",
         {57, 1, 2, 100, 2000, 3000, 4000, 500, 1100, 5000},
         {0.9, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7},
         114.7, 10, 114.7 * 10 / 120, 1.9 * (114.7 * 10 / 120) * 1.414 * 0.02, 7.0,
         {141.0, 332.0, 433.0, 534.0},
         5.75, 26.6 / 150, 4707.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scripted_random random;
        random.push_ints(c.ints);
        random.push_reals(c.reals);
        const Circuit_parameters p = Draw_problem_parameters(random);
        // Requires that exactly ten integers and eight reals were drawn, no more and no fewer.
        EXPECT_EQ(random.ints_left(), 0u);
        EXPECT_EQ(random.reals_left(), 0u);

        EXPECT_NEAR(p.Line_voltage, c.line, Tight);
        EXPECT_EQ(p.Secondary_rating, c.rating);
        EXPECT_NEAR(p.Secondary_voltage, c.secondary, Tight);
        EXPECT_NEAR(p.Ripple_voltage, c.ripple, Tight);
        EXPECT_EQ(p.Regulator_voltage, c.regulator);
        // Diodes are indexed 1 to 4 here.
        for (int d = 1; d <= 4; ++d)
            EXPECT_NEAR(p.Diode_forward_ohms[d], c.diodes[d - 1], 1e-8) << "D" << d;
        EXPECT_NEAR(p.Primary_ohms, c.primary, Tight);
        EXPECT_NEAR(p.Secondary_ohms, c.secondary_ohms, Tight);
        EXPECT_NEAR(p.Resistor_ohms, c.resistor, 1e-8);
        EXPECT_NEAR(p.Peak_secondary(), c.secondary * 1.414, Tight);
    }
}

// Seeds varied pseudo-random draws and checks bounds that follow from the largest integer and a
// real below 1. It then checks that every discrete choice was seen.
TEST(Parameter_draws, Every_value_stays_in_range_over_many_seeds)
{
    std::set<int> ratings;
    std::set<double> regulators;
    double lowest_line = 1e9;
    double highest_line = -1e9;
    for (std::uint32_t seed = 0; seed < 5000; ++seed) {
        SCOPED_TRACE(seed);
        Seeded_random random(seed * 2654435761u);
        const Circuit_parameters p = Draw_problem_parameters(random);

        EXPECT_GE(p.Line_voltage, 109.0);
        EXPECT_LE(p.Line_voltage, 126.9);
        EXPECT_NEAR(p.Line_voltage * 10, std::round(p.Line_voltage * 10), 1e-9) << "steps of 0.1";
        lowest_line = std::min(lowest_line, p.Line_voltage);
        highest_line = std::max(highest_line, p.Line_voltage);

        EXPECT_GE(p.Secondary_rating, 9);
        EXPECT_LE(p.Secondary_rating, 12);
        ratings.insert(p.Secondary_rating);
        EXPECT_NEAR(p.Secondary_voltage, p.Line_voltage * p.Secondary_rating / 120, 1e-12);
        EXPECT_GE(p.Secondary_voltage, 8.175 - 1e-12);
        EXPECT_LE(p.Secondary_voltage, 12.69 + 1e-12);

        const double peak = p.Secondary_voltage * 1.414;
        // (1 + real) with real in [0, 1) keeps ripple in [2 %, 4 %) of the peak.
        EXPECT_GE(p.Ripple_voltage, peak * 0.02);
        EXPECT_LT(p.Ripple_voltage, peak * 0.04);

        regulators.insert(p.Regulator_voltage);

        for (int d = 1; d <= 4; ++d) {
            EXPECT_GE(p.Diode_forward_ohms[d], 130.0) << "D" << d;
            // The upper limits are the largest integer plus a real just under 1. For example, 10 ×
            // (13 + 41.99 + 1) = 559.9 is never reached.
            EXPECT_LT(p.Diode_forward_ohms[d], 559.9) << "D" << d;
        }
        EXPECT_GE(p.Primary_ohms, 3.0);
        EXPECT_LT(p.Primary_ohms, 8.495);
        EXPECT_GE(p.Secondary_ohms, 0.1);
        EXPECT_LT(p.Secondary_ohms, 37.99 / 150);
        EXPECT_GE(p.Resistor_ohms, 4200.0);
        EXPECT_LT(p.Resistor_ohms, 5179.9);
    }
    // Both ends of every discrete range are reached, so no range is cut short.
    EXPECT_EQ(lowest_line, 109.0);
    EXPECT_EQ(highest_line, 126.9);
    // All four ratings and regulators must appear over the seeds; a count of four each would not
    // catch a skewed range.
    EXPECT_EQ(ratings, (std::set<int>{9, 10, 11, 12}));
    EXPECT_EQ(regulators, (std::set<double>{5.0, 6.0, 7.0, 8.0}));
}

// Sets only the two fields the spec texts read; every other field keeps its default.
Circuit_parameters With_rating_and_regulator(int rating, double regulator)
{
    Circuit_parameters p;
    p.Secondary_rating = rating;
    p.Regulator_voltage = regulator;
    return p;
}

// The centre-tapped text doubles the rating, so 9 becomes 18 VCT. The regulator type is LM78
// followed by the two-digit voltage.
TEST(Part_Spec_page, Texts_name_rating_and_regulator)
{
    struct Case {
        int rating;
        double regulator;
        const char* secondary;
        const char* centre_tapped;
        const char* regulator_text;
    };
    const Case cases[] = {
        {9, 5.0, "Transformer Secondary = 9 V", "Transformer Secondary = 18 VCT", "Regulator = 5 Volts , Type LM7805"},
        {11, 8.0, "Transformer Secondary = 11 V", "Transformer Secondary = 22 VCT", "Regulator = 8 Volts , Type LM7808"},
        {12, 6.0, "Transformer Secondary = 12 V", "Transformer Secondary = 24 VCT", "Regulator = 6 Volts , Type LM7806"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        const Part_spec_texts texts = Make_part_spec_texts(With_rating_and_regulator(c.rating, c.regulator));
        EXPECT_EQ(texts.Secondary_spec_text, c.secondary);
        EXPECT_EQ(texts.Secondary_CT_spec_text, c.centre_tapped);
        EXPECT_EQ(texts.Diode_spec_text, "Diodes = 50 V PIV @ 2 A, Silicon Type");
        EXPECT_EQ(texts.Capacitor_spec_text, "Capacitor = 4700 MFD @ 25VDC");
        EXPECT_EQ(texts.Regulator_spec_text, c.regulator_text);
    }
}

// Only the exact string fullwave selects the centre-tapped line. Every other type, including an
// empty one, gets the plain rating, and the other four lines are fixed.
TEST(Part_Spec_page, Only_the_full_wave_supply_shows_the_centre_tapped_rating)
{
    const Part_spec_texts texts = Make_part_spec_texts(With_rating_and_regulator(11, 8.0));
    struct Case {
        const char* supply;
        const char* second_line;
    };
    const Case cases[] = {
        {"fullwave", "Transformer Secondary = 22 VCT"},
        {"halfwave", "Transformer Secondary = 11 V"},
        {"bridge", "Transformer Secondary = 11 V"},
        {"", "Transformer Secondary = 11 V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supply);
        const std::array<std::string, 5> expected = {
            "Transformer Primary = 120 VAC",
            c.second_line,
            "Diodes = 50 V PIV @ 2 A, Silicon Type",
            "Capacitor = 4700 MFD @ 25VDC",
            "Regulator = 8 Volts , Type LM7808",
        };
        EXPECT_EQ(Component_spec_lines(texts, c.supply), expected);
    }
}

} // namespace
} // namespace velmora
