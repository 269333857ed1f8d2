// SPDX-License-Identifier: GPL-3.0-or-later
// Each instrument on its own: a signal table or part values written here, a
// scripted random source, and nothing of the exercise or the screens.
#include "instruments/meter_reading.h"
#include "instruments/ohmmeter.h"
#include "instruments/oscilloscope.h"
#include "instruments/probe.h"
#include "instruments/voltmeter.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(Probe, ChargesOnlyForANewPlaceUnlessTheOhmmeterIsOn)
{
    Probe probe;
    // start_on_ground marks the ground as already charged, unlike return_to_ground below, which
    // leaves it a new place.
    probe.start_on_ground();
    EXPECT_EQ(probe.point(), Main_ground_point);
    EXPECT_FALSE(probe.charge_reading(false)); // the start is paid for
    EXPECT_TRUE(probe.charge_reading(true)); // the ohmmeter always costs

    probe.place_on(18);
    EXPECT_EQ(probe.tip(), Test_point_for(18).tip);
    // The first reading at a new point is charged, and a second one at the same point is not.
    EXPECT_TRUE(probe.charge_reading(false));
    EXPECT_FALSE(probe.charge_reading(false));

    // Back to ground for the next supply: the ground is a new place again.
    probe.return_to_ground();
    EXPECT_EQ(probe.tip(), Probe_start);
    EXPECT_TRUE(probe.charge_reading(false));
}

TEST(Probe, IgnoresPointsOffTheBoard)
{
    Probe probe;
    // 19 is on the board, so 0, 25 and -1 must each leave the probe and its tip on 19.
    probe.place_on(19);
    for (int point : { 0, 25, -1 }) {
        probe.place_on(point);
        EXPECT_EQ(probe.point(), 19);
        EXPECT_EQ(probe.tip(), Test_point_for(19).tip);
    }
    // The lead's end sits 18 past the tip's left and 18 past its top.
    EXPECT_EQ(probe.lead().lead_end, (Point { Test_point_for(19).tip.left + 18, Test_point_for(19).tip.top + 18 }));
}

TEST(Voltmeter, ReadsTheRowWithItsErrorAndNothingOffTheTable)
{
    // Only point 18 has values: 14.25 on DC and 0.5 on AC.
    Signal_table table;
    table.at(DC_row, 18) = 14.25;
    table.at(AC_row, 18) = 0.5;
    // The error counts in thousandths. On DC, 14.25 with 40 reads 14.29 when the sign draw is 0.2
    // and 14.21 when it is 0.7. AC makes no sign draw and adds upward, turning 0.5 into 0.598.
    const struct {
        int row;
        int error;
        double sign_draw;
        const char* text;
        const char* draws;
    } cases[] = {
        { DC_row, 40, 0.2, "14.29", "I99 R" },
        { DC_row, 40, 0.7, "14.21", "I99 R" },
        { AC_row, 98, 0.9, "0.598", "I99" },
    };
    for (const auto& c : cases) {
        Scripted_random random;
        // Each case scripts exactly the draws one reading takes, and pattern() then confirms which
        // draws were made.
        random.push_int(c.error);
        random.push_real(c.sign_draw);
        Voltmeter meter;
        meter.set_row(c.row);
        EXPECT_EQ(meter.read(table, 18, random), c.text);
        // reading() keeps the same text that read returned.
        EXPECT_EQ(meter.reading().text(), c.text);
        EXPECT_EQ(random.pattern(), c.draws);
    }
    Scripted_random random;
    Voltmeter meter;
    meter.set_row(DC_row);
    // Point 0 and row 0 are both off the table: read returns false and makes no draw.
    EXPECT_FALSE(meter.read(table, 0, random));
    meter.set_row(0);
    EXPECT_FALSE(meter.read(table, 18, random));
    EXPECT_EQ(random.pattern(), "");
}

TEST(Meter_reading, DriftIsAddedToTheFreshReadingNotToTheLastDrift)
{
    Meter_reading reading;
    // take stores 12.4 as the fresh reading, and each drift adds a real over 100 to it. So 0.5
    // gives 12.405, then 0.25 gives 12.4025 (not 12.4075), and the stored text stays 12.4.
    reading.take(12.4);
    Scripted_random random;
    random.push_reals({ 0.5, 0.25 });
    EXPECT_EQ(reading.drifted(random), "12.405");
    EXPECT_EQ(reading.drifted(random), "12.4025");
    EXPECT_EQ(reading.text(), "12.4");
}

// A separator that is not one byte: Arabic locales write "٫" (U+066B).
TEST(Meter_reading, WritesAndReadsAMultiByteDecimalSeparator)
{
    const std::string arabic = "\xd9\xab";
    Meter_reading reading;
    // take writes the two-byte separator where the point goes. drifted must read the stored text
    // back through it: -0.0049 plus 0.5 over 100 gives 0.0001.
    reading.set_decimal_separator(arabic);
    EXPECT_EQ(reading.take(12.455), "12" + arabic + "455");
    EXPECT_EQ(reading.take(-0.0049), "-0" + arabic + "0049");
    Scripted_random random;
    random.push_real(0.5);
    EXPECT_EQ(reading.drifted(random), "0" + arabic + "0001");
}

