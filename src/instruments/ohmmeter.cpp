// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/ohmmeter.h"

namespace velmora {

bool Ohmmeter::switch_on()
{
    const bool first = !on_;
    on_ = true;
    return first;
}

std::optional<std::string> Ohmmeter::read(const Circuit_parameters& p, int fault_code, Random_source& random)
{
    double base = 0.0;
    switch (part_) {
    case Primary_winding:
        base = fault_code == Primary_winding ? Open_reading : p.Primary_ohms;
        break;
    case Secondary_winding:
        base = fault_code == Secondary_winding ? Open_reading : p.Secondary_ohms;
        break;
    case First_diode:
    case First_diode + 1:
    case First_diode + 2:
    case First_diode + 3:
        base = fault_code == part_ || reversed_
            ? Open_reading
            : p.Diode_forward_ohms[static_cast<std::size_t>(part_ - First_diode + 1)];
        break;
    case Bleeder_resistor:
        base = p.Resistor_ohms;
        break;
    default:
        return std::nullopt;
    }
    return reading_.take(base + random.Random(99) / 1000.0);
}

} // namespace velmora
