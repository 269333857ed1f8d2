// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/trace_synthesis.h"
#include "support/test_access.h"
#include "support/instruments_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

using testing::Instrument_bench;

// Test point 18, which the hotspot table in the probe test ties to the top of the capacitor.
constexpr int Probe_point = 18;

// An oscilloscope exercise with the probe on the capacitor, whose entries the
// test sets to a plain sine riding on a DC level.
struct Scope_on_capacitor : Instrument_bench {
    // The table entries are written after the probe is placed, so any picture drawn by the probe
    // itself comes from the exercise's own entries. Only redraws caused later by the controls use
    // the 1.0 DC and 2.0 AC values set here.
    explicit Scope_on_capacitor(const char* button = "Bridge_Trouble_with_Scope")
    {
        start(button);
        session.probe(Probe_point);
        Test_access::table(session).at(DC_row, Probe_point) = 1.0;
        Test_access::table(session).at(AC_row, Probe_point) = 2.0;
        // Shape 1 is one that the trace synthesis draws. The UnknownShape test swaps it for 0 or
        // 13 to see what happens when nothing can be drawn.
        Test_access::table(session).Trace_shape[Probe_point] = 1;
    }
};

// A fresh bridge scope exercise selects gain item 3, which is gain 1.0. The trace sits at vertical
// position 20 and horizontal position 10, and the voltmeter reads the DC row.
TEST(ScopeControls, ExerciseStartsAtFiftyVoltsPerDivisionInTheMiddle)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Scope");
    auto& t = bench.session;
    EXPECT_EQ(Test_access::gain(t), 1.0);
    EXPECT_EQ(bench.panel.selected_item(Control::Scope_Vertical_Gain_Radiogroup), 3);
    EXPECT_EQ(Test_access::voltmeter_row(t), DC_row);
    EXPECT_EQ(Test_access::trace_vertical(t), 20.0);
    EXPECT_EQ(Test_access::trace_horizontal(t), 10.0);
}

// Each item differs from the one before it, so every selection is a real change. The last entry
// goes back to item 1 after item 3, which checks that returning to an earlier gain also redraws.
TEST(ScopeControls, EachGainItemSetsItsGainAndRedraws)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    const struct {
        int item;
        double gain;
    } items[] = {{0, 250.0}, {1, 50.0}, {2, 10.0}, {3, 1.0}, {1, 50.0}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        // The clear count is taken before each selection, so each pass checks for exactly one
        // redraw.
        const int clears = bench.scope.clears;
        t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, c.item);
        EXPECT_EQ(Test_access::gain(t), c.gain);
        EXPECT_EQ(bench.scope.clears, clears + 1);
        // the DC level of the new picture is drawn at the new gain
        ASSERT_FALSE(bench.scope.steps.empty());
        // The first step is placed at vertical position plus DC level times gain over ten. For
        // item 0 that is 20 + 1.0 * 250 / 10 = 45.
        EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 20.0 + 1.0 * c.gain / 10);
    }
}

TEST(ScopeControls, SelectingTheSelectedGainRunsNothing)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    Test_access::ohmmeter_on(t) = 1; // any reading would now be charged
    // The points are recorded before the selection, so any charge would show as a drop in the
    // score.
    const auto points = Test_access::points(t);
    const int clears = bench.scope.clears;

    // Item 3 is already selected from the start. Choosing it again must change nothing: no redraw,
    // no charge and the same gain.
    t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 3);

    EXPECT_EQ(bench.scope.clears, clears);
    EXPECT_EQ(Test_access::points(t), points);
    EXPECT_EQ(Test_access::gain(t), 1.0);
}

// Each press moves the trace one unit. Up goes from 20 to 50 in 30 presses and down from 20 to -20
// in 40. Left goes from 10 to 40 in 30 presses and right from 10 to 0 in 10.
TEST(ScopeControls, ArrowsStopAtTheirLimitsButStillRedraw)
{
    using Arrow_operation = void (Session::*)();
    const struct {
        const char* name;
        Arrow_operation press;
        double (Oscilloscope::*setting)() const;
        double start;
        int presses;
        double limit;
    } arrows[] = {
        {"up", &Session::raise_trace, &Oscilloscope::vertical_position, 20.0, 30, 50.0},
        {"down", &Session::lower_trace, &Oscilloscope::vertical_position, 20.0, 40, -20.0},
        {"left", &Session::move_trace_left, &Oscilloscope::horizontal_position, 10.0, 30, 40.0},
        {"right", &Session::move_trace_right, &Oscilloscope::horizontal_position, 10.0, 10, 0.0},
    };
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.name);
        // A fresh bench for each arrow, so one arrow's moves do not shift the start of the next.
        Scope_on_capacitor bench;
        auto& t = bench.session;
        ASSERT_EQ((t.oscilloscope().*a.setting)(), a.start);
        const auto points = Test_access::points(t);
        const int clears = bench.scope.clears;

        // These presses stop one short of the limit. The next press must land exactly on it, and
        // one more must leave it there.
        for (int i = 0; i < a.presses - 1; ++i)
            (t.*a.press)();
        EXPECT_NE((t.oscilloscope().*a.setting)(), a.limit);
        (t.*a.press)();
        EXPECT_EQ((t.oscilloscope().*a.setting)(), a.limit);
        (t.*a.press)();
        EXPECT_EQ((t.oscilloscope().*a.setting)(), a.limit);

        // Every press redraws, even the extra one made at the limit, so the count is presses + 1.
        // No press costs points.
        EXPECT_EQ(bench.scope.clears, clears + a.presses + 1);
        EXPECT_EQ(Test_access::points(t), points);
    }
}

