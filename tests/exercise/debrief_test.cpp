// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_explanations.h"
#include "common/translate.h"
#include "exercise/debrief.h"
#include "exercise/session_debrief.h"
#include "instruments/meter_error.h"
#include "instruments/number_format.h"
#include "instruments/ohmmeter.h"
#include "instruments/oscilloscope.h"
#include "instruments/test_points.h"
#include "support/circuit_fixture.h"
#include "support/exercise_rig.h"
#include "support/instruments_bench.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// The three supply keys the debrief functions accept.
const std::string Supply_types[] = { "bridge", "fullwave", "halfwave" };

// Lists, in increasing order, the point numbers from 1 to Test_point_count that the board of this
// type shows.
std::vector<int> Shown_points(const std::string& type)
{
    std::vector<int> points;
    for (int point = 1; point <= Test_point_count; ++point)
        if (Test_point_shown_on(point, type))
            points.push_back(point);
    return points;
}

// Compares DC, AC and trace shape only at the points the board shows. Values at points the student
// cannot probe may differ freely.
void Expect_same_on_the_board(const Signal_table& a, const Signal_table& b, const std::string& type)
{
    for (int point : Shown_points(type)) {
        EXPECT_EQ(a.at(DC_row, point), b.at(DC_row, point)) << type << " DC at point " << point;
        EXPECT_EQ(a.at(AC_row, point), b.at(AC_row, point)) << type << " AC at point " << point;
        EXPECT_EQ(a.Trace_shape[point], b.Trace_shape[point]) << type << " shape at point " << point;
    }
}

// Supplies as the program draws them, then the corners of the ranges, where
// the margins between faults are thinnest.
std::vector<Circuit_parameters> Many_supplies(int count)
{
    // A fixed seed gives the same drawn supplies on every run. The list holds count drawn
    // supplies, then one corner per entry of Supplies.
    std::vector<Circuit_parameters> supplies;
    Seeded_random random(8675309u);
    for (int i = 0; i < count; ++i)
        supplies.push_back(Draw_problem_parameters(random));
    for (const Supply& corner : Supplies) {
        Circuit_parameters p = Parameters_of(corner);
        // The same part values are used at every corner, so each corner differs from the others
        // only in its Supplies entry.
        p.Primary_ohms = 8.49;
        p.Secondary_ohms = 0.2533;
        p.Diode_forward_ohms = { 0.0, 130.0, 559.9, 345.0, 130.0 };
        p.Resistor_ohms = 5179.9;
        supplies.push_back(p);
    }
    return supplies;
}

// Yes or no form of Expect_same_on_the_board. It stops at the first shown point where DC, AC or
// shape differs.
bool Same_on_every_point(const Signal_table& a, const Signal_table& b, const std::string& type)
{
    for (int point : Shown_points(type))
        if (a.at(DC_row, point) != b.at(DC_row, point) || a.at(AC_row, point) != b.at(AC_row, point)
            || a.Trace_shape[point] != b.Trace_shape[point])
            return false;
    return true;
}

// On the scope a point gives a fault away by a different trace shape, or by
// a level or size that differs beyond what the voltmeter could resolve.
bool Scope_tells_apart(const Signal_table& a, const Signal_table& b, int point)
{
    // A different shape is visible at once, whatever the levels are.
    if (a.Trace_shape[point] != b.Trace_shape[point])
        return true;
    const int shape = a.Trace_shape[point];
    if (shape == 6 || shape == 7) // drawn from the regulator voltage alone
        return false;
    // The DC level counts only for shapes 1, 4 and 5. The AC reading is always compared, with the
    // DC flag false, as for an AC meter reading.
    const bool level_shows = shape == 1 || shape == 4 || shape == 5;
    return Meter_tells_apart(a.at(AC_row, point), b.at(AC_row, point), false)
        || (level_shows && Meter_tells_apart(a.at(DC_row, point), b.at(DC_row, point), true));
}

// Starting from Stale_table means any cell the fill fails to write would still hold old data and
// show up as a mismatch.
TEST(WorkingSupplyTable, IsTheModelsFillForNoFaultWhateverTheTableHeldBefore)
{
    for (const auto& type : Supply_types)
        for (const Circuit_parameters& p : Many_supplies(50)) {
            Signal_table in_program = Stale_table();
            // Each type is filled by its own Assign function with No_fault, which gives the table
            // the program itself would build.
            if (type == "bridge")
                Assign_bridge_voltages(in_program, p, No_fault);
            else if (type == "fullwave")
                Assign_full_wave_voltages(in_program, p, No_fault);
            else
                Assign_half_wave_voltages(in_program, p, No_fault);
            Expect_same_on_the_board(Working_supply_table(type, p), in_program, type);
        }
}

