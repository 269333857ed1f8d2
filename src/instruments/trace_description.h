// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "instruments/trace_synthesis.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The scope screen's graticule in screen units: eight divisions of 5 units
// up, the centre line at 20; ten divisions of 10 units across.
constexpr double Scope_division_height = 5.0;
constexpr double Scope_centre_line = 20.0;
constexpr double Scope_screen_top = 40.0;
constexpr double Scope_screen_right = 100.0;

// A shape's name in the lesson's words: "full-wave pulses", "sine with
// flattened tops"; "flat line" for a sine of no size. Empty outside 1..12.
std::string Trace_shape_words(int shape, bool flat);

// How often a shape repeats, in hertz; 0 for a flat line.
int Trace_frequency(int shape, bool flat);

// What the scope screen shows, measured from the samples drawn.
struct Trace_extent {
    double top = 0.0;    // highest sample, screen units
    double bottom = 0.0; // lowest sample
    double last_X = 0.0; // where the trace ends across the screen
    bool flat = false;   // top and bottom on the same pixel row
};
Trace_extent Measure_trace(const std::vector<Trace_step>& steps);

// The screen in words, for a student who cannot see it: the shape, its top
// and bottom in volts and in divisions from the centre line, its frequency,
// and what to do when it is off the screen. `steps` is the trace drawn
// under `in`; nothing drawn reads "no trace".
std::string Describe_trace(
    const Trace_inputs& in, const std::vector<Trace_step>& steps, std::string_view decimal_separator);

} // namespace velmora
