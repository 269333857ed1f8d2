// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"

namespace velmora {

void Assign_voltages(const std::string& Supply_type, Signal_table& table, const Circuit_parameters& p, int Fault_code)
{
    // An exact, case-sensitive match picks the model; any other type writes nothing, so the table
    // keeps the previous problem's volts and shapes.
    if (Supply_type == "bridge")
        Assign_bridge_voltages(table, p, Fault_code);
    else if (Supply_type == "fullwave")
        Assign_full_wave_voltages(table, p, Fault_code);
    else if (Supply_type == "halfwave")
        Assign_half_wave_voltages(table, p, Fault_code);
}

} // namespace velmora