TEST(ScopeControls, ArrowRedrawUsesTheNewPosition)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    // The vertical position goes from 20 to 21, and the DC level adds 1.0 * 1.0 / 10.
    t.raise_trace();
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 21.0 + 0.1); // P_v + V_dc * g / 10
    t.move_trace_left();
    // Moving left raises the horizontal position from 10 to 11, and the first step is drawn at its
    // negative. Two presses right then bring it to 9, which gives -9.
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().X, -11.0);
    t.move_trace_right();
    t.move_trace_right();
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().X, -9.0);
}

TEST(ScopeControls, CouplingChoosesTheRowAndRedrawsWithTheScope)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, Probe_point) = 150.0; // far off the screen on DC coupling
    const int clears = bench.scope.clears;

    // Item 1 picks AC coupling. The voltmeter switches to the AC row, and the first step falls
    // back to the bare vertical position of 20.
    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
    EXPECT_EQ(Test_access::voltmeter_row(t), AC_row);
    EXPECT_EQ(bench.scope.clears, clears + 1);
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 20.0); // AC coupling drops the DC level

    t.select_radio_item(Control::Scope_AC_DC_Selection, 0);
    EXPECT_EQ(Test_access::voltmeter_row(t), DC_row);
    EXPECT_EQ(bench.scope.clears, clears + 2);
    // Back on DC coupling the level counts again: 20 + 150 * 1.0 / 10 = 35.
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 35.0);
    EXPECT_EQ(bench.scripted.pattern(), ""); // no voltmeter reading in a scope exercise
}

// In a voltmeter exercise the coupling switch gives a new voltmeter reading from the AC row
// instead of a redraw. The expected 0.505 matches the 0.5 entry plus the scripted 5 in
// thousandths.
TEST(ScopeControls, CouplingInAVoltmeterExerciseReadsTheVoltmeter)
{
    Instrument_bench bench;
    bench.start("Halfwave_Trouble_with_Voltmeter");
    auto& t = bench.session;
    Test_access::table(t).at(AC_row, 3) = 0.5;
    const int clears = bench.scope.clears;
    bench.scripted.push_int(5);

    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);

    EXPECT_EQ(Test_access::voltmeter_row(t), AC_row);
    // Exactly one integer is drawn from the scripted source, and no real number.
    EXPECT_EQ(bench.scripted.pattern(), "I99");
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "0.505");
    EXPECT_EQ(bench.scope.clears, clears);
}

// With no DC level the zero line stays at the vertical position of 12 whatever the gain. Every
// height above that line scales with the gain.
TEST(ScopeControls, GainChangeKeepsTheZeroLineAndScalesEveryDistanceFromIt)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, Probe_point) = 0.0;
    Test_access::trace_vertical(t) = 12.0;

    // Finds the highest drawn Y and measures it from the zero line.
    const auto peak_above_zero_line = [&] {
        double top = bench.scope.steps.front().Y;
        for (const auto& s : bench.scope.steps)
            top = std::max(top, s.Y);
        return top - Test_access::trace_vertical(t);
    };
    t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 2); // 5 V/div
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 12.0);
    const double peak_at_10 = peak_above_zero_line();
    ASSERT_GT(peak_at_10, 0.0);

    t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 0); // 0.2 V/div
    EXPECT_DOUBLE_EQ(bench.scope.steps.front().Y, 12.0);
    // Item 0 (gain 250) against item 2 (gain 10) gives a ratio of 25.
    EXPECT_NEAR(peak_above_zero_line() / peak_at_10, 25.0, 1e-5);
}

