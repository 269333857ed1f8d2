// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/oscilloscope.h"

namespace velmora {

// With item 2 the gain is 10, so in Synthesise_trace a 5 V DC entry lifts the trace by 5 * 10 / 10
// = 5 screen units.
void Oscilloscope::choose_gain(int item)
{
    static constexpr double gains[] = { 250.0, 50.0, 10.0, 1.0 };
    if (item >= 0 && item <= 3)
        gain_ = gains[item];
}

// The knobs stop the trace a little beyond the screen's edges.
void Oscilloscope::raise_trace()
{
    // From the centre at 20 the trace can rise 30 steps to 50 or fall 40 steps to -20, while the
    // screen itself is 0..40 units tall.
    if (vertical_ < 50)
        vertical_ += 1;
}

void Oscilloscope::lower_trace()
{
    if (vertical_ > -20)
        vertical_ -= 1;
}

void Oscilloscope::move_trace_left()
{
    // Moving left increases horizontal_ because Synthesise_trace subtracts P_h from every sample's
    // X, so a larger value slides the samples leftwards; the range is 0..40.
    if (horizontal_ < 40)
        horizontal_ += 1;
}

void Oscilloscope::move_trace_right()
{
    if (horizontal_ > 0)
        horizontal_ -= 1;
}

std::vector<Trace_step> Oscilloscope::trace(const Signal_table& table, int point, double regulator_volts) const
{
    // A point outside 1..Test_point_count gives the same empty trace that an unknown shape gives.
    if (point < 1 || point > Test_point_count)
        return {};
    return Synthesise_trace(inputs(table, point, regulator_volts));
}

Trace_inputs Oscilloscope::inputs(const Signal_table& table, int point, double regulator_volts) const
{
    Trace_inputs in;
    in.V_dc = table.at(DC_row, point);
    in.V_ac = table.at(AC_row, point);
    // Trace_shape is indexed by the point number itself, not by number - 1.
    in.shape = table.Trace_shape[static_cast<std::size_t>(point)];
    in.V_reg = regulator_volts;
    // The settings are copied at call time, so the trace shows the knobs as they are now.
    in.g = gain_;
    in.ac_coupling = ac_coupling_;
    in.P_v = vertical_;
    in.P_h = horizontal_;
    return in;
}

} // namespace velmora
