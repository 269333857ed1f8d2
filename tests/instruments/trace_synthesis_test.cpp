// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/trace_synthesis.h"
#include "instruments/scope_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velmora {
namespace {

// A probed point and scope settings used by the per-shape tests: a DC entry
// that shows on DC coupling, 5 V per division, trace in its start position.
constexpr double Pv = 20.0;
// The trace's first sample sits at X = -Ph, as the grid test checks, so 10 here starts it 10 units
// left of the screen.
constexpr double Ph = 10.0;
constexpr double Vdc = 12.0;
constexpr double Vac = 10.0;
constexpr double Vreg = 5.0;
constexpr double Gain = 10.0;
constexpr double Exact = 1e-9; // far below what float rounding of A or t moves a sample

// Fills every input field, so each per-shape test varies only the shape and the coupling.
Trace_inputs Inputs(int shape, bool ac) {
    Trace_inputs in;
    in.V_dc = Vdc;
    in.V_ac = Vac;
    in.shape = shape;
    in.V_reg = Vreg;
    in.g = Gain;
    in.ac_coupling = ac;
    in.P_v = Pv;
    in.P_h = Ph;
    return in;
}

// The scope keeps each sample's time and the amplitude in single precision;
// the arithmetic on them is double, so tests hold A as a double rounded once.
float T(int i) { return static_cast<float>(0.08725 * i); }
// Shapes 10 and 12 sample four times as often as the others, so the i-th fine sample falls at a
// quarter of T(i).
float T_fine(int i) { return static_cast<float>(0.08725 * i / 4); }
// At 1.07 rad per unit and 0.08725 units per sample, one sample advances about 0.0934 rad. Sample
// 17 (about 1.59 rad) is near the positive peak, and sample 50 (about 4.67 rad) is on the negative
// half. A full cycle takes about 67.3 samples.
double Sine(double A, float t) { return A * std::sin(1.07 * static_cast<double>(t)); }
// Each shape divides Vac * Gain by its own constant. For shape one, 10 * 10 / 7.072 gives about
// 14.14. The float cast matches the single-precision amplitude the synthesiser keeps.
float Amplitude(double divisor) { return static_cast<float>(Vac * Gain / divisor); }

struct Extremes {
    double min;
    double max;
};

// Dereferences the minmax results, so the trace must not be empty.
Extremes Y_extremes(const std::vector<Trace_step>& trace) {
    const auto [lo, hi] =
        std::minmax_element(trace.begin(), trace.end(), [](const Trace_step& a, const Trace_step& b) { return a.Y < b.Y; });
    return {lo->Y, hi->Y};
}

const char* Coupling(bool ac) { return ac ? "AC coupling" : "DC coupling"; }

// Every shape number outside 1..12 yields an empty step list, including negative and zero.
TEST(TraceSynthesis, ShapesOutsideOneToTwelveDrawNothing) {
    for (int shape : {0, 13, -1, 100}) {
        Trace_inputs in = Inputs(shape, false);
        EXPECT_TRUE(Synthesise_trace(in).empty()) << "shape " << shape;
    }
}

// Shapes 10 and 12 use 1001 samples 0.125 apart, and the rest use 251 samples 0.5 apart. Either
// way the span is 125 units starting at -Ph. Shape 12 opens with three moves (draw false); every
// other shape opens with one.
TEST(TraceSynthesis, EveryShapeIsOnePolylineOnItsSampleGrid) {
    struct Grid {
        int shape;
        std::size_t samples;
        double x_step;
        int leading_moves;
    };
    std::vector<Grid> grids;
    for (int shape = 1; shape <= 12; ++shape) {
        const bool fine = shape == 10 || shape == 12;
        grids.push_back({shape, fine ? 1001u : 251u, fine ? 0.125 : 0.5, shape == 12 ? 3 : 1});
    }
    for (const Grid& g : grids) {
        for (bool ac : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << g.shape << ", " << Coupling(ac));
            const auto trace = Synthesise_trace(Inputs(g.shape, ac));
            ASSERT_EQ(trace.size(), g.samples);
            for (std::size_t i = 0; i < trace.size(); ++i) {
                // ASSERT stops at the first bad sample, so a shifted grid reports once, not
                // hundreds of times.
                ASSERT_DOUBLE_EQ(trace[i].X, static_cast<double>(i) * g.x_step - Ph) << "sample " << i;
                ASSERT_EQ(trace[i].draw, static_cast<int>(i) >= g.leading_moves) << "sample " << i;
            }
            // Both grids span the same 125 units.
            EXPECT_DOUBLE_EQ(trace.front().X, -10.0);
            EXPECT_DOUBLE_EQ(trace.back().X, 115.0);
        }
    }
}