// The random source's state is taken before and compared after. Building the working table or a
// debrief must draw no numbers, or showing a lesson would change the next supplies drawn.
TEST(WorkingSupplyTable, DrawsNothingFromTheRandomSource)
{
    Seeded_rig rig(99u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    const auto state = rig.random.state();
    (void)Working_supply_table("bridge", Test_access::parameters(rig.t));
    (void)Debrief_of_current_supply(rig.t);
    EXPECT_EQ(rig.random.state(), state);
}

// The debrief rebuilds the supply from its parts and its fault: that must be
// the very table the student probed, and for measurement practice the
// working supply's table is the one the practice shows.
TEST(FilledTable, RebuildsTheTableTheStudentProbed)
{
    // Every exercise kind is checked. Practice kinds check one supply against the working table;
    // troubleshooting kinds step through all 10 problems, solving each and moving on.
    for (const auto& kind : Exercise_kinds) {
        SCOPED_TRACE(std::string(kind.button));
        Seeded_rig rig(31337u);
        rig.start(kind.button);
        const std::string type(kind.supply);
        for (int problem = 1; problem <= (kind.practice ? 1 : 10); ++problem) {
            // The probe log must carry the fault code of the supply now set up, for every problem
            // in turn.
            EXPECT_EQ(rig.t.probe_log().fault_code(), rig.t.fault_code());
            // In practice there is no fault, so the working supply's table is the expected one;
            // otherwise the table is rebuilt from the parameters and the logged fault code.
            const Signal_table rebuilt = kind.practice
                ? Working_supply_table(type, Test_access::parameters(rig.t))
                : Filled_table(type, Test_access::parameters(rig.t), rig.t.probe_log().fault_code());
            Expect_same_on_the_board(rebuilt, Test_access::table(rig.t), type);
            if (kind.practice)
                break;
            rig.solve();
            rig.t.next_supply();
        }
    }
}

// 40 seeds of 10 problems each gather every code an exercise draws for each type.
TEST(FaultCodesDrawn, AreTheCodesTheExerciseDraws)
{
    const std::map<std::string, const char*> buttons { { "bridge", "Bridge_Trouble_with_Voltmeter" },
        { "fullwave", "Fullwave_Trouble_with_Voltmeter" }, { "halfwave", "Halfwave_Trouble_with_Voltmeter" } };
    for (const auto& [type, button] : buttons) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Seeded_rig rig(seed);
            rig.start(button);
            for (int problem = 1; problem <= 10; ++problem)
                seen.insert(Test_access::faults(rig.t)[static_cast<std::size_t>(problem)]);
        }
        const auto codes = Fault_codes_drawn(type);
        // std::set iterates in ascending order, so this also requires Fault_codes_drawn to list
        // its codes in ascending order with no repeats.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), codes) << type;
    }
    EXPECT_EQ(Fault_codes_drawn("bridge").size(), 11u);
    EXPECT_EQ(Fault_codes_drawn("fullwave").size(), 9u);
    EXPECT_EQ(Fault_codes_drawn("halfwave").size(), 8u);
}

// The heart of the lesson: for thousands of supplies, the tell-tale readings
// of the true fault differ from those of every other fault of the type by
// more than the voltmeter can stray; where the voltages cannot differ, the
// ohmmeter's readings do.
TEST(TellTale, TellsEveryFaultFromEveryOtherBeyondMeterErrorAndDrift)
{
    // About 3000 drawn supplies plus the corners. Every pair of faults is checked on each one.
    const auto supplies = Many_supplies(3000);
    for (const auto& type : Supply_types) {
        const auto codes = Fault_codes_drawn(type);
        // Failures are kept as sets of (truth, other) pairs, so a pair that fails on many supplies
        // is reported once.
        std::set<std::pair<int, int>> failed_meter, failed_scope, failed_ohmmeter, not_alike;
        for (const Circuit_parameters& p : supplies) {
            // Each fault's table is built once per supply and reused for every pair.
            std::map<int, Signal_table> tables;
            for (int code : codes)
                tables[code] = Filled_table(type, p, code);
            for (int truth : codes) {
                const auto places = Tell_tale_readings(type, truth);
                const auto alike = Faults_reading_alike(type, truth);
                for (int other : codes) {
                    if (other == truth)
                        continue;
                    const Signal_table& a = tables[truth];
                    const Signal_table& b = tables[other];
                    // Faults listed as reading alike must give identical tables. For them, the
                    // ohmmeter on the true fault's part must be what tells the two apart.
                    if (std::find(alike.begin(), alike.end(), other) != alike.end()) {
                        if (!Same_on_every_point(a, b, type))
                            not_alike.insert({ truth, other });
                        const int part = Ohmmeter_part_for(type, truth);
                        // The base readings are dereferenced without a check, so the part from
                        // Ohmmeter_part_for must have a reading for both faults.
                        if (!Meter_tells_apart(*Ohmmeter_base_reading(part, truth, p, false),
                                *Ohmmeter_base_reading(part, other, p, false), false))
                            failed_ohmmeter.insert({ truth, other });
                        // Read-alike pairs are judged by the ohmmeter alone and skip the voltage
                        // checks below.
                        continue;
                    }
                    // One tell-tale place that the voltmeter resolves is enough. The DC flag
                    // follows the row of the place.
                    const bool meter = std::any_of(places.begin(), places.end(), [&](const Reading_place& r) {
                        return Meter_tells_apart(a.at(r.row, r.point), b.at(r.row, r.point), r.row == DC_row);
                    });
                    // Judged separately: the scope must also tell the pair apart at one of the
                    // same places.
                    const bool scope = std::any_of(places.begin(), places.end(),
                        [&](const Reading_place& r) { return Scope_tells_apart(a, b, r.point); });
                    if (!meter)
                        failed_meter.insert({ truth, other });
                    if (!scope)
                        failed_scope.insert({ truth, other });
                }
            }
        }
        // Formats the failing pairs as " truth vs other" for the failure message.
        const auto list = [](const std::set<std::pair<int, int>>& pairs) {
            std::string s;
            for (const auto& [truth, other] : pairs)
                s += " " + std::to_string(truth) + " vs " + std::to_string(other);
            return s;
        };
        EXPECT_TRUE(failed_meter.empty()) << type << ": voltmeter cannot tell" << list(failed_meter);
        EXPECT_TRUE(failed_scope.empty()) << type << ": scope cannot tell" << list(failed_scope);
        EXPECT_TRUE(failed_ohmmeter.empty()) << type << ": ohmmeter cannot tell" << list(failed_ohmmeter);
        EXPECT_TRUE(not_alike.empty()) << type << ": said to read alike but do not:" << list(not_alike);
    }
}

