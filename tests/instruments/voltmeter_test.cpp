// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/instruments_bench.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::Instrument_bench;

// The point the fixture probes; the tests read and write the table entry at this point on the DC
// or AC row.
constexpr int Capacitor_point = 18;

// A voltmeter exercise with the probe moved onto the capacitor.
struct Voltmeter_on_capacitor : Instrument_bench {
    // The probe move comes before the log is cleared, so the draw pattern later holds only the
    // draws the test itself causes.
    Voltmeter_on_capacitor()
    {
        start("Bridge_Trouble_with_Voltmeter");
        session.probe(Capacitor_point);
        scripted.clear_log();
    }
};

TEST(VoltmeterReading, ShowsTheTableValuePlusAFreshError)
{
    const struct {
        const char* name;
        int row;
        double table;
        int n;
        double u;
        std::string shown;
        std::string draws;
    } cases[] = {
        {"DC, sign real above a half turns the error down", DC_row, 12.5, 45, 0.7, "12.455", "I99 R"},
        {"DC, sign real of exactly a half keeps it up", DC_row, 12.5, 45, 0.5, "12.545", "I99 R"},
        {"DC, sign real below a half keeps it up", DC_row, 12.5, 45, 0.2, "12.545", "I99 R"},
        {"DC, largest error", DC_row, 12.5, 98, 0.9, "12.402", "I99 R"},
        {"DC, zero entry read below zero", DC_row, 0.0, 7, 0.9, "-0.007", "I99 R"},
        {"DC, no error shows the bare value", DC_row, 0.0, 0, 0.9, "0", "I99 R"},
        {"AC, no sign drawn, never down", AC_row, 3.2, 98, 0.9, "3.298", "I99"},
        {"AC, no error", AC_row, 3.2, 0, 0.9, "3.2", "I99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh bench, so one case's draws and displays cannot carry into the
        // next.
        Voltmeter_on_capacitor bench;
        auto& t = bench.session;
        // Sets the row the reading uses directly, not through the AC/DC radio item, because
        // choosing that item would itself take a reading and draw numbers.
        Test_access::voltmeter_row(t) = static_cast<std::int16_t>(c.row);
        Test_access::table(t).at(c.row, Capacitor_point) = c.table;
        // Queued values are taken in order: first the integer, then the real that picks the sign
        // on DC.
        bench.scripted.push_int(c.n);
        bench.scripted.push_real(c.u);

        Test_access::read_voltmeter(t);

        // Checks the draws themselves, not just the result: DC must draw the integer and then a
        // real, AC the integer alone.
        EXPECT_EQ(bench.scripted.pattern(), c.draws);
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), c.shown);
        // The shown text is also kept as the saved reading that meter drift later starts from.
        EXPECT_EQ(Test_access::voltmeter_text(t), c.shown);
        EXPECT_EQ(Test_access::table(t).at(c.row, Capacitor_point), c.table); // the error is never stored
    }
}

// With the largest error every time, 0.25 + 0.098 shows 0.348 on each of five AC readings. If the
// errors added up, the second reading would show 0.446.
TEST(VoltmeterReading, RepeatedReadingsDoNotAddUpTheirErrors)
{
    Voltmeter_on_capacitor bench;
    auto& t = bench.session;
    Test_access::voltmeter_row(t) = AC_row;
    Test_access::table(t).at(AC_row, Capacitor_point) = 0.25;
    for (int i = 0; i < 5; ++i) {
        bench.scripted.push_int(98);
        Test_access::read_voltmeter(t);
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), "0.348") << i;
    }
    EXPECT_EQ(Test_access::table(t).at(AC_row, Capacitor_point), 0.25);
}

