// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/meter_reading.h"

#include "instruments/number_format.h"

namespace velmora {

const std::string& Meter_reading::take(double value)
{
    text_ = General_format(value, Reading_precision, separator_);
    return text_;
}

std::string Meter_reading::drifted(Random_source& random) const
{
    const double drift = random.Random_real() / 100.0;
    // The stored text is parsed back with the current separator, so changing the separator between
    // take and drifted would misread the reading.
    return General_format(Parse_general(text_, separator_) + drift, Drift_precision, separator_);
}

} // namespace velmora