// Every drawn fault of every type names one or two readings, on points of its own board, each on
// the DC or AC row.
TEST(TellTale, NamesOneOrTwoReadingsOnPointsTheBoardShows)
{
    for (const auto& type : Supply_types)
        for (int code : Fault_codes_drawn(type)) {
            const auto places = Tell_tale_readings(type, code);
            EXPECT_GE(places.size(), 1u) << type << " code " << code;
            EXPECT_LE(places.size(), 2u) << type << " code " << code;
            for (const Reading_place& r : places) {
                EXPECT_TRUE(Test_point_shown_on(r.point, type)) << type << " code " << code << " point " << r.point;
                EXPECT_TRUE(r.row == DC_row || r.row == AC_row);
            }
        }
    // These two combinations name no readings at all.
    EXPECT_TRUE(Tell_tale_readings("halfwave", 9).empty());
    EXPECT_TRUE(Tell_tale_readings("bridge", No_fault).empty());
}

// Only the pairs the models make identical need the ohmmeter: the two
// windings everywhere, and the two diodes of the full-wave supply.
TEST(OhmmeterCheck, IsNeededExactlyWhereTheVoltagesReadAlike)
{
    // One drawn supply is enough here, because the test compares the alike list itself with the
    // tables.
    const Circuit_parameters p = Many_supplies(1).front();
    for (const auto& type : Supply_types)
        for (int truth : Fault_codes_drawn(type))
            for (int other : Fault_codes_drawn(type)) {
                if (other == truth)
                    continue;
                const auto alike = Faults_reading_alike(type, truth);
                const bool said_alike = std::find(alike.begin(), alike.end(), other) != alike.end();
                // A pair is listed as reading alike exactly when its two tables agree on every
                // shown point, in both directions.
                EXPECT_EQ(
                    said_alike, Same_on_every_point(Filled_table(type, p, truth), Filled_table(type, p, other), type))
                    << type << " " << truth << " vs " << other;
            }
    // The part for the ohmmeter matches the fault code in these cases. It is 0 where no ohmmeter
    // check applies; bridge 9 also gets an empty ohmmeter paragraph later in this file.
    EXPECT_EQ(Ohmmeter_part_for("bridge", 3), 3);
    EXPECT_EQ(Ohmmeter_part_for("halfwave", 4), 4);
    EXPECT_EQ(Ohmmeter_part_for("fullwave", 9), 9);
    EXPECT_EQ(Ohmmeter_part_for("bridge", 9), 0);
    EXPECT_EQ(Ohmmeter_part_for("bridge", 2), 0);
}

// The debrief's idea of an ohmmeter reading must be the ohmmeter's own.
TEST(OhmmeterCheck, BaseReadingIsWhatTheOhmmeterShows)
{
    // Each case pairs the control double-clicked on the board with the part number handed to
    // Ohmmeter_base_reading for it.
    const struct {
        const char* button;
        Control part;
        int part_number;
    } cases[] = {
        { "Bridge_Trouble_with_Voltmeter", Control::primary_side_of_transformer, 3 },
        { "Halfwave_Trouble_with_Voltmeter", Control::secondary_side_of_transformer, 4 },
        { "Fullwave_Trouble_with_Voltmeter", Control::body_of_diode_2, 8 },
        { "Fullwave_Trouble_with_Voltmeter", Control::body_of_diode_4, 9 },
        { "Bridge_Trouble_with_Voltmeter", Control::body_of_diode_4, 11 },
    };
    // Every part is tried under each of the five faults, and with the leads both ways round.
    for (const auto& c : cases)
        for (int fault : { 3, 4, 8, 9, 11 })
            for (bool reversed : { false, true }) {
                SCOPED_TRACE(std::string(c.button) + " fault " + std::to_string(fault));
                Instrument_bench bench;
                bench.start(c.button);
                Session& t = bench.session;
                // Distinct values that are not round numbers make each part's reading recognisable
                // in the formatted display.
                Test_access::parameters(t).Primary_ohms = 5.25;
                Test_access::parameters(t).Secondary_ohms = 0.125;
                Test_access::parameters(t).Diode_forward_ohms = { 0.0, 210.5, 320.25, 430.75, 540.125 };
                // The fault is written into the slot of the current problem, so the ohmmeter sees
                // it without a new supply being drawn.
                Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))]
                    = static_cast<std::int16_t>(fault);
                t.test_part_on_ohmmeter(c.part);
                if (reversed)
                    t.reverse_ohmmeter_leads();
                t.switch_ohmmeter_on(); // the script is empty: no error
                // The display must show the debrief's base reading formatted at Reading_precision,
                // character for character.
                EXPECT_EQ(bench.text(Control::ohmmeter_display),
                    General_format(*Ohmmeter_base_reading(c.part_number, fault, Test_access::parameters(t), reversed),
                        Reading_precision));
            }
}

