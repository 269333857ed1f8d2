// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"
#include "circuit/supply_under_test.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The draws of one problem: line, secondary rating, ripple, regulator, then
// two per ohmmeter value (four diodes, primary, secondary, resistor).
constexpr const char* Problem_draws = "I180 I4 R I4 I4200 R I4200 R I4200 R I4200 R I1000 R I2200 R I9700 R";

TEST(Supply_under_test, SetUpDrawsTheProblemAndFillsTheTableOfItsBoard)
{
    const struct {
        const char* type;
        void (*model)(Signal_table&, const Circuit_parameters&, int);
    } boards[] = { { "bridge", Assign_bridge_voltages }, { "fullwave", Assign_full_wave_voltages },
        { "halfwave", Assign_half_wave_voltages } };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.type);
        Scripted_random random;
        // 90 gives a 109 + 9.0 = 118 V line and the third integer 3 gives a 5 + 3 = 8 V regulator;
        // these two are the parameters checked.
        random.push_ints({ 90, 2, 3 });
        random.push_real(0.5);
        Supply_under_test supply;
        supply.set_type(board.type);
        supply.set_up(random, 5);

        // Every board draws the same sequence, so set_up's draws do not depend on the type.
        EXPECT_EQ(random.pattern(), Problem_draws);
        EXPECT_DOUBLE_EQ(supply.parameters().Line_voltage, 118.0);
        EXPECT_DOUBLE_EQ(supply.parameters().Regulator_voltage, 8.0);
        Signal_table expected;
        // The expected table is the model run on a default table with the drawn parameters and the
        // same fault code, so set_up must pass both through unchanged. Points the model skips must
        // also match.
        board.model(expected, supply.parameters(), 5);
        for (int point = 1; point <= Test_point_count; ++point) {
            EXPECT_EQ(supply.signal_table().at(DC_row, point), expected.at(DC_row, point)) << point;
            EXPECT_EQ(supply.signal_table().at(AC_row, point), expected.at(AC_row, point)) << point;
            EXPECT_EQ(supply.signal_table().Trace_shape[point], expected.Trace_shape[point]) << point;
        }
    }
}

// With no type set, set_up still draws a full problem, but no model runs on the table.
TEST(Supply_under_test, ABoardWithoutAModelDrawsButLeavesTheTableAlone)
{
    Scripted_random random;
    random.push_ints({ 90, 2, 0, 3 });
    Supply_under_test supply;
    supply.set_up(random, 5);
    EXPECT_EQ(random.pattern(), Problem_draws);
    for (int point = 1; point <= Test_point_count; ++point) {
        // A fresh table reads 0 V and shape 0; set_up without a type must leave it so.
        EXPECT_EQ(supply.signal_table().at(DC_row, point), 0.0);
        EXPECT_EQ(supply.signal_table().Trace_shape[point], 0);
    }
}

TEST(Supply_under_test, RatingsPageNamesTheCentreTappedSecondaryOnlyOnTheFullWaveBoard)
{
    for (const char* type : { "bridge", "fullwave", "halfwave" }) {
        SCOPED_TRACE(type);
        Scripted_random random;
        random.push_ints({ 0, 1, 2 }); // 10 V secondary, 7 V regulator
        Supply_under_test supply;
        supply.set_type(type);
        supply.set_up(random, No_fault);
        const auto lines = supply.spec_lines();
        EXPECT_EQ(lines[0], "Transformer Primary = 120 VAC");
        EXPECT_EQ(lines[1],
            std::string(type) == "fullwave" ? "Transformer Secondary = 20 VCT" : "Transformer Secondary = 10 V");
        EXPECT_EQ(lines[4], "Regulator = 7 Volts , Type LM7807");
    }
}

} // namespace
} // namespace velmora::testing
