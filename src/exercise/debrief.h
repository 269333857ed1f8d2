// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/parameters.h"
#include "circuit/signal_table.h"
#include "exercise/probe_log.h"
#include "instruments/oscilloscope.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The lesson after a graded supply: what was wrong, what it did, and which
// readings give it away. Everything here is worked out from the supply type,
// the fault code and the drawn parameters; nothing is drawn at random.

// One reading on a test point: the point and the row (DC_row or AC_row).
struct Reading_place {
    int point = 0;
    int row = 0;
    bool operator==(const Reading_place&) const = default;
};

// The fault codes an exercise of this supply type draws, in order.
std::vector<int> Fault_codes_drawn(const std::string& Supply_type);

// The fault model's fill of a fresh table for this supply type.
Signal_table Filled_table(const std::string& Supply_type, const Circuit_parameters& p, int Fault_code);
// What a working supply with the same parts shows.
Signal_table Working_supply_table(const std::string& Supply_type, const Circuit_parameters& p);

// The one or two readings that tell this fault apart from every other fault
// of the supply type, save those that read alike on every test point.
std::vector<Reading_place> Tell_tale_readings(const std::string& Supply_type, int Fault_code);

// The faults that read exactly like this one on every test point; only the
// ohmmeter tells them apart.
std::vector<int> Faults_reading_alike(const std::string& Supply_type, int Fault_code);
// The part to put on the ohmmeter to tell this fault from those that read
// alike, numbered as the ohmmeter numbers its parts (3 primary, 4 secondary,
// 8..11 diodes D1..D4); 0 when the voltages are enough.
int Ohmmeter_part_for(const std::string& Supply_type, int Fault_code);
// What the oscilloscope draws at a point, in a few words: "ripple twice a
// cycle, on 12.74 V".
std::string Trace_description(const Signal_table& table, int point, std::string_view decimal_separator = ".");

// What the oscilloscope's screen showed of a point at these settings: the
// shape in words where the screen showed it, a flat line where the gain made
// it one, or no trace where it lay off the screen.
std::string Trace_on_screen(const Signal_table& table, int point, const Oscilloscope& scope, double regulator_volts,
    std::string_view decimal_separator = ".");

// What the debrief is made from.
struct Debrief_inputs {
    std::string Supply_type;
    bool Using_voltmeter = true;
    int Fault_code = 0; // as the supply was built
    Circuit_parameters Parameters;
    std::vector<Probe_reading> Probes;
    // The meters' decimal separator: the lesson's numbers are written as they read.
    std::string Decimal_separator = ".";
    // The answers graded wrong, as items of the answer list (1 the switch .. 11 D4).
    std::vector<int> Parts_chosen_wrongly;
};

// One probed point: what the student saw and what a working supply shows there.
struct Probe_row {
    std::string point; // "Top of C1"
    std::string setting; // "DC" or "AC"
    std::string seen;
    std::string working;
    bool tell_tale = false;
};

struct Debrief {
    std::string fault; // "Capacitor C1 open"
    std::string explanation; // two or three sentences
    std::string tell_tale; // the readings, or the traces, that give the fault away
    std::string ohmmeter; // empty when the voltages are enough
    std::string wrong_choices; // why each part chosen wrongly was not it; empty when none was
    std::vector<Reading_place> tell_tale_places;
    std::vector<Probe_row> probes;
};

Debrief Make_debrief(const Debrief_inputs& in);

} // namespace velmora
