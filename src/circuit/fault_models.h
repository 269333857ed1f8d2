// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/parameters.h"
#include "circuit/signal_table.h"

#include <string>

namespace velmora {

constexpr int No_fault = 12;

// Each model fills the table for one supply type from the parameters and the
// current problem's fault code. A code the model does not handle sets every
// shape to 1 and leaves the volts as they were; points the board hides are
// never written.
void Assign_bridge_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code);
void Assign_half_wave_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code);
void Assign_full_wave_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code);
// The model of the named supply type ("bridge", "fullwave", "halfwave");
// any other type leaves the table as it is.
void Assign_voltages(const std::string& Supply_type, Signal_table& table, const Circuit_parameters& p, int Fault_code);

} // namespace velmora