TEST(VoltmeterReading, StaysWithinItsErrorOfTheTableValueOverManyReadings)
{
    Voltmeter_on_capacitor bench;
    // No values are queued after this; the 3000 readings of each row draw their numbers on their
    // own.
    bench.use_seeded();
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, Capacitor_point) = 14.237;
    Test_access::table(t).at(AC_row, Capacitor_point) = 0.412;

    for (int row : {DC_row, AC_row}) {
        SCOPED_TRACE(row);
        Test_access::voltmeter_row(t) = static_cast<std::int16_t>(row);
        const double truth = Test_access::table(t).at(row, Capacitor_point);
        bool below = false;
        bool above = false;
        for (int i = 0; i < 3000; ++i) {
            Test_access::read_voltmeter(t);
            const double error = bench.value_of(Control::Voltmeter_Display) - truth;
            // The 1e-9 slack absorbs floating-point error, since the display value is parsed back
            // from text before the subtraction.
            ASSERT_LE(error, 0.098 + 1e-9);
            // DC errors run from -0.098 to +0.098; AC errors are never negative.
            ASSERT_GE(error, (row == DC_row ? -0.098 : 0.0) - 1e-9);
            // The 0.0005 margin, half a thousandth, keeps the rounding residue of a zero error
            // from counting as a side reached.
            below = below || error < -0.0005;
            above = above || error > 0.0005;
        }
        EXPECT_TRUE(above);
        // A reading below the table value must appear on DC and never on AC.
        EXPECT_EQ(below, row == DC_row);
        EXPECT_EQ(Test_access::table(t).at(row, Capacitor_point), truth);
    }
}

// The fullwave exercise starts on point 3. Each switch to AC must read between 0 and 0.098, which
// is the AC error range over a zero entry.
TEST(VoltmeterReading, MainGroundOnACReadsFromZeroToTheLargestError)
{
    Instrument_bench bench;
    bench.start("Fullwave_Trouble_with_Voltmeter");
    bench.use_seeded();
    auto& t = bench.session;
    ASSERT_EQ(Test_access::probed_point(t), 3);
    for (int i = 0; i < 500; ++i) {
        // Item 1 selects AC and takes a reading. Switching back to item 0 each round makes the
        // next choice of item 1 a change, since choosing the item already selected reads nothing.
        t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
        const double v = bench.value_of(Control::Voltmeter_Display);
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 0.098 + 1e-12);
        t.select_radio_item(Control::Scope_AC_DC_Selection, 0);
    }
}

TEST(VoltmeterReading, SwitchingDCToACAndBackReadsEachRowWithoutCharging)
{
    Voltmeter_on_capacitor bench;
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, Capacitor_point) = 15.5;
    Test_access::table(t).at(AC_row, Capacitor_point) = 0.75;
    const auto points = Test_access::points(t);

    // The AC reading takes 10, so 0.75 + 0.010 shows 0.76. The DC reading takes 20 and the real
    // 0.9, which is above one half, so 15.5 - 0.020 shows 15.48.
    bench.scripted.push_ints({10, 20});
    bench.scripted.push_real(0.9);
    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
    EXPECT_EQ(Test_access::voltmeter_row(t), AC_row);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "0.76");

    t.select_radio_item(Control::Scope_AC_DC_Selection, 0);
    EXPECT_EQ(Test_access::voltmeter_row(t), DC_row);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "15.48");

    // The draws of both readings in order: AC's lone integer, then DC's integer and real.
    EXPECT_EQ(bench.scripted.pattern(), "I99 I99 R");
    // Switching rows is not a probe move, so no points are charged.
    EXPECT_EQ(Test_access::points(t), points);

    // selecting the item already selected takes no reading at all
    t.select_radio_item(Control::Scope_AC_DC_Selection, 0);
    EXPECT_EQ(bench.scripted.pattern(), "I99 I99 R");
}

