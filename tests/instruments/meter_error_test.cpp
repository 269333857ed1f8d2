// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_access.h"
#include "instruments/meter_error.h"
#include "support/instruments_bench.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::Instrument_bench;

// A probe point whose table value each case overwrites, so its real circuit value plays no part.
constexpr int Capacitor_point = 18;

// The extremes the meters can really show, taken from the program's own
// voltmeter and ohmmeter with the drift on top, must be the ends of the range
// the debrief reasons with: inside it, and reaching it.
TEST(MeterShownRange, HoldsTheVoltmetersExtremesWithDrift)
{
    // Each case picks the error, sign and drift draws that push the shown reading to one end of
    // the range. 0.999999 stands for the largest drift draw short of 1.
    const struct {
        const char* name;
        int row;
        int n;
        double sign_draw;
        double drift_draw;
        bool lowest;
    } cases[] = {
        { "DC, largest error downwards, no drift", DC_row, 98, 0.9, 0.0, true },
        { "DC, largest error upwards, largest drift", DC_row, 98, 0.1, 0.999999, false },
        { "AC, no error, no drift", AC_row, 0, 0.0, 0.0, true },
        { "AC, largest error, largest drift", AC_row, 98, 0.0, 0.999999, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instrument_bench bench;
        bench.start("Bridge_Trouble_with_Voltmeter");
        Session& t = bench.session;
        t.probe(Capacitor_point);
        const double truth = 12.5;
        // The truth of 12.5 and the voltmeter's setting are written straight into the session, so
        // the read works from known inputs.
        Test_access::table(t).at(c.row, Capacitor_point) = truth;
        Test_access::voltmeter_row(t) = static_cast<std::int16_t>(c.row);
        bench.scripted.push_int(c.n);
        // Only a DC reading draws a sign after its error.
        if (c.row == DC_row)
            bench.scripted.push_real(c.sign_draw);
        Test_access::read_voltmeter(t);
        // A drift tick draws two reals: the voltmeter's first, then the ohmmeter's.
        bench.scripted.push_reals({ c.drift_draw, 0.0 });
        t.meter_drift_tick();

        const double shown = bench.value_of(Control::Voltmeter_Display);
        // Worked example: DC downward gives 12.5 - 0.098 = 12.402 as range.low. Upward with the
        // largest drift gives 12.5 + 0.098 + 0.00999999, so range.high is 12.608 within the
        // tolerance.
        const Shown_range range = Meter_shown_range(truth, c.row == DC_row);
        // The small margin absorbs floating-point rounding at the low end.
        EXPECT_GE(shown, range.low - 1e-12);
        EXPECT_LT(shown, range.high);
        EXPECT_NEAR(shown, c.lowest ? range.low : range.high, 1e-6);
    }
}

TEST(MeterShownRange, HoldsTheOhmmetersExtremesWithDrift)
{
    // Lowest: no error and no drift, so the reading is 4321.5 itself. Highest: error 98 plus the
    // largest drift, carried on the second real.
    for (const auto& [n, drift, lowest] : { std::tuple { 0, 0.0, true }, std::tuple { 98, 0.999999, false } }) {
        Instrument_bench bench;
        bench.start("Bridge_Trouble_with_Voltmeter");
        Session& t = bench.session;
        Test_access::parameters(t).Resistor_ohms = 4321.5;
        t.test_part_on_ohmmeter(Control::body_of_resistor);
        bench.scripted.push_int(n);
        t.switch_ohmmeter_on();
        // The first real belongs to the voltmeter, which shows OFF while the resistor is on the
        // ohmmeter.
        bench.scripted.push_reals({ 0.0, drift });
        t.meter_drift_tick();

        const double shown = bench.value_of(Control::ohmmeter_display);
        const Shown_range range = Meter_shown_range(4321.5, false);
        EXPECT_GE(shown, range.low);
        EXPECT_LT(shown, range.high);
        EXPECT_NEAR(shown, lowest ? range.low : range.high, 1e-6);
    }
}

TEST(MeterTellsApart, OnlyWhenNothingShownForOneCouldBeShownForTheOther)
{
    // The cut falls at 0.206 apart on DC and 0.108 on AC. A DC range runs from 0.098 below a value
    // to 0.108 above it, so two such ranges overlap unless the values are 0.206 apart. AC errors
    // only add, leaving a range 0.108 wide.
    const struct {
        double a;
        double b;
        bool dc;
        bool apart;
    } cases[] = {
        { 0.0, 0.2061, true, true },
        { 0.0, 0.2059, true, false },
        { 0.2059, 0.0, true, false },
        { 0.0, 0.1081, false, true },
        { 0.0, 0.1079, false, false },
        { 12.74, 12.04, true, true },
        { 5.0, 5.0, true, false },
        { 99999.0, 5.5, false, true },
        { -0.3, 0.0, true, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Meter_tells_apart(c.a, c.b, c.dc), c.apart) << c.a << " vs " << c.b << (c.dc ? " DC" : " AC");
}

} // namespace
} // namespace velmora
