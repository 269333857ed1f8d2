// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// How far a meter's shown value can stray from the true one. A reading adds
// n / 1000 for a whole n from 0 to 98 (on the voltmeter's DC setting with
// either sign, otherwise upwards only), and the drift then shows the reading
// plus less than 0.01. So a true value v shows somewhere in [low, high).
constexpr double Largest_reading_error = 0.098;
constexpr double Drift_ceiling = 0.01;

struct Shown_range {
    double low = 0.0;
    double high = 0.0; // never reached
};

// `downwards_too`: the voltmeter on DC, the one setting whose error takes a sign.
constexpr Shown_range Meter_shown_range(double true_value, bool downwards_too)
{
    return { true_value - (downwards_too ? Largest_reading_error : 0.0),
        true_value + Largest_reading_error + Drift_ceiling };
}

// Two true values can be told apart on the meter when nothing it could show
// for one could also be shown for the other.
constexpr bool Meter_tells_apart(double a, double b, bool downwards_too)
{
    const Shown_range ra = Meter_shown_range(a, downwards_too);
    const Shown_range rb = Meter_shown_range(b, downwards_too);
    return ra.high <= rb.low || rb.high <= ra.low;
}

} // namespace velmora