// On DC coupling the DC entry raises the sine by Vdc * Gain / 10, which here is 12 * 10 / 10 = 12
// units, so sample 0 sits at Y = 32. On AC coupling the raise is zero. The peak checks allow 0.2%
// because no sample lands exactly on a crest.
TEST(TraceSynthesis, ShapeOneIsASineRidingOnTheDcLevel) {
    const double A = Amplitude(7.072);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double D = ac ? 0.0 : Vdc * Gain / 10;
        const auto trace = Synthesise_trace(Inputs(1, ac));
        EXPECT_NEAR(trace[0].Y, Pv + D, Exact);
        EXPECT_NEAR(trace[1].Y, Sine(A, T(1)) + Pv + D, Exact);
        EXPECT_NEAR(trace[5].Y, Sine(A, T(5)) + Pv + D, Exact);
        EXPECT_NEAR(trace[50].Y, Sine(A, T(50)) + Pv + D, Exact);
        const Extremes e = Y_extremes(trace);
        EXPECT_LE(e.max, Pv + D + A);
        EXPECT_GE(e.max, Pv + D + 0.998 * A);
        EXPECT_GE(e.min, Pv + D - A);
        EXPECT_LE(e.min, Pv + D - 0.998 * A);
    }
}

// Here the DC entry never shows. AC coupling instead lowers the whole trace by 0.6 A, and the
// minimum stays exactly on the shifted baseline.
TEST(TraceSynthesis, ShapeTwoIsAFullWaveRectifiedSine) {
    const double A = Amplitude(3.536);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.6 * A : 0.0; // the DC entry never shows
        const auto trace = Synthesise_trace(Inputs(2, ac));
        EXPECT_NEAR(trace[0].Y, Pv + S, Exact);
        EXPECT_NEAR(trace[5].Y, Sine(A, T(5)) + Pv + S, Exact);
        EXPECT_NEAR(trace[50].Y, -Sine(A, T(50)) + Pv + S, Exact); // negative half folded up
        const Extremes e = Y_extremes(trace);
        EXPECT_NEAR(e.min, Pv + S, Exact);
        EXPECT_LE(e.max, Pv + S + A);
        EXPECT_GE(e.max, Pv + S + 0.998 * A);
    }
}

// The positive half follows the sine; sample 17 is near the crest. Sample 50, in the negative
// half, sits on the baseline. AC coupling lowers everything by 0.3 A.
TEST(TraceSynthesis, ShapeThreeIsAHalfWaveRectifiedSine) {
    const double A = Amplitude(3.64208);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.3 * A : 0.0;
        const auto trace = Synthesise_trace(Inputs(3, ac));
        EXPECT_NEAR(trace[0].Y, Pv + S, Exact);
        EXPECT_NEAR(trace[17].Y, Sine(A, T(17)) + Pv + S, Exact);
        EXPECT_NEAR(trace[50].Y, Pv + S, Exact); // negative half cut off
        const Extremes e = Y_extremes(trace);
        EXPECT_NEAR(e.min, Pv + S, Exact);
        EXPECT_LE(e.max, Pv + S + A);
        EXPECT_GE(e.max, Pv + S + 0.998 * A);
    }
}

struct Step_counts {
    int falls = 0;
    int rises = 0;
    int holds = 0;
    int others = 0;
};

// Sorts the sample-to-sample steps of samples first..last by size.
Step_counts Count_steps(const std::vector<Trace_step>& trace, int first, int last, double fall, double rise) {
    // Compares each sample with the one before it, so first must be at least 1. A step counts as a
    // fall of size fall, a rise of size rise, or a hold, each within Exact; anything else counts
    // as other.
    Step_counts n;
    for (int i = first; i <= last; ++i) {
        const double step = trace[i].Y - trace[i - 1].Y;
        if (std::abs(step + fall) < Exact) ++n.falls;
        else if (std::abs(step - rise) < Exact) ++n.rises;
        else if (std::abs(step) < Exact) ++n.holds;
        else ++n.others;
    }
    return n;
}

