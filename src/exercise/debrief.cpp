// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/debrief.h"

#include "circuit/fault_explanations.h"
#include "circuit/fault_models.h"
#include "common/translate.h"
#include "instruments/meter_error.h"
#include "instruments/number_format.h"
#include "instruments/ohmmeter.h"
#include "instruments/scope_geometry.h"
#include "instruments/test_points.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

bool Drawn(const std::string& Supply_type, int Fault_code)
{
    return Fault_code >= 1 && Fault_code <= Last_fault_code_drawn(Supply_type);
}

// Readings are worth a glance to two places; whatever the meter adds is
// smaller than that. Written with the decimal separator the meters use.
std::string Volts(double v, std::string_view decimal_separator)
{
    double rounded = std::round(v * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    return General_format(rounded, Reading_precision, decimal_separator);
}

std::string Row_name(int row)
{
    return row == DC_row ? Translate("Velmora", "DC") : Translate("Velmora", "AC");
}

std::string Capitalised(std::string s)
{
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// "a, and b", "a, and b, and c": the list's word order is the translation's.
std::string Listed(const std::vector<std::string>& items)
{
    std::string text = items.empty() ? std::string() : items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = With_arguments(Translate("Lesson", "%1, and %2"), { text, items[i] });
    return text;
}

std::string Trace_description(const Signal_table& table, int point, bool dc_coupled, std::string_view decimal_separator)
{
    const double dc = table.at(DC_row, point);
    const double ac = table.at(AC_row, point);
    const auto with_level = [&](const char* pattern, double volts) {
        return With_arguments(Translate("Lesson", pattern), { Volts(volts, decimal_separator) });
    };
    switch (table.Trace_shape[static_cast<std::size_t>(point)]) {
    case 1:
        if (ac == 0.0)
            return dc_coupled ? with_level(Translatable("Lesson", "flat line at %1 V"), dc)
                              : Translate("Lesson", "flat line");
        return with_level(Translatable("Lesson", "sine, %1 V rms"), ac);
    case 2:
        return Translate("Lesson", "full-wave pulses");
    case 3:
        return Translate("Lesson", "half-wave pulses");
    case 4:
        return dc_coupled ? with_level(Translatable("Lesson", "ripple once a cycle, on %1 V"), dc)
                          : Translate("Lesson", "ripple once a cycle");
    case 5:
        return dc_coupled ? with_level(Translatable("Lesson", "ripple twice a cycle, on %1 V"), dc)
                          : Translate("Lesson", "ripple twice a cycle");
    case 6:
        return Translate("Lesson", "output dropping out twice a cycle");
    case 7:
        return Translate("Lesson", "output dropping out once a cycle");
    case 8:
        return Translate("Lesson", "sine with flattened peaks");
    case 9:
        return Translate("Lesson", "sine with flattened tops");
    case 10:
        return Translate("Lesson", "one flat-topped pulse a cycle");
    case 11:
        return Translate("Lesson", "sine with flattened bottoms");
    case 12:
        return Translate("Lesson", "one flat-bottomed dip a cycle");
    default:
        return Translate("Lesson", "no trace");
    }
}

// One reading of the tell-tale, as one whole clause per row and outcome.
std::string Voltmeter_clue(const std::string& point_name, int row, const std::string& seen,
    const std::optional<std::string>& different_working)
{
    const bool dc = row == DC_row;
    if (!different_working)
        return With_arguments(dc ? Translate("Lesson", "DC at the %1 reads %2 V, as in a working supply")
                                 : Translate("Lesson", "AC at the %1 reads %2 V, as in a working supply"),
            { point_name, seen });
    return With_arguments(dc ? Translate("Lesson", "DC at the %1 reads %2 V, where a working supply reads %3 V")
                             : Translate("Lesson", "AC at the %1 reads %2 V, where a working supply reads %3 V"),
        { point_name, seen, *different_working });
}

std::string Voltmeter_tell_tale(const Debrief_inputs& in, const Signal_table& faulty, const Signal_table& working,
    const std::vector<Reading_place>& places)
{
    std::vector<std::string> clues;
    for (const auto [point, row] : places) {
        const double seen = faulty.at(row, point);
        const double normal = working.at(row, point);
        clues.push_back(Voltmeter_clue(Test_point_name(in.Supply_type, point), row, Volts(seen, in.Decimal_separator),
            Meter_tells_apart(seen, normal, row == DC_row)
                ? std::optional<std::string>(Volts(normal, in.Decimal_separator))
                : std::nullopt));
    }
    return With_arguments(Translate("Lesson", "The tell-tale: %1."), { Listed(clues) });
}

std::string Scope_tell_tale(const Debrief_inputs& in, const Signal_table& faulty, const Signal_table& working,
    const std::vector<Reading_place>& places)
{
    std::vector<int> points;
    for (const Reading_place& place : places)
        if (std::find(points.begin(), points.end(), place.point) == points.end())
            points.push_back(place.point);
    std::vector<std::string> clues;
    for (int point : points) {
        const std::string seen = Trace_description(faulty, point, true, in.Decimal_separator);
        const std::string normal = Trace_description(working, point, true, in.Decimal_separator);
        const std::string name = Test_point_name(in.Supply_type, point);
        clues.push_back(seen == normal
                ? With_arguments(Translate("Lesson", "%1 at the %2, as in a working supply"), { seen, name })
                : With_arguments(
                    Translate("Lesson", "%1 at the %2, where a working supply shows %3"), { seen, name, normal }));
    }
    return With_arguments(Translate("Lesson", "On the oscilloscope, look for %1 (DC coupling)."), { Listed(clues) });
}

// The explanation has said that the voltages read alike; this says how the
// ohmmeter tells them apart. One whole text for each component to take out: %1 its reading, open, %2
// what it reads when good, %3 the component that reads alike but is good;
// for the diodes (numbered 8 to 11 for D1 to D4 on the ohmmeter) %4 the good
// diode, %5 the open one.
const char* Ohmmeter_advice_pattern(int part)
{
    if (part == 3)
        return Translatable("Lesson",
            "Double-click the primary and switch the ohmmeter on: it reads %1 ohms, open, where a good primary reads %2 ohms; the "
            "secondary reads %3 ohms, good.");
    if (part == 4)
        return Translatable("Lesson",
            "Double-click the secondary and switch the ohmmeter on: it reads %1 ohms, open, where a good secondary reads %2 ohms; "
            "the primary reads %3 ohms, good.");
    return Translatable("Lesson",
        "Double-click the diode D%5 and switch the ohmmeter on: it reads %1 ohms, open, where a good diode D%5 reads %2 ohms; the "
        "diode D%4 reads %3 ohms, good (with normal lead polarity).");
}

std::string Ohmmeter_advice(const Debrief_inputs& in)
{
    const int part = Ohmmeter_part_for(in.Supply_type, in.Fault_code);
    const auto alike = Faults_reading_alike(in.Supply_type, in.Fault_code);
    if (part == 0 || alike.empty())
        return {};
    const int other_part = Ohmmeter_part_for(in.Supply_type, alike.front());
    const auto& p = in.Parameters;
    const auto ohms = [&](int on_meter, int fault) {
        return General_format(std::round(Ohmmeter_base_reading(on_meter, fault, p, false).value() * 100.0) / 100.0,
            Reading_precision, in.Decimal_separator);
    };
    return With_arguments(Translate("Lesson", Ohmmeter_advice_pattern(part)),
        { ohms(part, in.Fault_code), ohms(part, alike.front()), ohms(other_part, in.Fault_code),
            std::to_string(other_part - 7), std::to_string(part - 7) });
}

// The answer list's items, in the list's words.
std::string Answer_name(int item)
{
    static const char* const names[] = { Translatable("Velmora", "Switch"), Translatable("Velmora", "Fuse"),
        Translatable("Velmora", "Transformer primary"), Translatable("Velmora", "Transformer secondary"),
        Translatable("Velmora", "Capacitor C1"), Translatable("Velmora", "Resistor R1"),
        Translatable("Velmora", "Regulator U1"), Translatable("Velmora", "Diode D1"), Translatable("Velmora", "Diode D2"),
        Translatable("Velmora", "Diode D3"), Translatable("Velmora", "Diode D4") };
    return item >= 1 && item <= 11 ? Translate("Velmora", names[item - 1]) : std::string();
}

// Why a part the student chose was not the fault: a reading where the supply
// on the bench and one with that part failed differ beyond the meter's error,
// one the student took if there is one.
std::string Why_not(const Debrief_inputs& in, const Signal_table& faulty, int item)
{
    const std::string part = Answer_name(item);
    // The list's resistor and regulator share no number with the faults: the
    // resistor is never the fault, the regulator's fault reads as "open".
    const int fault = item == 6 ? 0 : item;
    if (fault == 0 || !Drawn(in.Supply_type, fault))
        return With_arguments(
            Translate("Lesson", "You chose %1: no reading points to it, and it is not a part that fails in this supply."),
            { part });
    const auto alike = Faults_reading_alike(in.Supply_type, in.Fault_code);
    if (std::find(alike.begin(), alike.end(), fault) != alike.end())
        return With_arguments(
            Translate("Lesson", "You chose %1: its fault reads the same voltages, and only the ohmmeter shows it good."),
            { part });
    const Signal_table would = Filled_table(in.Supply_type, in.Parameters, fault);
    std::vector<Reading_place> places;
    for (const Probe_reading& probe : in.Probes)
        places.push_back({ probe.point, probe.row });
    for (const Reading_place& place : Tell_tale_readings(in.Supply_type, fault))
        places.push_back(place);
    for (const Reading_place& place : places) {
        if (place.point < 1 || place.point > Test_point_count || (place.row != DC_row && place.row != AC_row))
            continue;
        const double is = faulty.at(place.row, place.point);
        const double then = would.at(place.row, place.point);
        if (!Meter_tells_apart(is, then, place.row == DC_row))
            continue;
        return With_arguments(place.row == DC_row
                ? Translate("Lesson", "You chose %1: with it failed, DC at the %2 would read %3 V; it reads %4 V.")
                : Translate("Lesson", "You chose %1: with it failed, AC at the %2 would read %3 V; it reads %4 V."),
            { part, Test_point_name(in.Supply_type, place.point), Volts(then, in.Decimal_separator),
                Volts(is, in.Decimal_separator) });
    }
    return {};
}

std::string Wrong_choices(const Debrief_inputs& in, const Signal_table& faulty)
{
    std::vector<int> seen;
    std::string text;
    for (int item : in.Parts_chosen_wrongly) {
        if (std::find(seen.begin(), seen.end(), item) != seen.end())
            continue;
        seen.push_back(item);
        const std::string why = Why_not(in, faulty, item);
        if (why.empty())
            continue;
        text += (text.empty() ? "" : " ") + why;
    }
    return text;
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
    Assign_voltages(Supply_type, table, p, Fault_code);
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

std::string Trace_description(const Signal_table& table, int point, std::string_view decimal_separator)
{
    return Trace_description(table, point, true, decimal_separator);
}

std::string Trace_on_screen(const Signal_table& table, int point, const Oscilloscope& scope, double regulator_volts,
    std::string_view decimal_separator)
{
    const bool dc_coupled = !scope.ac_coupling();
    const auto steps = scope.trace(table, point, regulator_volts);
    // The screen is 40 units high; a trace that moves less than a tenth of a
    // division on it is a flat line to the eye.
    constexpr double top = Scope_plot_height / 2.0, flat = 0.5;
    double low = top, high = 0.0;
    bool above = false, below = false, on_screen = false;
    for (const Trace_step& step : steps) {
        if (step.Y > top)
            above = true;
        else if (step.Y < 0.0)
            below = true;
        else {
            on_screen = true;
            low = std::min(low, step.Y);
            high = std::max(high, step.Y);
        }
    }
    if (steps.empty())
        return Translate("Lesson", "no trace");
    if (!on_screen)
        return above ? Translate("Lesson", "no trace: it lay above the screen")
                     : Translate("Lesson", "no trace: it lay below the screen");
    std::string shown = high - low < flat
        ? (dc_coupled ? With_arguments(Translate("Lesson", "flat line at %1 V"),
                            { Volts(table.at(DC_row, point), decimal_separator) })
                      : Translate("Lesson", "flat line"))
        : Trace_description(table, point, dc_coupled, decimal_separator);
    if (above || below)
        shown = With_arguments(Translate("Lesson", "%1, partly off the screen"), { shown });
    return shown;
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
    d.wrong_choices = Wrong_choices(in, faulty);

    for (const Probe_reading& probe : in.Probes) {
        if (probe.point < 1 || probe.point > Test_point_count || (probe.row != DC_row && probe.row != AC_row))
            continue;
        Probe_row row;
        row.point = Capitalised(Test_point_name(in.Supply_type, probe.point));
        row.setting = Row_name(probe.row);
        if (in.Using_voltmeter) {
            row.seen = Shown_on_display(probe.shown);
            row.working = Volts(working.at(probe.row, probe.point), in.Decimal_separator);
            row.tell_tale = std::find(d.tell_tale_places.begin(), d.tell_tale_places.end(),
                                Reading_place { probe.point, probe.row })
                != d.tell_tale_places.end();
        } else {
            const bool dc_coupled = probe.row == DC_row;
            // Both at the student's settings, where they were kept.
            const double regulator = in.Parameters.Regulator_voltage;
            row.seen = probe.scope.gain() > 0.0
                ? Trace_on_screen(faulty, probe.point, probe.scope, regulator, in.Decimal_separator)
                : Trace_description(faulty, probe.point, dc_coupled, in.Decimal_separator);
            row.working = probe.scope.gain() > 0.0
                ? Trace_on_screen(working, probe.point, probe.scope, regulator, in.Decimal_separator)
                : Trace_description(working, probe.point, dc_coupled, in.Decimal_separator);
            row.tell_tale = std::any_of(d.tell_tale_places.begin(), d.tell_tale_places.end(),
                [&](const Reading_place& place) { return place.point == probe.point; });
        }
        d.probes.push_back(std::move(row));
    }
    return d;
}

} // namespace velmora