// Counts a full stop only when a space or the end of the text follows it. The point in "13.44" is
// not counted.
std::size_t Sentences(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' '))
            ++count;
    return count;
}

TEST(FaultExplanation, EveryDrawnFaultHasItsOwnTwoOrThreeSentences)
{
    for (const auto& type : Supply_types) {
        std::set<std::string> seen;
        for (int code : Fault_codes_drawn(type)) {
            const std::string text = Fault_explanation(type, code);
            EXPECT_GE(Sentences(text), 2u) << type << " " << code << ": " << text;
            EXPECT_LE(Sentences(text), 3u) << type << " " << code << ": " << text;
            // No two drawn faults of one type may share an explanation text.
            EXPECT_TRUE(seen.insert(text).second) << type << " " << code << " repeats another fault's text";
            EXPECT_FALSE(Fault_in_plain_words(code).empty());
        }
        // Code 0 and the first code past the last one drawn both give an empty explanation.
        EXPECT_EQ(Fault_explanation(type, Last_fault_code_drawn(type) + 1), "");
        EXPECT_EQ(Fault_explanation(type, 0), "");
    }
    EXPECT_EQ(Fault_in_plain_words(5), "Capacitor C1 open");
    EXPECT_EQ(Fault_in_plain_words(6), "Regulator U1 shorted");
    EXPECT_EQ(Fault_in_plain_words(2), "Fuse open");
    EXPECT_EQ(Fault_in_plain_words(No_fault), "");
}

TEST(TestPointName, NamesEveryPointTheBoardShowsAndNoOther)
{
    for (const auto& type : Supply_types)
        for (int point = 1; point <= Test_point_count; ++point)
            EXPECT_EQ(Test_point_name(type, point).empty(), !Test_point_shown_on(point, type)) << type << " " << point;
    // Some names depend on the board: the same kind of point is "top of D4" on the bridge but "D2
    // anode" on the full-wave supply.
    EXPECT_EQ(Test_point_name("bridge", 16), "bottom of D3");
    EXPECT_EQ(Test_point_name("bridge", 13), "top of D4");
    EXPECT_EQ(Test_point_name("fullwave", 17), "D2 anode");
    EXPECT_EQ(Test_point_name("halfwave", 15), "D1 cathode");
    EXPECT_EQ(Test_point_name("halfwave", 7), "fuse's transformer side");
}

// A voltage as the lesson writes it, to two places.
std::string Volts_of(double v)
{
    // Rounds to hundredths before formatting, so 12.738 becomes 1273.8 / 100, then 1274 / 100, and
    // is written "12.74".
    return General_format(std::round(v * 100.0) / 100.0, Reading_precision);
}

// Builds a debrief input for one fault on the first Supplies entry, with fixed winding and diode
// resistances and no probes.
Debrief_inputs Everyday(const std::string& type, int fault, bool voltmeter)
{
    Debrief_inputs in;
    in.Supply_type = type;
    in.Using_voltmeter = voltmeter;
    in.Fault_code = fault;
    in.Parameters = Parameters_of(Supplies[0]); // L 120, S 10, R 5, W 0.4
    in.Parameters.Primary_ohms = 5.25;
    // 0.125 ohms is later written "0.13" in the ohmmeter paragraph, after rounding to two places.
    in.Parameters.Secondary_ohms = 0.125;
    in.Parameters.Diode_forward_ohms = { 0.0, 210.5, 320.25, 430.75, 540.125 };
    return in;
}

TEST(MakeDebrief, ListsTheProbesInOrderBesideTheWorkingSupply)
{
    Debrief_inputs in = Everyday("bridge", 2, true);
    // Probes keep the student's order, including point 6 twice on different rows.
    in.Probes = { { 18, DC_row, "0.021" }, { 6, AC_row, "120.043" }, { 7, AC_row, "0.05" }, { 6, DC_row, "-0.012" } };
    const Debrief d = Make_debrief(in);

    EXPECT_EQ(d.fault, "Fuse open");
    EXPECT_EQ(d.explanation, Fault_explanation("bridge", 2));
    const std::vector<Reading_place> marked { { 6, AC_row }, { 7, AC_row } };
    // The places come from Tell_tale_readings. A probe row is flagged only when both its point and
    // its row match one of them, so point 6 on DC is not flagged.
    EXPECT_EQ(d.tell_tale_places, marked);
    EXPECT_EQ(d.tell_tale,
        "The tell-tale: AC at the fuse's switch side reads 120 V, as in a working supply, and AC "
        "at the fuse's transformer side reads 0 V, where a working supply reads 120 V.");
    EXPECT_EQ(d.ohmmeter, "");

    ASSERT_EQ(d.probes.size(), 4u);
    const struct {
        const char* point;
        const char* setting;
        const char* seen;
        const char* working;
        bool tell_tale;
    } expected[] = {
        { "Top of C1", "DC", "0.021", "12.74", false },
        { "Fuse's switch side", "AC", "120.043", "120", true },
        { "Fuse's transformer side", "AC", "0.05", "120", true },
        { "Fuse's switch side", "DC", "-0.012", "0", false },
    };
    for (std::size_t i = 0; i < d.probes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.probes[i].point, expected[i].point);
        EXPECT_EQ(d.probes[i].setting, expected[i].setting);
        EXPECT_EQ(d.probes[i].seen, expected[i].seen);
        EXPECT_EQ(d.probes[i].working, expected[i].working);
        EXPECT_EQ(d.probes[i].tell_tale, expected[i].tell_tale);
    }
}