// Uses exact equality, so it finds only samples that hit Y exactly, such as the DC top that the
// ripple shapes return to.
std::vector<int> Samples_at(const std::vector<Trace_step>& trace, double Y) {
    std::vector<int> at;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].Y == Y) at.push_back(static_cast<int>(i));
    return at;
}

// The ripple never goes above the DC level. Each later 67-sample cycle falls 58 times by A / 59,
// holds, rises 6 times by A / 7, holds, then returns to the top at samples 66, 133 and 200. The
// lowest point, 58 falls down, is at sample 124 = 67 + 57.
TEST(TraceSynthesis, ShapeFourRipplesOncePerLineCycleWithAPeriodOf67Samples) {
    const double A = Amplitude(7.072);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double D = ac ? 0.0 : Vdc * Gain / 10;
        const double top = Pv + D;
        const auto trace = Synthesise_trace(Inputs(4, ac));

        // The first sample already steps down, by A / 64.
        EXPECT_NEAR(trace[0].Y, top - A / 64, Exact);
        EXPECT_NEAR(trace[1].Y, top - A / 64 - A / 59, Exact);

        // First cycle: 57 falls, a hold, 6 rises, a hold, then back to the top.
        const Step_counts first = Count_steps(trace, 1, 65, A / 59.0, A / 7.0);
        EXPECT_EQ(first.falls, 57);
        EXPECT_EQ(first.rises, 6);
        EXPECT_EQ(first.holds, 2);
        EXPECT_EQ(first.others, 0);
        // Later cycles start from the top and fall once more.
        const Step_counts second = Count_steps(trace, 67, 132, A / 59.0, A / 7.0);
        EXPECT_EQ(second.falls, 58);
        EXPECT_EQ(second.rises, 6);
        EXPECT_EQ(second.holds, 2);
        EXPECT_EQ(second.others, 0);
        EXPECT_NEAR(trace[124].Y, top - 58 * (A / 59.0), Exact);

        EXPECT_EQ(Samples_at(trace, top), (std::vector<int>{66, 133, 200}));
        // From sample 67 onward the trace repeats with a 67-sample period up to the last sample,
        // 250.
        for (int k = 0; 134 + k <= 250; ++k) ASSERT_EQ(trace[67 + k].Y, trace[134 + k].Y) << "k " << k;

        const Extremes e = Y_extremes(trace);
        EXPECT_EQ(e.max, top); // never above the DC level
        EXPECT_NEAR(e.min, top - 58 * (A / 59.0), Exact);
    }
}

// This is the same pattern with a 34-sample period: falls of A / 30 and 2 rises of A / 3 per
// cycle. The top recurs every 34 samples from sample 33, and the lowest point is 29 falls down.
TEST(TraceSynthesis, ShapeFiveRipplesTwicePerLineCycleWithAPeriodOf34Samples) {
    const double A = Amplitude(7.072);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double D = ac ? 0.0 : Vdc * Gain / 10;
        const double top = Pv + D;
        const auto trace = Synthesise_trace(Inputs(5, ac));

        EXPECT_NEAR(trace[0].Y, top - A / 64, Exact);
        EXPECT_NEAR(trace[1].Y, top - A / 64 - A / 30, Exact);

        const Step_counts first = Count_steps(trace, 1, 32, A / 30.0, A / 3.0);
        EXPECT_EQ(first.falls, 28);
        EXPECT_EQ(first.rises, 2);
        EXPECT_EQ(first.holds, 2);
        EXPECT_EQ(first.others, 0);
        const Step_counts second = Count_steps(trace, 34, 66, A / 30.0, A / 3.0);
        EXPECT_EQ(second.falls, 29);
        EXPECT_EQ(second.rises, 2);
        EXPECT_EQ(second.holds, 2);
        EXPECT_EQ(second.others, 0);
        EXPECT_NEAR(trace[62].Y, top - 29 * (A / 30.0), Exact);

        EXPECT_EQ(Samples_at(trace, top), (std::vector<int>{33, 67, 101, 135, 169, 203, 237}));
        for (int k = 0; 68 + k <= 250; ++k) ASSERT_EQ(trace[34 + k].Y, trace[68 + k].Y) << "k " << k;

        const Extremes e = Y_extremes(trace);
        EXPECT_EQ(e.max, top);
        EXPECT_NEAR(e.min, top - 29 * (A / 30.0), Exact);
    }
}

