// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/debrief.h"

#include "circuit/fault_explanations.h"
#include "circuit/fault_models.h"
#include "instruments/meter_error.h"
#include "instruments/number_format.h"
#include "instruments/ohmmeter.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

bool Drawn(const std::string& Supply_type, int Fault_code)
{
    return Fault_code >= 1 && Fault_code <= Last_fault_code_drawn(Supply_type);
}

// Readings are worth a glance to two places; whatever the meter adds is
// smaller than that.
std::string Volts(double v)
{
    double rounded = std::round(v * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    return General_format(rounded, Reading_precision);
}

std::string Row_name(int row)
{
    return row == DC_row ? "DC" : "AC";
}

std::string Capitalised(std::string s)
{
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::string Part_name(int part)
{
    switch (part) {
    case 3:
        return "primary";
    case 4:
        return "secondary";
    default:
        return "diode D" + std::to_string(part - 7);
    }
}

std::string Ohms(double ohms)
{
    return General_format(std::round(ohms * 100.0) / 100.0, Reading_precision) + " ohms";
}

std::string Trace_description(const Signal_table& table, int point, bool dc_coupled)
{
    const double dc = table.at(DC_row, point);
    const double ac = table.at(AC_row, point);
    const std::string level = dc_coupled ? ", on " + Volts(dc) + " V" : "";
    switch (table.Trace_shape[static_cast<std::size_t>(point)]) {
    case 1:
        if (ac == 0.0)
            return dc_coupled ? "flat line at " + Volts(dc) + " V" : "flat line";
        return "sine, " + Volts(ac) + " V rms";
    case 2:
        return "full-wave pulses";
    case 3:
        return "half-wave pulses";
    case 4:
        return "ripple once a cycle" + level;
    case 5:
        return "ripple twice a cycle" + level;
    case 6:
        return "output dropping out twice a cycle";
    case 7:
        return "output dropping out once a cycle";
    case 8:
        return "sine with flattened peaks";
    case 9:
        return "sine with flattened tops";
    case 10:
        return "one flat-topped pulse a cycle";
    case 11:
        return "sine with flattened bottoms";
    case 12:
        return "one flat-bottomed dip a cycle";
    default:
        return "no trace";
    }
}

std::string Voltmeter_tell_tale(const Debrief_inputs& in, const Signal_table& faulty, const Signal_table& working,
    const std::vector<Reading_place>& places)
{
    std::string text = "The tell-tale: ";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto [point, row] = places[i];
        const double seen = faulty.at(row, point);
        const double normal = working.at(row, point);
        if (i > 0)
            text += ", and ";
        text += Row_name(row) + " at the " + Test_point_name(in.Supply_type, point) + " reads " + Volts(seen) + " V";
        text += Meter_tells_apart(seen, normal, row == DC_row)
            ? ", where a working supply reads " + Volts(normal) + " V"
            : ", as in a working supply";
    }
    return text + ".";
}

std::string Scope_tell_tale(const Debrief_inputs& in, const Signal_table& faulty, const Signal_table& working,
    const std::vector<Reading_place>& places)
{
    std::string text = "On the oscilloscope, look for ";
    std::vector<int> points;
    for (const Reading_place& place : places)
        if (std::find(points.begin(), points.end(), place.point) == points.end())
            points.push_back(place.point);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string seen = Trace_description(faulty, points[i], true);
        const std::string normal = Trace_description(working, points[i], true);
        if (i > 0)
            text += ", and ";
        text += seen + " at the " + Test_point_name(in.Supply_type, points[i]);
        text += seen == normal ? ", as in a working supply" : ", where a working supply shows " + normal;
    }
    return text + " (DC coupling).";
}

std::string Ohmmeter_advice(const Debrief_inputs& in)
{
    const int part = Ohmmeter_part_for(in.Supply_type, in.Fault_code);
    const auto alike = Faults_reading_alike(in.Supply_type, in.Fault_code);
    if (part == 0 || alike.empty())
        return {};
    const int other_part = Ohmmeter_part_for(in.Supply_type, alike.front());
    const auto& p = in.Parameters;
    return "The voltages read the same with the " + Part_name(other_part)
        + " open; only the ohmmeter tells the two apart. Double-click the " + Part_name(part)
        + " and switch the ohmmeter on: it reads " + Ohms(Ohmmeter_base_reading(part, in.Fault_code, p, false).value())
        + ", open, where a good " + Part_name(part) + " reads "
        + Ohms(Ohmmeter_base_reading(part, alike.front(), p, false).value()) + "; the " + Part_name(other_part) + " reads "
        + Ohms(Ohmmeter_base_reading(other_part, in.Fault_code, p, false).value()) + ", good"
        + (other_part >= 8 ? " (with normal lead polarity)." : ".");
}

} // namespace

std::vector<int> Fault_codes_drawn(const std::string& Supply_type)
{
    std::vector<int> codes;
    for (int code = 1; code <= Last_fault_code_drawn(Supply_type); ++code)
        codes.push_back(code);
    return codes;
}

