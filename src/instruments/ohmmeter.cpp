// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/ohmmeter.h"

namespace velmora {

bool Ohmmeter::switch_on()
{
    // Returns true only on the change from off to on; switching on a meter that is already on
    // returns false.
    const bool first = !on_;
    on_ = true;
    return first;
}

std::optional<double> Ohmmeter_base_reading(int part, int fault_code, const Circuit_parameters& p, bool reversed)
{
    constexpr double open = Ohmmeter::Open_reading;
    switch (part) {
    case Primary_winding:
        return fault_code == Primary_winding ? open : p.Primary_ohms;
    case Secondary_winding:
        return fault_code == Secondary_winding ? open : p.Secondary_ohms;
    case First_diode:
    case First_diode + 1:
    case First_diode + 2:
    case First_diode + 3:
        // Parts 8..11 map to Diode_forward_ohms indices 1..4. A diode reads open when it is the
        // faulted part or when the leads are reversed.
        return fault_code == part || reversed ? open
                                              : p.Diode_forward_ohms[static_cast<std::size_t>(part - First_diode + 1)];
    // The bleeder resistor reads its value under every fault code.
    case Bleeder_resistor:
        return p.Resistor_ohms;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> Ohmmeter::read(const Circuit_parameters& p, int fault_code, Random_source& random)
{
    const std::optional<double> base = Ohmmeter_base_reading(part_, fault_code, p, reversed_);
    if (!base)
        return std::nullopt;
    // The error is added in thousandths and only upwards, so an open part reads 99999 plus the
    // error.
    return reading_.take(*base + random.Random(99) / 1000.0);
}

} // namespace velmora
