// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace velmora {

// Everything one oscilloscope update reads.
struct Trace_inputs {
    double V_dc = 0.0;     // DC entry of the probed point, volts
    double V_ac = 0.0;     // AC entry of the probed point, volts
    int shape = 1;         // waveform number 1..12; anything else draws nothing
    double V_reg = 0.0;    // regulator voltage, for shapes 6 and 7
    double g = 1.0;        // vertical gain: 250, 50, 10 or 1
    bool ac_coupling = false;
    double P_v = 20.0;     // trace vertical position, screen units
    double P_h = 10.0;     // trace horizontal position, screen units
};

// One pen step in scope screen units (x 0..100, y 0..40, origin bottom left).
struct Trace_step {
    double X = 0.0;
    double Y = 0.0;
    bool draw = false; // false: move the pen there; true: draw a line to it
};

// The whole polyline of one update: 251 or 1001 steps, the first a move.
// Empty when the shape is outside 1..12 (the screen then keeps its picture).
std::vector<Trace_step> Synthesise_trace(const Trace_inputs& in);

} // namespace velmora