// The exercise starts at 13 points. Each move to a new point costs one, while a reading or probing
// the same point again costs nothing: 12 after point 18, still 12 after the reading and the repeat
// of 18, and 10 after points 19 and 20.
TEST(VoltmeterReading, ChargesOncePerProbeMove)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    auto& t = bench.session;
    EXPECT_EQ(Test_access::points(t), 13);
    t.probe(18);
    EXPECT_EQ(Test_access::points(t), 12);
    Test_access::read_voltmeter(t);
    t.probe(18);
    EXPECT_EQ(Test_access::points(t), 12);
    t.probe(19);
    t.probe(20);
    EXPECT_EQ(Test_access::points(t), 10);
    // The score line reports the count left after the charges.
    EXPECT_EQ(bench.text(Control::User_Score_third_line), "10 points are available for repairing this power supply.");
}

// Points 0 and 25 count as no selected point. The reading draws nothing, keeps both the display
// and the saved text, and charges nothing, even with the probe tip moved far away.
TEST(VoltmeterReading, WithoutASelectedPointNothingHappens)
{
    for (int point : {0, 25}) {
        SCOPED_TRACE(point);
        Voltmeter_on_capacitor bench;
        auto& t = bench.session;
        bench.panel.set_text(Control::Voltmeter_Display, "1.5");
        Test_access::voltmeter_text(t) = "1.5";
        Test_access::probed_point(t) = static_cast<std::int16_t>(point);
        Test_access::probe_tip(t) = {100, 100}; // a move that would be charged
        const auto points = Test_access::points(t);

        Test_access::read_voltmeter(t);

        EXPECT_EQ(bench.scripted.pattern(), "");
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), "1.5");
        EXPECT_EQ(Test_access::voltmeter_text(t), "1.5");
        EXPECT_EQ(Test_access::points(t), points);
    }
}

// next_supply takes a reading at point 3 before the table is refilled. The old table's 0.25 plus
// 0.037, kept upward by the real 0.1, shows 0.287.
TEST(VoltmeterReading, NextSupplyReadsThePreviousTableBeforeTheRefill)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    auto& t = bench.session;
    t.probe(18);
    Test_access::table(t).at(DC_row, 3) = 0.25; // marks the old table's ground entry
    bench.scripted.clear_log();
    bench.scripted.push_int(37);
    bench.scripted.push_real(0.1);

    t.next_supply();

    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "0.287");
    EXPECT_EQ(Test_access::probed_point(t), 3);
    EXPECT_EQ(Test_access::table(t).at(DC_row, 3), 0.0); // the new supply's table came after
    // The pattern must start with the reading's integer and real, followed by the refill's next
    // integer draw, which proves the reading came first.
    EXPECT_EQ(bench.scripted.pattern().rfind("I99 R I180", 0), 0u) << bench.scripted.pattern();
    // The count reads 13 after the new supply, even though the move to 18 was charged, and the
    // move to point 3 costs nothing.
    EXPECT_EQ(Test_access::points(t), 13);
}

// Each tick takes one real per meter, the voltmeter's first and then the ohmmeter's. It does so
// even when both meters read OFF and neither display changes.
TEST(MeterDrift, DrawsTwoRealsEveryTickWhateverTheDisplaysShow)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    // A part on the switched-off ohmmeter: both displays read OFF.
    bench.session.test_part_on_ohmmeter(Control::body_of_resistor);
    ASSERT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
    ASSERT_EQ(bench.text(Control::ohmmeter_display), "OFF");
    bench.scripted.push_reals({0.3, 0.6});

    bench.session.meter_drift_tick();

    EXPECT_EQ(bench.scripted.pattern(), "R R");
    EXPECT_EQ(bench.scripted.reals_left(), 0u);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
}