// The trace takes only two levels. It sits at Pv + S and jumps Vreg * g / 10 above it while the
// sine of peak 1.414 * Vreg is beyond Vreg. Shape 6 is high on both halves (sample 50 is the
// negative peak); shape 7 is high only on the positive half. On AC, S is the factor times Vreg * g
// / 10. The gain of 250 shows that g moves the pulse height but not the sample where it switches.
TEST(TraceSynthesis, ShapesSixAndSevenArePulsesOfTheRegulatorVoltage) {
    // Threshold and pulse height come from the regulator voltage; the gain
    // scales the pulse only, never where it starts.
    const double A = static_cast<float>(1.414 * Vreg);
    struct Pulse_case {
        int shape;
        double ac_shift_factor;
        bool high_at_50; // the negative peak
    };
    const Pulse_case cases[] = {{6, -0.5, true}, {7, -0.333, false}};
    for (const Pulse_case& c : cases) {
        for (double g : {Gain, 250.0}) {
            for (bool ac : {false, true}) {
                SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", gain " << g << ", " << Coupling(ac));
                Trace_inputs in = Inputs(c.shape, ac);
                in.g = g;
                const double S = ac ? c.ac_shift_factor * Vreg * g / 10 : 0.0;
                const double low = Pv + S;
                const double high = Vreg * g / 10 + Pv + S;
                const auto trace = Synthesise_trace(in);

                // These guard the test's own choice of samples 8 and 9, so a change in the time
                // step fails here rather than as a confusing level mismatch.
                ASSERT_GT(Sine(A, T(9)), Vreg); // sample 9 lies just past the threshold,
                ASSERT_LT(Sine(A, T(8)), Vreg); // sample 8 just before it
                EXPECT_NEAR(trace[0].Y, low, Exact);
                EXPECT_NEAR(trace[8].Y, low, Exact);
                EXPECT_NEAR(trace[9].Y, high, Exact);
                EXPECT_NEAR(trace[17].Y, high, Exact);
                EXPECT_NEAR(trace[34].Y, low, Exact);
                EXPECT_NEAR(trace[50].Y, c.high_at_50 ? high : low, Exact);
                // Every sample must be one of the two levels. This catches any slope or third
                // level between them.
                for (const Trace_step& step : trace)
                    ASSERT_TRUE(std::abs(step.Y - low) < Exact || std::abs(step.Y - high) < Exact) << step.Y;
            }
        }
    }
}

// The sine is lifted by A / 1.414 and is followed only while it is below A / 1.414 in size. Once
// it reaches that, the level holds, as from sample 8 through the peak at 17. AC coupling lowers
// everything by 0.75 A. The extremes therefore sit just inside Pv + S and Pv + S + 2 * rise.
TEST(TraceSynthesis, ShapeEightFollowsTheSineOnlyNearItsZeroCrossings) {
    const double A = Amplitude(6.3648);
    const double rise = A / 1.414;
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.75 * A : 0.0;
        const auto trace = Synthesise_trace(Inputs(8, ac));
        EXPECT_NEAR(trace[0].Y, Pv + rise + S, Exact);
        EXPECT_NEAR(trace[5].Y, Sine(A, T(5)) + Pv + rise + S, Exact);
        // Sample 8 is the last below A / 1.414 before the peak; the level holds from there.
        EXPECT_NEAR(trace[8].Y, Sine(A, T(8)) + Pv + rise + S, Exact);
        EXPECT_NEAR(trace[9].Y, trace[8].Y, Exact);
        EXPECT_NEAR(trace[17].Y, trace[8].Y, Exact);
        const Extremes e = Y_extremes(trace);
        EXPECT_GT(e.min, Pv + S);
        EXPECT_LT(e.min, Pv + S + 0.07 * A);
        EXPECT_LT(e.max, Pv + S + 2 * rise);
        EXPECT_GT(e.max, Pv + S + 2 * rise - 0.07 * A);
    }
}