// Reading the oscilloscope costs one point. It sets the trace, plot and grid colours to blue,
// white and green, and redraws from the selected point's entries.
TEST(ScopeUpdate, ChargesSetsColoursAndDrawsTheSelectedPoint)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, Probe_point) = 3.0;
    Test_access::table(t).at(AC_row, Probe_point) = 4.5;
    Test_access::table(t).Trace_shape[Probe_point] = 4;
    // Item 1 gives gain 50, which is what the expected trace is built with below.
    t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 1);
    Test_access::trace_vertical(t) = 17.0;
    Test_access::trace_horizontal(t) = 23.0;
    // The colours start on other values so the test can see that the read sets each one.
    bench.scope.trace = Colour::Red;
    bench.scope.plot = Colour::Black;
    bench.scope.grid = Colour::Yellow;
    Test_access::probe_tip(t) = {200, 200}; // an uncharged probe place
    const auto points = Test_access::points(t);

    Test_access::read_oscilloscope(t);

    EXPECT_EQ(Test_access::points(t), points - 1);
    EXPECT_EQ(bench.scope.trace, Colour::Blue);
    EXPECT_EQ(bench.scope.plot, Colour::White);
    EXPECT_EQ(bench.scope.grid, Colour::Green);

    // Builds the expected picture from the same inputs the session should pass to
    // Synthesise_trace. The session's steps must then match it point for point.
    Trace_inputs in;
    in.V_dc = 3.0;
    in.V_ac = 4.5;
    in.shape = 4;
    in.V_reg = Test_access::parameters(t).Regulator_voltage;
    in.g = 50.0;
    in.ac_coupling = false;
    in.P_v = 17.0;
    in.P_h = 23.0;
    const auto expected = Synthesise_trace(in);
    ASSERT_EQ(bench.scope.steps.size(), expected.size());
    ASSERT_EQ(expected.size(), 251u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(bench.scope.steps[i].X, expected[i].X) << i;
        ASSERT_EQ(bench.scope.steps[i].Y, expected[i].Y) << i;
        // Only the first step moves the pen without drawing. Every later step draws a line.
        ASSERT_EQ(bench.scope.steps[i].line, i > 0) << i;
    }
}

// Shapes 0 and 13 are both outside the drawn set. The old picture stays with no clear, yet the
// trace turns blue and the read is still charged.
TEST(ScopeUpdate, UnknownShapeKeepsThePictureButIsStillCharged)
{
    for (int shape : {0, 13}) {
        SCOPED_TRACE(shape);
        Scope_on_capacitor bench;
        auto& t = bench.session;
        const auto picture = bench.scope.steps;
        const int clears = bench.scope.clears;
        Test_access::table(t).Trace_shape[Probe_point] = static_cast<std::int16_t>(shape);
        bench.scope.trace = Colour::Red;
        Test_access::probe_tip(t) = {200, 200};
        const auto points = Test_access::points(t);

        Test_access::read_oscilloscope(t);

        EXPECT_EQ(bench.scope.clears, clears);
        EXPECT_EQ(bench.scope.steps.size(), picture.size());
        EXPECT_EQ(bench.scope.trace, Colour::Blue);
        EXPECT_EQ(Test_access::points(t), points - 1);
    }
}

TEST(ScopeUpdate, WithoutASelectedPointNothingIsDrawnOrCharged)
{
    Scope_on_capacitor bench;
    auto& t = bench.session;
    // Point 0 means no test point is selected, so the read does nothing.
    Test_access::probed_point(t) = 0;
    Test_access::ohmmeter_on(t) = 1;
    const auto points = Test_access::points(t);
    const int clears = bench.scope.clears;
    Test_access::read_oscilloscope(t);
    EXPECT_EQ(bench.scope.clears, clears);
    EXPECT_EQ(Test_access::points(t), points);
}

// Freezing disables the gain control in every exercise. The storage mode message shows only when
// the exercise uses the oscilloscope, and unfreezing re-enables the control and hides the message
// again.
TEST(ScopeStorageMode, ShownOnlyInOscilloscopeExercises)
{
    const struct {
        const char* button;
        bool scope;
    } exercises[] = {{"Fullwave_Trouble_with_Scope", true},
                     {"Fullwave_Practice_with_Scope", true},
                     {"Fullwave_Trouble_with_Voltmeter", false}};
    for (const auto& e : exercises) {
        SCOPED_TRACE(e.button);
        Instrument_bench bench;
        bench.start(e.button);
        auto& t = bench.session;
        // The message is hidden at the start of every exercise, before anything is frozen.
        ASSERT_FALSE(bench.panel.is_visible(Control::Oscilloscope_Storage_Mode_Message));

        Test_access::freeze_oscilloscope(t);
        EXPECT_FALSE(bench.panel.is_enabled(Control::Scope_Vertical_Gain_Radiogroup));
        EXPECT_EQ(bench.panel.is_visible(Control::Oscilloscope_Storage_Mode_Message), e.scope);

        Test_access::unfreeze_oscilloscope(t);
        EXPECT_TRUE(bench.panel.is_enabled(Control::Scope_Vertical_Gain_Radiogroup));
        EXPECT_FALSE(bench.panel.is_visible(Control::Oscilloscope_Storage_Mode_Message));
    }
}

} // namespace
} // namespace velmora
