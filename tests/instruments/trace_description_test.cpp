// SPDX-License-Identifier: GPL-3.0-or-later
// The scope's screen in words, checked against the pixels the screen lights:
// every shape at several volts/div, couplings and positions.
#include "instruments/scope_geometry.h"
#include "instruments/trace_description.h"
#include "instruments/trace_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <string>

namespace velmora {
namespace {

// The rows the screen lights for a trace, as the plot draws it: each line
// clipped to the plot area.
struct Lit {
    bool any = false;
    int top_row = 0;    // pixel rows from the top edge
    int bottom_row = 0;
};

Lit Lit_rows(const std::vector<Trace_step>& steps)
{
    Lit lit;
    double X = 0.0;
    double Y = 0.0;
    for (const Trace_step& s : steps) {
        if (s.draw)
            if (const auto seg = Clip_scope_line(X, Y, s.X, s.Y)) {
                const int high = std::min(seg->from.y, seg->to.y);
                const int low = std::max(seg->from.y, seg->to.y);
                lit.top_row = lit.any ? std::min(lit.top_row, high) : high;
                lit.bottom_row = lit.any ? std::max(lit.bottom_row, low) : low;
                lit.any = true;
            }
        X = s.X;
        Y = s.Y;
    }
    return lit;
}

// Divisions from the centre line of a pixel row.
double Row_divisions(int row)
{
    return ((Scope_plot_height - row) / 2.0 - 20.0) / 5.0;
}

struct Level_heard {
    double volts = 0.0;
    double divisions = 0.0; // above the centre line; negative below
};

// Reads "<which> 12.5 volts, 2.5 divisions above the centre line" (or "...
// volts, on the centre line") out of a description.
std::optional<Level_heard> Heard(const std::string& text, const std::string& which)
{
    const auto number_at = [&text](std::size_t& at) -> std::optional<double> {
        const char* begin = text.c_str() + at;
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        if (end == begin)
            return std::nullopt;
        at += static_cast<std::size_t>(end - begin);
        return value;
    };
    const auto takes = [&text](std::size_t& at, std::string_view words) {
        if (text.compare(at, words.size(), words) != 0)
            return false;
        at += words.size();
        return true;
    };
    for (std::size_t from = text.find(which + " "); from != std::string::npos; from = text.find(which + " ", from + 1)) {
        std::size_t at = from + which.size() + 1;
        const std::optional<double> volts = number_at(at);
        if (!volts || !takes(at, " volts, "))
            continue;
        Level_heard h;
        h.volts = *volts;
        if (takes(at, "on the centre line"))
            return h;
        const std::optional<double> divisions = number_at(at);
        if (!divisions || !takes(at, " divisions "))
            continue;
        if (takes(at, "above the centre line"))
            h.divisions = *divisions;
        else if (takes(at, "below the centre line"))
            h.divisions = -*divisions;
        else
            continue;
        return h;
    }
    return std::nullopt;
}

struct Shape_case {
    int shape;
    const char* words; // as the lesson says it
    int hertz;
};
const Shape_case Shapes[] = {
    { 1, "Sine", 60 }, { 2, "Full-wave pulses", 120 }, { 3, "Half-wave pulses", 60 },
    { 4, "Ripple once a cycle", 60 }, { 5, "Ripple twice a cycle", 120 },
    { 6, "Output dropping out twice a cycle", 120 }, { 7, "Output dropping out once a cycle", 60 },
    { 8, "Sine with flattened peaks", 60 }, { 9, "Sine with flattened tops", 60 },
    { 10, "One flat-topped pulse a cycle", 60 }, { 11, "Sine with flattened bottoms", 60 },
    { 12, "One flat-bottomed dip a cycle", 60 },
};

struct Setting {
    double g;
    bool ac;
    double P_v;
    double P_h;
};
const Setting Settings[] = {
    { 50, false, 20, 10 }, { 10, false, 20, 10 }, { 1, false, 20, 10 }, { 250, false, 20, 10 },
    { 10, true, 20, 10 }, { 50, true, 5, 0 }, { 10, false, 45, 10 }, { 10, false, -15, 10 },
    { 50, false, 0, 35 }, { 1, true, 30, 10 },
};

TEST(Trace_description, says_the_shape_and_where_the_lit_pixels_are_at_every_setting)
{
    for (const Shape_case& shape : Shapes)
        for (const Setting& setting : Settings) {
            Trace_inputs in;
            in.shape = shape.shape;
            in.V_dc = 8.5;
            in.V_ac = 3.2;
            in.V_reg = 5.0;
            in.g = setting.g;
            in.ac_coupling = setting.ac;
            in.P_v = setting.P_v;
            in.P_h = setting.P_h;
            const auto steps = Synthesise_trace(in);
            const std::string said = Describe_trace(in, steps, ".");
            SCOPED_TRACE(said);
            const Lit lit = Lit_rows(steps);
            const Trace_extent e = Measure_trace(steps);

            if (!e.flat) {
                EXPECT_EQ(said.rfind(shape.words, 0), 0u);
                EXPECT_NE(said.find(" " + std::to_string(shape.hertz) + " hertz."), std::string::npos);
            }
            const bool above = said.find("Above the screen") != std::string::npos;
            const bool below = said.find("Below the screen") != std::string::npos;
            // Off the screen: not one pixel lit, and the other way round.
            EXPECT_EQ(above || below, !lit.any);
            if (!lit.any)
                continue;
            const auto top = Heard(said, e.flat ? "at" : "top");
            ASSERT_TRUE(top.has_value());
            // A cut edge is heard beyond the screen, the lit pixels stop at it.
            const bool top_cut = said.find("top is cut off") != std::string::npos
                || said.find("Taller than the screen") != std::string::npos;
            const bool bottom_cut = said.find("bottom is cut off") != std::string::npos
                || said.find("Taller than the screen") != std::string::npos;
            if (top_cut) {
                EXPECT_EQ(lit.top_row, 0);
                EXPECT_GE(top->divisions, 4.0);
            } else {
                // A pixel row is a tenth of a division; the words round to a tenth.
                EXPECT_NEAR(top->divisions, Row_divisions(lit.top_row), 0.16);
            }
            if (!e.flat) {
                const auto bottom = Heard(said, "bottom");
                ASSERT_TRUE(bottom.has_value());
                if (bottom_cut) {
                    EXPECT_EQ(lit.bottom_row, Scope_plot_height);
                    EXPECT_LE(bottom->divisions, -4.0);
                } else {
                    EXPECT_NEAR(bottom->divisions, Row_divisions(lit.bottom_row), 0.16);
                }
                // Volts and divisions tell the same height at this volts/div.
                EXPECT_NEAR((top->volts - bottom->volts) * setting.g / 50.0, top->divisions - bottom->divisions, 0.2);
            }
            // Moved far left, the trace stops short of the right edge and says so.
            EXPECT_EQ(said.find("before the right edge") != std::string::npos, setting.P_h > 25);
        }
}

TEST(Trace_description, a_dc_coupled_sine_is_heard_with_its_peak_volts)
{
    Trace_inputs in;
    in.shape = 1;
    in.V_dc = 0.0;
    in.V_ac = 10.0; // rms: the peak is 14.14 volts
    in.g = 10;      // 5 volts per division
    const std::string said = Describe_trace(in, Synthesise_trace(in), ".");
    const auto top = Heard(said, "top");
    const auto bottom = Heard(said, "bottom");
    ASSERT_TRUE(top && bottom) << said;
    EXPECT_NEAR(top->volts, 14.14, 0.02) << said;
    EXPECT_NEAR(bottom->volts, -14.14, 0.02) << said;
    EXPECT_NEAR(top->divisions, 2.8, 0.051) << said;
}

TEST(Trace_description, a_sine_of_no_size_is_a_flat_line_at_its_level_without_a_frequency)
{
    Trace_inputs in;
    in.shape = 1;
    in.V_dc = 12.0;
    in.V_ac = 0.0;
    in.g = 50; // 1 volt per division: 12 volts is above the screen
    EXPECT_EQ(Describe_trace(in, Synthesise_trace(in), "."),
        "Flat line at 12 volts, 12 divisions above the centre line. Above the screen: choose more volts per "
        "division or move the trace down.");
    in.g = 10;
    in.P_v = 10;
    EXPECT_EQ(Describe_trace(in, Synthesise_trace(in), ","), "Flat line at 12 volts, 0,4 divisions above the centre line.");
    in.shape = 0;
    EXPECT_EQ(Describe_trace(in, Synthesise_trace(in), "."), "No trace.");
}

} // namespace
} // namespace velmora