TEST(TraceSynthesis, ShapeNineFollowsTheSineExceptNearItsPositivePeaks) {
    const double A = Amplitude(5.4808);
    const auto dc = Synthesise_trace(Inputs(9, false));
    const auto ac = Synthesise_trace(Inputs(9, true));
    ASSERT_EQ(dc.size(), ac.size());
    for (std::size_t i = 0; i < dc.size(); ++i) ASSERT_EQ(dc[i].Y, ac[i].Y) << "coupling changed sample " << i;

    EXPECT_NEAR(dc[0].Y, Pv + A / 6.0, Exact);
    EXPECT_NEAR(dc[50].Y, Sine(A, T(50)) + Pv + A / 6.0, Exact);
    EXPECT_NEAR(dc[17].Y, Sine(A, T(8)) + Pv + A / 6.0, Exact); // held since sample 8
    const Extremes e = Y_extremes(dc);
    EXPECT_GE(e.min, Pv - A + A / 6.0);
    EXPECT_LE(e.min, Pv - 0.998 * A + A / 6.0);
    EXPECT_LT(e.max, Pv + A / 1.414 + A / 6.0);
}

// This uses the fine grid. Samples 0 to 10 sit on the baseline. From sample 11 the sine is
// followed, offset by A / 1.414 - A, until it holds again by sample 33. The extremes lie just
// inside the edges at A / 4 and A / 1.414 of the peak after that offset.
TEST(TraceSynthesis, ShapeTenHoldsExceptBetweenAQuarterAndA1414thOfThePeak) {
    const double A = Amplitude(1.44976);
    const double low_edge = A / 4.0 + A / 1.414 - A;
    const double high_edge = A / 1.414 + A / 1.414 - A;
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.15 * A : 0.0;
        const auto trace = Synthesise_trace(Inputs(10, ac));
        for (int i = 0; i <= 10; ++i) EXPECT_NEAR(trace[i].Y, Pv + S, Exact) << "sample " << i;
        EXPECT_NEAR(trace[11].Y, Sine(A, T_fine(11)) + Pv + A / 1.414 - A + S, Exact);
        EXPECT_NEAR(trace[20].Y, Sine(A, T_fine(20)) + Pv + A / 1.414 - A + S, Exact);
        EXPECT_NEAR(trace[33].Y, Sine(A, T_fine(33)) + Pv + A / 1.414 - A + S, Exact);
        EXPECT_NEAR(trace[40].Y, trace[33].Y, Exact);
        const Extremes e = Y_extremes(trace);
        EXPECT_GT(e.min, Pv + S + low_edge);
        EXPECT_LT(e.min, Pv + S + low_edge + 0.03 * A);
        EXPECT_LE(e.max, Pv + S + high_edge);
        EXPECT_GT(e.max, Pv + S + high_edge - 0.03 * A);
    }
}

// The sine is lifted by 0.666 A and is followed on the way down until sample 42. It then holds
// through the negative peak at sample 50, so the minimum lies between 0.64 A and 0.72 A below the
// lift.
TEST(TraceSynthesis, ShapeElevenHoldsNearTheNegativePeaks) {
    const double A = Amplitude(5.76368);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.75 * A : 0.0;
        const double lift = 0.666 * A;
        const auto trace = Synthesise_trace(Inputs(11, ac));
        EXPECT_NEAR(trace[0].Y, Pv + lift + S, Exact);
        EXPECT_NEAR(trace[17].Y, Sine(A, T(17)) + Pv + lift + S, Exact);
        // Sample 42 is the last followed on the way down to the negative peak.
        EXPECT_NEAR(trace[42].Y, Sine(A, T(42)) + Pv + lift + S, Exact);
        EXPECT_NEAR(trace[43].Y, trace[42].Y, Exact);
        EXPECT_NEAR(trace[50].Y, trace[42].Y, Exact);
        const Extremes e = Y_extremes(trace);
        EXPECT_LE(e.max, Pv + lift + A + S);
        EXPECT_GE(e.max, Pv + lift + 0.998 * A + S);
        EXPECT_GT(e.min, Pv + lift - 0.72 * A + S);
        EXPECT_LT(e.min, Pv + lift - 0.64 * A + S);
    }
}