TEST(MakeDebrief, NamesTheTraceShapesInAnOscilloscopeExercise)
{
    // In an oscilloscope exercise, the probe text is ignored: "stale" never appears, and each row
    // describes the traces from the tables.
    Debrief_inputs in = Everyday("fullwave", 5, false);
    in.Probes = { { 18, DC_row, "stale" }, { 20, AC_row, "stale" }, { 9, DC_row, "stale" } };
    const Debrief d = Make_debrief(in);

    EXPECT_EQ(d.tell_tale,
        "On the oscilloscope, look for full-wave pulses at the top of C1, where a working supply "
        "shows ripple twice a cycle, on 13.44 V (DC coupling).");
    ASSERT_EQ(d.probes.size(), 3u);
    EXPECT_EQ(d.probes[0].seen, "full-wave pulses");
    EXPECT_EQ(d.probes[0].working, "ripple twice a cycle, on 13.44 V");
    EXPECT_TRUE(d.probes[0].tell_tale);
    EXPECT_EQ(d.probes[1].seen, "output dropping out twice a cycle");
    EXPECT_EQ(d.probes[1].working, "flat line"); // AC coupling hides the level
    EXPECT_FALSE(d.probes[1].tell_tale);
    // Point 9 is untouched by an open C1, so both columns read the same.
    EXPECT_EQ(d.probes[2].seen, "sine, 10 V rms");
    EXPECT_EQ(d.probes[2].working, "sine, 10 V rms");
}