// Drift adds the first real, in hundredths, to the saved reading. "12.455" with 0.5 gives 12.46,
// "-0.007" with 0.25 gives -0.0045, and "1.234E-5" with 0.5 gives 0.00501234, so text in exponent
// form is read too. A real of zero leaves 12.455 as it was.
TEST(MeterDrift, VoltmeterWandersUpFromTheSavedReading)
{
    const struct {
        std::string reading;
        double u1;
        std::string shown;
    } cases[] = {
        {"0", 0.421314150112808, "0.00421314150112808"},
        {"12.455", 0.5, "12.46"},
        {"12.455", 0.0, "12.455"},
        {"-0.007", 0.25, "-0.0045"},
        {"1.234E-5", 0.5, "0.00501234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading);
        Instrument_bench bench;
        bench.start("Bridge_Trouble_with_Voltmeter");
        auto& t = bench.session;
        Test_access::voltmeter_text(t) = c.reading;
        bench.panel.set_text(Control::Voltmeter_Display, c.reading);
        // A copy of the table, to show afterwards that drift never writes into it.
        const auto table = Test_access::table(t);
        // the second real belongs to the ohmmeter; it must not reach the voltmeter
        bench.scripted.push_reals({c.u1, 0.99});

        t.meter_drift_tick();
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), c.shown);
        // each tick starts again from the saved text: no creeping
        bench.scripted.push_reals({c.u1, 0.99});
        t.meter_drift_tick();
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), c.shown);

        // The saved reading stays as it was set; only the display wanders.
        EXPECT_EQ(Test_access::voltmeter_text(t), c.reading);
        EXPECT_EQ(Test_access::table(t).Test_point_table, table.Test_point_table);
        EXPECT_EQ(Test_access::points(t), 13);
    }
}

// The ohmmeter drifts by the second real: 1234.5 plus 0.5 in hundredths shows 1234.505. The
// voltmeter, turned OFF by the part on the ohmmeter, stays OFF despite its saved "5.0" and the
// first real.
TEST(MeterDrift, OhmmeterWandersWithTheSecondReal)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    auto& t = bench.session;
    Test_access::voltmeter_text(t) = "5.0";
    // The resistor on the ohmmeter, switched on: the voltmeter reads OFF.
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    Test_access::ohmmeter_on(t) = true;
    Test_access::ohmmeter_text(t) = "1234.5";
    bench.scripted.push_reals({0.1, 0.5});

    t.meter_drift_tick();

    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "1234.505");
    EXPECT_EQ(Test_access::ohmmeter_text(t), "1234.5");
}

// With a comma separator, the reading 12.4 plus 0.055 shows "12,455". Drift then parses that saved
// text back and adds 0.005 to show "12,46".
TEST(MeterDrift, ReadsAndWritesTheSystemsDecimalSeparator)
{
    Instrument_bench bench;
    bench.session.set_decimal_separator(",");
    bench.start("Bridge_Trouble_with_Voltmeter");
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, 3) = 12.4;
    bench.scripted.push_int(55);
    // A real of zero keeps the DC error upward.
    bench.scripted.push_real(0.0);
    Test_access::read_voltmeter(t);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "12,455");

    bench.scripted.push_reals({0.5, 0.0});
    t.meter_drift_tick();
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "12,46");
}

// Over 34560 seeded ticks, each display must stay at or above its saved reading and below that
// reading plus one hundredth. Each tick starts from the saved text, so the drift never builds up.
TEST(MeterDrift, ADayOfTicksNeverLeavesTheFirstHundredthAboveTheReadings)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    bench.use_seeded();
    auto& t = bench.session;
    Test_access::voltmeter_text(t) = "7.123";
    bench.panel.set_text(Control::Voltmeter_Display, "7.123");
    Test_access::ohmmeter_text(t) = "99999.045";
    bench.panel.set_text(Control::ohmmeter_display, "99999.045");

    for (int tick = 0; tick < 34560; ++tick) {
        t.meter_drift_tick();
        const double volts = bench.value_of(Control::Voltmeter_Display);
        const double ohms = bench.value_of(Control::ohmmeter_display);
        ASSERT_GE(volts, 7.123);
        ASSERT_LT(volts, 7.133);
        ASSERT_GE(ohms, 99999.045);
        ASSERT_LT(ohms, 99999.055);
    }
    // The saved readings are unchanged after all the ticks.
    EXPECT_EQ(Test_access::voltmeter_text(t), "7.123");
    EXPECT_EQ(Test_access::ohmmeter_text(t), "99999.045");
}

} // namespace
} // namespace velmora