// The three leading moves follow the sine plus A / 2.828 without drawing. From sample 3 the level
// holds at sample 2's value while the sine is small. Later samples follow the sine advanced by
// 3.14 rad and offset by A / 1.414. The minimum ends near Pv + S.
TEST(TraceSynthesis, ShapeTwelveStartsWithThreeMovesThenFollowsTheShiftedSine) {
    const double A = Amplitude(1.80336);
    for (bool ac : {false, true}) {
        SCOPED_TRACE(Coupling(ac));
        const double S = ac ? -0.165 * A : 0.0;
        const auto trace = Synthesise_trace(Inputs(12, ac));
        for (int i = 0; i <= 2; ++i) {
            EXPECT_NEAR(trace[i].Y, Sine(A, T_fine(i)) + Pv + A / 2.828 + S, Exact) << "sample " << i;
            EXPECT_FALSE(trace[i].draw) << "sample " << i;
        }
        // The first line runs from sample 2 to sample 3, level while the sine is small.
        EXPECT_TRUE(trace[3].draw);
        for (int i = 3; i <= 10; ++i) EXPECT_NEAR(trace[i].Y, trace[2].Y, Exact) << "sample " << i;
        // Half a turn of 3.14 rather than pi shows in the followed stretch.
        const double shifted = A * std::sin(1.07 * static_cast<double>(T_fine(20)) + 3.14);
        EXPECT_NEAR(trace[20].Y, shifted + Pv + A / 1.414 + S, Exact);
        const Extremes e = Y_extremes(trace);
        EXPECT_NEAR(e.min, Pv + S, 0.02 * A);
        EXPECT_LT(e.max, Pv + S + A / 1.414 - A / 4.0 + 0.01 * A);
        EXPECT_GT(e.max, Pv + S + A / 1.414 - A / 4.0 - 0.03 * A);
    }
}

// Mirrors how the plot lights a trace. Each drawn sample draws a line from the sample before it,
// clipped to the plot. Moves, and lines wholly outside the plot, add nothing.
std::vector<Scope_segment> Drawn_pixels(const std::vector<Trace_step>& trace) {
    std::vector<Scope_segment> drawn;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        if (!trace[i].draw) continue;
        if (auto seg = Clip_scope_line(trace[i - 1].X, trace[i - 1].Y, trace[i].X, trace[i].Y)) drawn.push_back(*seg);
    }
    return drawn;
}

// With no entries the trace is flat at Y = 20, the middle of the 40-unit height. Starting at X =
// -10 in 0.5 steps, samples -10 to -0.5 are left of the screen, which makes 20. The drawn pixels
// run the full width along row 40.
TEST(TraceSynthesis, GroundPointAtExerciseStartIsTheMiddleGridLine) {
    Trace_inputs in; // exercise start: 50 V per division, DC coupling
    in.shape = 1;
    in.V_dc = 0;
    in.V_ac = 0;
    in.g = 1;
    in.P_v = 20;
    in.P_h = 10;
    const auto trace = Synthesise_trace(in);
    for (const Trace_step& step : trace) ASSERT_EQ(step.Y, 20.0);
    EXPECT_EQ(trace.front().X, -10.0);
    EXPECT_EQ(trace.back().X, 115.0);
    const auto left_of_screen = std::count_if(trace.begin(), trace.end(), [](const Trace_step& s) { return s.X < 0; });
    EXPECT_EQ(left_of_screen, 20);

    const auto drawn = Drawn_pixels(trace);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().from, (Scope_pixel{0, 40}));
    EXPECT_EQ(drawn.back().to, (Scope_pixel{200, 40}));
}