TEST(Ohmmeter, OpenPartsAndReversedDiodesReadOpen)
{
    // Known part values make each expected text the value plus 45 thousandths: 5.5 becomes 5.545,
    // and an open part reads 99999 plus 0.045.
    Circuit_parameters p;
    p.Primary_ohms = 5.5;
    p.Secondary_ohms = 0.15;
    p.Resistor_ohms = 4500.12;
    p.Diode_forward_ohms = { 0.0, 210.5, 320.25, 430.75, 540.125 };
    const struct {
        int part;
        int fault;
        bool reversed;
        const char* text;
    } cases[] = {
        { Primary_winding, 1, false, "5.545" },
        { Primary_winding, Primary_winding, false, "99999.045" },
        { Secondary_winding, Secondary_winding, false, "99999.045" },
        { First_diode + 1, 1, false, "320.295" },
        { First_diode + 1, 1, true, "99999.045" },
        { First_diode + 3, First_diode + 3, false, "99999.045" },
        { Bleeder_resistor, Bleeder_resistor, true, "4500.165" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Ohmmeter meter;
        // A winding reads open only for its own fault. A diode also reads open with reversed
        // leads, while the bleeder resistor reads 4500.165 even with its own fault and reversed
        // leads.
        meter.take_part(c.part);
        if (c.reversed)
            meter.reverse_leads();
        Scripted_random random;
        random.push_int(45);
        EXPECT_EQ(meter.read(p, c.fault, random), c.text);
        // Every read, open or not, makes exactly one int draw.
        EXPECT_EQ(random.pattern(), "I99");
    }
    // With no part taken, read returns false and makes no draw.
    Ohmmeter empty;
    Scripted_random random;
    EXPECT_FALSE(empty.read(p, 1, random));
    EXPECT_EQ(random.pattern(), "");
}

TEST(Ohmmeter, SwitchingOnCountsOnlyTheFirstTime)
{
    Ohmmeter meter;
    // switch_on reports true only when it actually turns the meter on. A second press while on
    // reports false, and after switch_off a press counts again.
    EXPECT_TRUE(meter.switch_on());
    EXPECT_FALSE(meter.switch_on());
    meter.switch_off();
    EXPECT_TRUE(meter.switch_on());
    meter.reverse_leads();
    // straighten_leads undoes reverse_leads.
    meter.straighten_leads();
    EXPECT_FALSE(meter.leads_reversed());
}

TEST(Oscilloscope, KnobsStopAtTheirLimits)
{
    Oscilloscope scope;
    scope.centre_vertically();
    scope.centre_horizontally();
    // Each knob is pushed 100 steps past its end. Vertical stops at 50 going up and -20 going
    // down; horizontal stops at 40 going left and 0 going right.
    for (int i = 0; i < 100; ++i) {
        scope.raise_trace();
        scope.move_trace_left();
    }
    EXPECT_EQ(scope.vertical_position(), 50.0);
    EXPECT_EQ(scope.horizontal_position(), 40.0);
    for (int i = 0; i < 100; ++i) {
        scope.lower_trace();
        scope.move_trace_right();
    }
    EXPECT_EQ(scope.vertical_position(), -20.0);
    EXPECT_EQ(scope.horizontal_position(), 0.0);
}

TEST(Oscilloscope, TraceUsesTheSettingsAndThePointsSignal)
{
    Signal_table table;
    table.at(DC_row, 20) = 5.0;
    // Point 20 gets 5 V on DC and a Trace_shape of 1.
    table.Trace_shape[20] = 1;
    Oscilloscope scope;
    scope.choose_gain(2); // 10
    scope.choose_gain(7); // no such item: keeps 10
    EXPECT_EQ(scope.gain(), 10.0);
    scope.centre_vertically();
    scope.centre_horizontally();
    const auto trace = scope.trace(table, 20, 5.0);
    // The trace has 251 samples and, when centred, starts at X -10.
    ASSERT_EQ(trace.size(), 251u);
    // A flat 5 V line at gain 10 sits 5 units above the trace's rest height.
    EXPECT_DOUBLE_EQ(trace[0].Y, 25.0);
    EXPECT_DOUBLE_EQ(trace[0].X, -10.0);
    // AC coupling drops the DC level, so the same point sits at the rest height of 20.
    scope.set_ac_coupling(true);
    EXPECT_DOUBLE_EQ(scope.trace(table, 20, 5.0)[0].Y, 20.0);
    // Point 0 is off the table and yields no samples.
    EXPECT_TRUE(scope.trace(table, 0, 5.0).empty());
}

} // namespace
} // namespace velmora::testing
