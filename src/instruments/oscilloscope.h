// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/signal_table.h"
#include "instruments/trace_synthesis.h"

#include <vector>

namespace velmora {

// The oscilloscope's settings: vertical gain, coupling and where the trace
// sits on the screen, with the limits of its position knobs.
class Oscilloscope {
public:
    // Items of the "Vertical Gain" group, 0..3: 250, 50, 10 and 1 (divisions
    // per volt times ten); other items keep the gain.
    void choose_gain(int item);
    double gain() const { return gain_; }
    void set_ac_coupling(bool ac) { ac_coupling_ = ac; }
    bool ac_coupling() const { return ac_coupling_; }

    void raise_trace();
    void lower_trace();
    void move_trace_left();
    void move_trace_right();
    // Where each exercise starts the trace.
    void centre_vertically() { vertical_ = 20.0; }
    void centre_horizontally() { horizontal_ = 10.0; }
    double vertical_position() const { return vertical_; }
    double horizontal_position() const { return horizontal_; }

    // The polyline of the test point's signal under these settings; empty for
    // a point off the table or a shape the scope does not know.
    std::vector<Trace_step> trace(const Signal_table& table, int point, double regulator_volts) const;
    // What that trace is drawn from.
    Trace_inputs inputs(const Signal_table& table, int point, double regulator_volts) const;

private:
    friend struct Test_access;
    double gain_ = 0.0;
    bool ac_coupling_ = false;
    double vertical_ = 0.0;
    double horizontal_ = 0.0;
};

} // namespace velmora
