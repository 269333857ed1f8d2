// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace velmora {

// The last fault code an exercise of this supply type draws: the codes are 1
// up to it (11 for "bridge", 9 for "fullwave", 8 for "halfwave"; 0 otherwise).
int Last_fault_code_drawn(const std::string& Supply_type);

// The defective part and what is wrong with it, as a student would say it:
// "Capacitor C1 open". Empty for a code that names no fault. This and the
// texts below are in the student's language.
std::string Fault_in_plain_words(int Fault_code);

// Two or three sentences for a student on what the fault does to a supply of
// this type ("halfwave", "fullwave", "bridge"). Empty for a code the type
// never draws.
std::string Fault_explanation(const std::string& Supply_type, int Fault_code);

// What a test point is on this type's board, a name that stands on its own
// (translations put it into their sentences as a whole): "top of C1",
// "fuse's transformer side", "D1 anode".
std::string Test_point_name(const std::string& Supply_type, int point);

} // namespace velmora
