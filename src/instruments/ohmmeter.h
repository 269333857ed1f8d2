// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/parameters.h"
#include "common/random_source.h"
#include "instruments/meter_reading.h"

#include <optional>
#include <string>

namespace velmora {

// The parts the ohmmeter can take, by the numbers the readings use.
enum Ohmmeter_part : int {
    Primary_winding = 3,
    Secondary_winding = 4,
    First_diode = 8, // diodes 1..4 are 8..11
    Bleeder_resistor = 12,
};

// What the ohmmeter reads across a part before its own small error: a
// winding or diode the fault opens reads open, and so does a diode with the
// leads reversed. Nothing for a number that is no part of the meter's.
std::optional<double> Ohmmeter_base_reading(int part, int fault_code, const Circuit_parameters& p, bool reversed);

// The ohmmeter: the part on it, whether it is switched on, which way round
// its leads are, and its last reading.
class Ohmmeter {
public:
    static constexpr double Open_reading = 99999.0;

    void take_part(int part) { part_ = part; }
    int part() const { return part_; }
    bool has_part() const { return part_ != 0; }
    // The part goes back on the board; the meter is off without it.
    void remove_part()
    {
        part_ = 0;
        on_ = false;
    }

    // True the first time it is switched on for a part.
    bool switch_on();
    bool is_on() const { return on_; }
    void reverse_leads() { reversed_ = !reversed_; }
    bool leads_reversed() const { return reversed_; }
    void switch_off() { on_ = false; }
    void straighten_leads() { reversed_ = false; }

    // A reading of the part on the meter under the fault code, with the
    // meter's error of up to 0.098 ohm: a winding or diode the fault opens
    // reads open, and so does a diode with the leads reversed. Nothing when
    // no part is on the meter.
    std::optional<std::string> read(const Circuit_parameters& parameters, int fault_code, Random_source& random);

    Meter_reading& reading() { return reading_; }
    const Meter_reading& reading() const { return reading_; }

private:
    friend struct Test_access;
    int part_ = 0;
    bool on_ = false;
    bool reversed_ = false;
    Meter_reading reading_;
};

} // namespace velmora
