// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/results.h"

#include <string>
#include <vector>

namespace velmora {

// A graded supply looked at again later, from what the record kept: the
// fault, what it does, the parts chosen and the points probed in order, set
// against the lesson's tell-tale readings. The supply's drawn values are not
// kept, so there are no voltages here, only places.
struct Supply_review {
    struct Probe {
        std::string place; // "AC at the top of C1"
        bool tell_tale = false;
    };
    std::string fault; // "Capacitor C1 open"
    std::string explanation;
    std::vector<std::string> parts_chosen; // "Diode D2", in order
    std::vector<Probe> probes; // in order
    std::vector<std::string> tell_tales; // the lesson's, as places
    int tell_tales_probed = 0; // of tell_tales
    // The faults only the ohmmeter tells this one from; empty when the
    // voltages are enough.
    std::vector<std::string> reading_alike;
};

Supply_review Review_of(const std::string& supply_type, bool using_voltmeter, int fault_code,
    const std::vector<int>& parts_chosen, const std::vector<Probe_step>& probes);

} // namespace velmora