Signal_table Filled_table(const std::string& Supply_type, const Circuit_parameters& p, int Fault_code)
{
    Signal_table table;
    if (Supply_type == "bridge")
        Assign_bridge_voltages(table, p, Fault_code);
    else if (Supply_type == "fullwave")
        Assign_full_wave_voltages(table, p, Fault_code);
    else if (Supply_type == "halfwave")
        Assign_half_wave_voltages(table, p, Fault_code);
    return table;
}

Signal_table Working_supply_table(const std::string& Supply_type, const Circuit_parameters& p)
{
    return Filled_table(Supply_type, p, No_fault);
}

std::vector<Reading_place> Tell_tale_readings(const std::string& Supply_type, int Fault_code)
{
    if (!Drawn(Supply_type, Fault_code))
        return {};
    switch (Fault_code) {
    case 1: // the mains reaches the switch and goes no further
        return { { 4, AC_row }, { 5, AC_row } };
    case 2: // the mains reaches the fuse and goes no further
        return { { 6, AC_row }, { 7, AC_row } };
    case 3:
    case 4: // the primary is fed, the secondary is dead
        return { { 24, AC_row }, { 9, AC_row } };
    case 5: // C1's DC falls and its AC rises to several volts
        return { { 18, AC_row }, { 18, DC_row } };
    case 6:
    case 7: // the regulator's input is normal, its output is not
        return { { 22, DC_row }, { 20, DC_row } };
    default:
        break;
    }
    if (Supply_type == "halfwave") // the secondary reaches D1's anode, nothing leaves its cathode
        return { { 11, AC_row }, { 15, DC_row } };
    if (Supply_type == "fullwave") // doubled ripple on C1, the output still held
        return { { 18, AC_row }, { 20, DC_row } };
    // On the bridge each open diode moves the AC corners in its own way.
    switch (Fault_code) {
    case 8:
        return { { 8, DC_row }, { 9, DC_row } };
    case 9:
        return { { 8, DC_row }, { 9, AC_row } };
    case 10:
        return { { 8, DC_row }, { 8, AC_row } };
    default:
        return { { 18, DC_row }, { 8, DC_row } };
    }
}

std::vector<int> Faults_reading_alike(const std::string& Supply_type, int Fault_code)
{
    if (!Drawn(Supply_type, Fault_code))
        return {};
    if (Fault_code == 3 || Fault_code == 4)
        return { 7 - Fault_code };
    if (Supply_type == "fullwave" && (Fault_code == 8 || Fault_code == 9))
        return { 17 - Fault_code };
    return {};
}

int Ohmmeter_part_for(const std::string& Supply_type, int Fault_code)
{
    if (Faults_reading_alike(Supply_type, Fault_code).empty())
        return 0;
    // The faulty part is the one to take out; parts and codes share numbers.
    return Fault_code;
}

std::string Trace_description(const Signal_table& table, int point)
{
    return Trace_description(table, point, true);
}

Debrief Make_debrief(const Debrief_inputs& in)
{
    Debrief d;
    d.fault = Fault_in_plain_words(in.Fault_code);
    d.explanation = Fault_explanation(in.Supply_type, in.Fault_code);
    d.tell_tale_places = Tell_tale_readings(in.Supply_type, in.Fault_code);
    if (!Drawn(in.Supply_type, in.Fault_code))
        return d;

    const Signal_table faulty = Filled_table(in.Supply_type, in.Parameters, in.Fault_code);
    const Signal_table working = Working_supply_table(in.Supply_type, in.Parameters);
    d.tell_tale = in.Using_voltmeter ? Voltmeter_tell_tale(in, faulty, working, d.tell_tale_places)
                                     : Scope_tell_tale(in, faulty, working, d.tell_tale_places);
    d.ohmmeter = Ohmmeter_advice(in);

    for (const Probe_reading& probe : in.Probes) {
        if (probe.point < 1 || probe.point > Test_point_count || (probe.row != DC_row && probe.row != AC_row))
            continue;
        Probe_row row;
        row.point = Capitalised(Test_point_name(in.Supply_type, probe.point));
        row.setting = Row_name(probe.row);
        if (in.Using_voltmeter) {
            row.seen = probe.shown;
            row.working = Volts(working.at(probe.row, probe.point));
            row.tell_tale = std::find(d.tell_tale_places.begin(), d.tell_tale_places.end(),
                                Reading_place { probe.point, probe.row })
                != d.tell_tale_places.end();
        } else {
            const bool dc_coupled = probe.row == DC_row;
            row.seen = Trace_description(faulty, probe.point, dc_coupled);
            row.working = Trace_description(working, probe.point, dc_coupled);
            row.tell_tale = std::any_of(d.tell_tale_places.begin(), d.tell_tale_places.end(),
                [&](const Reading_place& place) { return place.point == probe.point; });
        }
        d.probes.push_back(std::move(row));
    }
    return d;
}

} // namespace velmora