// A 120 V rms entry gives a peak of 120 / 7.072, about 16.97 units. At g = 1 it stays within 0 to
// 40. At g = 250 it is far taller, so the clipped lines must reach both row 0 and row 80, and no
// end may leave the plot.
TEST(TraceSynthesis, MainsSineFitsAtFiftyVoltsPerDivisionAndIsCutAtPointTwo) {
    Trace_inputs in;
    in.shape = 1;
    in.V_ac = 120;
    in.g = 1;
    const double A = static_cast<float>(120 / 7.072);
    EXPECT_NEAR(A, 16.97, 0.01);

    const Extremes fits = Y_extremes(Synthesise_trace(in));
    EXPECT_LE(fits.max, 20 + A);
    EXPECT_GT(fits.max, 20 + 0.998 * A);
    EXPECT_GE(fits.min, 0.0);
    EXPECT_LE(fits.max, 40.0);

    in.g = 250;
    const auto drawn = Drawn_pixels(Synthesise_trace(in));
    bool touches_top = false;
    bool touches_bottom = false;
    for (const Scope_segment& seg : drawn) {
        for (const Scope_pixel& p : {seg.from, seg.to}) {
            ASSERT_TRUE(p.x >= 0 && p.x <= 200 && p.y >= 0 && p.y <= 80);
            touches_top = touches_top || p.y == 0;
            touches_bottom = touches_bottom || p.y == 80;
        }
    }
    EXPECT_TRUE(touches_top);
    EXPECT_TRUE(touches_bottom);
}

// On DC coupling the raise is V_dc * g / 10. For example, 0.1 * 250 / 10 = 2.5 and -300 * 1 / 10 =
// -30. On AC coupling V_dc has no effect.
TEST(TraceSynthesis, CouplingDecidesWhetherTheDcEntryRaisesShapeOne) {
    struct Case {
        double V_dc;
        double g;
        double raise_on_dc;
    };
    const Case cases[] = {{0.0, 10, 0.0}, {12.0, 10, 12.0}, {0.1, 250, 2.5}, {-300.0, 1, -30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V_dc " << c.V_dc << ", gain " << c.g);
        Trace_inputs in = Inputs(1, true);
        in.V_dc = c.V_dc;
        in.g = c.g;
        const double A = static_cast<float>(Vac * c.g / 7.072);
        const auto on_ac = Synthesise_trace(in);
        EXPECT_NEAR(on_ac[0].Y, Pv, Exact);
        EXPECT_NEAR(on_ac[17].Y, Sine(A, T(17)) + Pv, Exact);
        in.ac_coupling = false;
        const auto on_dc = Synthesise_trace(in);
        EXPECT_NEAR(on_dc[0].Y, Pv + c.raise_on_dc, Exact);
        EXPECT_NEAR(on_dc[17].Y, Sine(A, T(17)) + Pv + c.raise_on_dc, Exact);
    }
}

// The first sample sits at X = -P_h and the last 125 units later, on both the coarse grid (shape
// 1) and the fine grids (shapes 10 and 12).
TEST(TraceSynthesis, HorizontalPositionShiftsWhereTheTraceStartsAndEnds) {
    struct Case {
        int shape;
        double P_h;
        double first_X;
        double last_X;
    };
    const Case cases[] = {{1, 40, -40, 85}, {12, 40, -40, 85}, {1, 0, 0, 125}, {10, 0, 0, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", P_h " << c.P_h);
        Trace_inputs in = Inputs(c.shape, false);
        in.P_h = c.P_h;
        const auto trace = Synthesise_trace(in);
        EXPECT_EQ(trace.front().X, c.first_X);
        EXPECT_EQ(trace.back().X, c.last_X);
    }
}

// With V_ac at zero, every shape except the regulator pulses is a flat line. Only shapes 1, 4 and
// 5 on DC coupling ride at Pv + Vdc * Gain / 10 = 32; all others sit at Pv = 20.
TEST(TraceSynthesis, NoAcEntryGivesAFlatLineForAllButTheRegulatorPulses) {
    for (int shape = 1; shape <= 12; ++shape) {
        for (bool ac : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", " << Coupling(ac));
            Trace_inputs in = Inputs(shape, ac);
            in.V_ac = 0;
            const auto trace = Synthesise_trace(in);
            const Extremes e = Y_extremes(trace);
            if (shape == 6 || shape == 7) {
                EXPECT_GT(e.max - e.min, 1.0); // driven by the regulator voltage, not the AC entry
                continue;
            }
            const bool rides_on_dc = (shape == 1 || shape == 4 || shape == 5) && !ac;
            const double level = rides_on_dc ? Pv + Vdc * Gain / 10 : Pv;
            EXPECT_EQ(e.min, level);
            EXPECT_EQ(e.max, level);
        }
    }
}

} // namespace
} // namespace velmora