TEST(MakeDebrief, ShowsTheDiodeTraceAndTheRegulatorFaults)
{
    const struct {
        const char* type;
        int fault;
        const char* tell_tale;
    } cases[] = {
        { "bridge", 8,
            "On the oscilloscope, look for one flat-topped pulse a cycle at the secondary lead S1, where a working "
            "supply shows sine with flattened peaks, and sine with flattened tops at the secondary lead S2, where a "
            "working supply shows sine with flattened peaks (DC coupling)." },
        { "halfwave", 6,
            "On the oscilloscope, look for ripple once a cycle, on 13.44 V at the U1 input, as in a working supply, "
            "and "
            "ripple once a cycle, on 13.44 V at the U1 output, where a working supply shows flat line at 5 V (DC "
            "coupling)." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Make_debrief(Everyday(c.type, c.fault, false)).tell_tale, c.tell_tale) << c.type << " " << c.fault;
}

TEST(MakeDebrief, SaysHowTheOhmmeterTellsReadAlikeFaultsApart)
{
    // The paragraph gives the open reading 99999 ohms, the good value of the same part, and the
    // sister part as good.
    EXPECT_EQ(Make_debrief(Everyday("bridge", 3, true)).ohmmeter,
        "Double-click the primary and switch the ohmmeter on: it reads 99999 ohms, open, where a good primary "
        "reads 5.25 ohms; the secondary reads 0.13 ohms, good.");
    EXPECT_EQ(Make_debrief(Everyday("fullwave", 9, true)).ohmmeter,
        "Double-click the diode D2 and switch the ohmmeter on: it reads 99999 ohms, open, where a good diode D2 "
        "reads 320.25 ohms; the diode D1 reads 210.5 ohms, good (with normal lead polarity).");
    // No ohmmeter paragraph where the fault has no read-alike partner.
    EXPECT_EQ(Make_debrief(Everyday("bridge", 9, true)).ohmmeter, "");
    EXPECT_EQ(Make_debrief(Everyday("halfwave", 5, true)).ohmmeter, "");
}

// The explanation says once that only the ohmmeter tells the faults apart;
// the ohmmeter's paragraph says how, without saying it again.
TEST(MakeDebrief, SaysOnceThatOnlyTheOhmmeterTellsThemApart)
{
    // Counted over explanation, tell-tale and ohmmeter texts together: once when there is an
    // ohmmeter paragraph, never when there is none.
    for (const auto& type : Supply_types)
        for (int fault : Fault_codes_drawn(type)) {
            const Debrief d = Make_debrief(Everyday(type, fault, true));
            const std::string lesson = d.explanation + " " + d.tell_tale + " " + d.ohmmeter;
            std::size_t times = 0;
            // The search restarts one character past each match, so each place is counted once.
            for (auto at = lesson.find("only the ohmmeter"); at != std::string::npos;
                 at = lesson.find("only the ohmmeter", at + 1))
                ++times;
            EXPECT_EQ(times, d.ohmmeter.empty() ? 0u : 1u) << type << " " << fault << ": " << lesson;
        }
}

// "You saw" is what the display's eight cells held, not the whole reading.
TEST(MakeDebrief, ShowsTheReadingAsTheDisplayShowedIt)
{
    // Display cells are cut, not rounded: "0.38653804" becomes "0.386538", "-12.345678" becomes
    // "-12.3456" rather than "-12.3457", and "120.1" fits whole.
    Debrief_inputs in = Everyday("bridge", 5, true);
    in.Probes = { { 18, DC_row, "0.38653804" }, { 20, DC_row, "-12.345678" }, { 4, AC_row, "120.1" } };
    const Debrief d = Make_debrief(in);
    ASSERT_EQ(d.probes.size(), 3u);
    EXPECT_EQ(d.probes[0].seen, "0.386538");
    EXPECT_EQ(d.probes[1].seen, "-12.3456");
    EXPECT_EQ(d.probes[2].seen, "120.1");
}

// The scope's settings when the student looked: the same trace is a shape,
// a flat line or nothing at all, and the working supply is described at the
// same settings.
TEST(TraceOnScreen, SaysWhatTheScreenShowedAtTheStudentsSettings)
{
    const Debrief_inputs in = Everyday("fullwave", 5, false);
    const Signal_table open_c1 = Filled_table("fullwave", in.Parameters, 5);
    const Signal_table working = Working_supply_table("fullwave", in.Parameters);
    const double regulator = in.Parameters.Regulator_voltage;
    // Builds a scope at a gain item and coupling, centred both ways. A positive raised count
    // presses raise that many times; a negative count presses lower.
    const auto scope = [](int gain_item, bool ac, int raised) {
        Oscilloscope o;
        o.choose_gain(gain_item);
        o.set_ac_coupling(ac);
        o.centre_vertically();
        o.centre_horizontally();
        for (int i = 0; i < raised; ++i)
            o.raise_trace();
        for (int i = 0; i > raised; --i)
            o.lower_trace();
        return o;
    };
    const struct {
        const Signal_table* table;
        Oscilloscope settings;
        const char* shown;
    } cases[] = {
        { &working, scope(3, false, 0), "flat line at 13.44 V" }, // 50 V a division: the ripple is lost
        { &working, scope(1, false, 0), "no trace: it lay above the screen" }, // 13 V at 1 V a division
        { &working, scope(1, true, 0), "ripple twice a cycle" }, // AC coupling brings the ripple down
        { &open_c1, scope(2, false, 0), "full-wave pulses" },
        { &open_c1, scope(1, false, 0), "full-wave pulses, partly off the screen" },
        { &working, scope(0, true, -40), "no trace: it lay below the screen" }, // lowered as far as it goes
    };
    // Point 18 is the top of C1, where the open capacitor and the working supply differ most.
    for (const auto& c : cases)
        EXPECT_EQ(Trace_on_screen(*c.table, 18, c.settings, regulator), c.shown)
            << c.shown << " gain " << c.settings.gain() << " at " << c.settings.vertical_position();

    // In the lesson both columns are at the student's settings.
    Debrief_inputs probed = in;
    // With a probe taken at gain item 3 on DC, both columns are described at those settings. The
    // working column reads "flat line at 13.44 V", not the ripple shown at default settings.
    probed.Probes = { { 18, DC_row, "", scope(3, false, 0) } };
    const Debrief d = Make_debrief(probed);
    ASSERT_EQ(d.probes.size(), 1u);
    EXPECT_EQ(d.probes[0].seen, Trace_on_screen(open_c1, 18, scope(3, false, 0), regulator));
    EXPECT_EQ(d.probes[0].working, "flat line at 13.44 V");
}

// Each part chosen wrongly, once, with a reading that shows it was not that
// part: one the student took where there is one.
TEST(MakeDebrief, SaysWhyEachPartChosenWronglyWasNotIt)
{
    Debrief_inputs in = Everyday("bridge", 5, true);
    in.Probes = { { 20, DC_row, "7.1" } };
    // Part 1 is listed twice but explained once, and parts keep the order first chosen. The switch
    // is answered with the student's own probe at point 20 and its value in the faulty table.
    in.Parts_chosen_wrongly = { 1, 6, 1 };
    EXPECT_EQ(Make_debrief(in).wrong_choices,
        "You chose Switch: with it failed, DC at the U1 output would read 0 V; it reads "
            + Volts_of(Filled_table("bridge", in.Parameters, 5).at(DC_row, 20))
            + " V. You chose Resistor R1: no reading points to it, and it is not a part that fails in this supply.");

    // A part whose fault reads alike is answered by pointing to the ohmmeter, not to a reading.
    Debrief_inputs alike = Everyday("halfwave", 3, true);
    alike.Parts_chosen_wrongly = { 4 };
    EXPECT_EQ(Make_debrief(alike).wrong_choices,
        "You chose Transformer secondary: its fault reads the same voltages, and only the ohmmeter shows it good.");

    // No wrong choices give an empty text.
    EXPECT_EQ(Make_debrief(Everyday("bridge", 5, true)).wrong_choices, "");
}

TEST(MakeDebrief, AFaultTheTypeNeverDrawsGivesNoLesson)
{
    // Code 10 is not drawn for the half-wave supply, so there is no explanation, no tell-tale and
    // no places.
    const Debrief d = Make_debrief(Everyday("halfwave", 10, true));
    EXPECT_EQ(d.explanation, "");
    EXPECT_EQ(d.tell_tale, "");
    EXPECT_TRUE(d.tell_tale_places.empty());
}

// Where the board's rectifier is part of a sentence, each type has its own
// text; these are the texts as the lesson has always shown them.
TEST(FaultExplanation, NamesEachBoardsOwnRectifier)
{
    const struct {
        const char* type;
        int code;
        const char* text;
    } cases[] = {
        { "bridge", 1,
            "The switch does not close, so the mains stops at it. The fuse, the transformer, the bridge, C1 and the "
            "regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's "
            "line side carry the mains." },
        { "halfwave", 2,
            "The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's "
            "primary, so the secondary, the diode, C1 and the regulator are all dead." },
        { "fullwave", 4,
            "The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so the "
            "two diodes, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the "
            "ohmmeter tells the two windings apart." },
        { "bridge", 5,
            "Without the filter capacitor nothing holds the voltage up between the peaks: the bridge delivers bare "
            "full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC instead "
            "of a small ripple, and the regulator drops out near every zero crossing, so its output reads below its "
            "rating." },
        { "fullwave", 5,
            "Without the filter capacitor nothing holds the voltage up between the peaks: the two diodes deliver bare "
            "full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC instead "
            "of a small ripple, and the regulator drops out near every zero crossing, so its output reads below its "
            "rating." },
        { "halfwave", 7,
            "The regulator is open: its input gets the normal filtered voltage from C1, but nothing comes out. Every "
            "point up to the regulator's input reads as in a working supply; only the output reads 0 V." },
        { "fullwave", 9,
            "With D2 open only one half of the centre-tapped secondary is used, so the supply works as a half-wave "
            "rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and the "
            "regulator still holds its output. An open D1 gives exactly the same voltages; only the ohmmeter tells "
            "which diode is open." },
        { "bridge", 11,
            "With one diode open the bridge conducts on one half of each line cycle only, so it works as a half-wave "
            "rectifier: C1 is charged once per cycle, its ripple doubles and falls to line frequency, and the "
            "regulator still holds its output. With D4 open C1 charges about a volt lower than normal, and both "
            "corners rise to C1's level." },
    };
    // Exact texts: a change to any wording fails here.
    for (const auto& c : cases)
        EXPECT_EQ(Fault_explanation(c.type, c.code), c.text) << c.type << " " << c.code;
}

// The lesson in another language: the translation's own words and order
// around the arguments, and the numbers written as the meters write them.
class Translated_lesson : public ::testing::Test {
protected:
    // The reversing lookup is removed after each test, so later tests see plain English.
    void TearDown() override { Set_translation({}); }
};

// A lookup that keeps of every text only its placeholders, "{%2|%1}" for
// "... %1 ... %2 ..." put the other way round: what is left of the lesson is
// what no translation can reach.
std::string Placeholders_reversed(const char*, const char* english)
{
    std::vector<std::string> found;
    for (const char* c = english; *c; ++c)
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9')
            found.push_back(std::string(c, 2));
    std::string text = "{";
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        text += (it == found.rbegin() ? "" : "|") + *it;
    return text + "}";
}

TEST_F(Translated_lesson, EveryWordOfEveryLessonGoesThroughTheTranslation)
{
    // Every drawn fault, both instruments, and a probe on every shown point and row with a comma
    // reading are all put through the reversing lookup.
    Set_translation(Placeholders_reversed);
    for (const auto& type : Supply_types)
        for (int code : Fault_codes_drawn(type))
            for (bool voltmeter : { true, false }) {
                Debrief_inputs in = Everyday(type, code, voltmeter);
                in.Decimal_separator = ",";
                for (int point : Shown_points(type))
                    for (int row : { DC_row, AC_row })
                        in.Probes.push_back({ point, row, "1,5" });
                const Debrief d = Make_debrief(in);
                std::vector<std::string> texts { d.fault, d.explanation, d.tell_tale, d.ohmmeter };
                for (const Probe_row& row : d.probes)
                    texts.insert(texts.end(), { row.point, row.setting, row.seen, row.working });
                // Any letter left in a text means some wording bypassed Translate. Only the
                // argument values, the braces and bars of the lookup, and spaces may remain.
                for (const std::string& text : texts) {
                    // Left are only the arguments, numbers with a decimal comma,
                    // and the space between two whole sentences.
                    const bool only_arguments = std::all_of(text.begin(), text.end(), [](char c) {
                        return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '{' || c == '}' || c == '|'
                            || c == ' ';
                    });
                    EXPECT_TRUE(only_arguments)
                        << type << " " << code << (voltmeter ? " voltmeter: " : " scope: ") << text;
                }
            }
}

TEST_F(Translated_lesson, ArgumentsGoWhereTheTranslationPutsThem)
{
    Set_translation(Placeholders_reversed);
    Debrief_inputs in = Everyday("bridge", 2, true);
    in.Probes = { { 18, DC_row, "0,021" } };
    in.Decimal_separator = ",";
    // Point names carry no placeholders, so each one becomes "{}" inside the nested arguments.
    Debrief d = Make_debrief(in);
    // The tell-tale of an open fuse, its two readings listed the other way
    // round: the transformer side (working supply's reading, reading, point),
    // then the switch side as in a working supply (reading, point).
    EXPECT_EQ(d.tell_tale, "{{{120|0|{}}|{120|{}}}}");
    // The working value 12.74 is written with the comma separator even though the probe text came
    // from the student.
    EXPECT_EQ(d.probes[0].working, "12,74");

    in = Everyday("fullwave", 9, true);
    in.Decimal_separator = ",";
    // Open diode D2 (99999 ohms, 320.25 when good), good diode D1 (210.5 ohms),
    // the placeholders in the reverse of the English order: D1's reading, D1,
    // the good reading, D2, the open reading, D2.
    EXPECT_EQ(Make_debrief(in).ohmmeter, "{210,5|1|320,25|2|99999|2}");
}

TEST(MakeDebrief, WritesEveryNumberWithTheMetersDecimalSeparator)
{
    // The separator reaches numbers inside the scope description as well as the meter readings.
    Debrief_inputs in = Everyday("fullwave", 5, false);
    in.Decimal_separator = ",";
    in.Probes = { { 18, AC_row, "stale" }, { 18, DC_row, "stale" } };
    const Debrief d = Make_debrief(in);
    EXPECT_EQ(d.tell_tale,
        "On the oscilloscope, look for full-wave pulses at the top of C1, where a working supply "
        "shows ripple twice a cycle, on 13,44 V (DC coupling).");
    EXPECT_EQ(d.probes[1].working, "ripple twice a cycle, on 13,44 V");

    in = Everyday("bridge", 3, true);
    in.Decimal_separator = ",";
    in.Probes = { { 18, DC_row, "0,021" } };
    const Debrief meter = Make_debrief(in);
    EXPECT_EQ(meter.probes[0].working, "12,74");
    // The winding readings 5.25 and 0.13 also take the comma.
    EXPECT_NE(
        meter.ohmmeter.find("where a good primary reads 5,25 ohms; the secondary reads 0,13 ohms"), std::string::npos)
        << meter.ohmmeter;
}

// ---- the session's side: the probe log and the lesson's availability ---------

TEST(ProbeLog, RecordsWhatTheStudentProbedOnThisSupplyOnly)
{
    Seeded_rig rig(2718u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    Session& t = rig.t;
    // The log starts empty: the reading the program takes itself when the supply starts is not
    // recorded.
    EXPECT_TRUE(t.probe_log().readings().empty()); // the program's own reading on ground is not a probe

    std::vector<std::string> shown;
    const auto probe = [&](int point) {
        t.probe(point);
        shown.push_back(rig.ui.text(Control::Voltmeter_Display));
    };
    probe(18);
    // Probing the same point and row again replaces its row with the newer text. The first display
    // text is therefore dropped from the expected list.
    probe(18); // the same probe again: one row, the latest text
    shown.erase(shown.begin());
    // Changing the meter to AC while it stays on point 18 records a new AC row for that point,
    // with the text the display then shows.
    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
    shown.push_back(rig.ui.text(Control::Voltmeter_Display));
    probe(7);

    const auto& log = t.probe_log().readings();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].point, 18);
    EXPECT_EQ(log[0].row, DC_row);
    EXPECT_EQ(log[1].point, 18);
    EXPECT_EQ(log[1].row, AC_row);
    EXPECT_EQ(log[2].point, 7);
    EXPECT_EQ(log[2].row, AC_row);
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i].shown, shown[i]) << i;

    // Moving to the next supply empties the log and gives it the new supply's fault code.
    rig.solve();
    rig.t.next_supply();
    EXPECT_TRUE(t.probe_log().readings().empty());
    EXPECT_EQ(t.probe_log().fault_code(), t.fault_code());
}

