// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/signal_table.h"
#include "common/random_source.h"
#include "instruments/meter_reading.h"

#include <optional>
#include <string>

namespace velmora {

// The digital voltmeter: the row it reads (DC volts or AC size), its last
// reading and the drift of its display.
class Voltmeter {
public:
    void set_row(int row) { row_ = row; }
    int row() const { return row_; }

    // A reading of the test point with the meter's error of up to 0.098 V
    // (either sign on DC, upwards on AC). The error is shown, never stored:
    // stored errors would add up and let a point walk away from its true
    // value over repeated readings. Nothing for a point or row off the table.
    std::optional<std::string> read(const Signal_table& table, int point, Random_source& random);

    Meter_reading& reading() { return reading_; }
    const Meter_reading& reading() const { return reading_; }

private:
    friend struct Test_access;
    int row_ = 0;
    Meter_reading reading_;
};

} // namespace velmora