TEST(SessionDebrief, AShortedRegulatorIsStillNamedAfterGradingRewritesItsCode)
{
    Seeded_rig rig(5u);
    rig.start("Fullwave_Trouble_with_Voltmeter");
    // Code 6 is placed in the current slot, and the supply is rebuilt from it before grading.
    Test_access::faults(rig.t)[static_cast<std::size_t>(Test_access::current_problem(rig.t))] = 6;
    Test_access::set_up_supply(rig.t);
    rig.solve();
    ASSERT_EQ(rig.t.fault_code(), 7); // grading has turned it into its answer
    // Even after grading has turned the code into 7, the debrief still names the fault the supply
    // was built with.
    EXPECT_EQ(Debrief_of_current_supply(rig.t).fault, "Regulator U1 shorted");
}

TEST(SessionDebrief, IsAvailableOnlyOnceATroubleshootingSupplyIsGraded)
{
    Seeded_rig rig(77u);
    rig.start("Halfwave_Trouble_with_Scope");
    // Not before grading, and not after two wrong answers. The third wrong answer makes the lesson
    // available.
    EXPECT_FALSE(Debrief_available(rig.t));
    rig.grade_wrong();
    rig.grade_wrong();
    EXPECT_FALSE(Debrief_available(rig.t));
    rig.grade_wrong();
    EXPECT_TRUE(Debrief_available(rig.t));
    // A new supply withdraws the lesson until that supply is graded in turn, here by solving it.
    rig.t.next_supply();
    EXPECT_FALSE(Debrief_available(rig.t));
    rig.solve();
    EXPECT_TRUE(Debrief_available(rig.t));

    Seeded_rig practice(77u);
    practice.start("Halfwave_Practice_with_Voltmeter");
    // The grade button is hidden in practice; even pressed three times from
    // here, nothing is graded and the working supply has no lesson.
    for (int i = 0; i < 3; ++i)
        practice.t.grade_selected_part();
    // The score cover panel stays hidden, which shows that the grade presses in practice graded
    // nothing.
    EXPECT_FALSE(practice.ui.is_visible(Control::Score_page_text_cover_panel));
    EXPECT_FALSE(Debrief_available(practice.t));
}

} // namespace
} // namespace velmora::testing
