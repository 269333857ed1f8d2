// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_explanations.h"

#include "common/translate.h"

#include <array>

namespace velmora {

namespace {

// The three supply types that have explanations and test-point names; any other string makes
// Fault_explanation and Test_point_name return empty.
bool Known_type(const std::string& Supply_type)
{
    return Supply_type == "bridge" || Supply_type == "fullwave" || Supply_type == "halfwave";
}

// Every explanation is whole sentences, one text per supply type where the
// rectifier shows in them, so a translation can give each its own word order
// and grammar. An entry without a type holds for every type; `then` is one
// more sentence the lesson adds.
struct Explanation {
    // Null makes the entry match every supply type.
    const char* Supply_type;
    // Codes are numbered as in Fault_in_plain_words, 1 to 11.
    int Fault_code;
    const char* text;
    // Appended after `text` with one space; null when the entry has none.
    const char* then = nullptr;
};

// The sentence shared by the four bridge diode faults, 8 to 11; each of those entries adds its own
// `then` sentence about the corners.
constexpr const char* One_bridge_diode_open = Translatable("Lesson",
    "With one diode open the bridge conducts on one half of each line cycle only, so it works as a half-wave "
    "rectifier: C1 is charged once per cycle, its ripple doubles and falls to line frequency, and the regulator "
    "still holds its output.");

// Searched front to back and the first match wins. Every type and code that Last_fault_code_drawn
// allows has an entry: codes 1 to 5 per type, 6 and 7 for all, 8 for each type, 9 for fullwave and
// bridge, 10 and 11 for the bridge alone.
const Explanation Explanations[] = {
    { "bridge", 1,
        Translatable("Lesson",
            "The switch does not close, so the mains stops at it. The fuse, the transformer, the bridge, C1 and the "
            "regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's "
            "line side carry the mains.") },
    { "fullwave", 1,
        Translatable("Lesson",
            "The switch does not close, so the mains stops at it. The fuse, the transformer, the two diodes, C1 and "
            "the regulator get nothing: every point past the switch reads 0 V, and only the line input and the "
            "switch's line side carry the mains.") },
    { "halfwave", 1,
        Translatable("Lesson",
            "The switch does not close, so the mains stops at it. The fuse, the transformer, the diode, C1 and the "
            "regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's "
            "line side carry the mains.") },
    { "bridge", 2,
        Translatable("Lesson",
            "The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's "
            "primary, so the secondary, the bridge, C1 and the regulator are all dead.") },
    { "fullwave", 2,
        Translatable("Lesson",
            "The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's "
            "primary, so the secondary, the two diodes, C1 and the regulator are all dead.") },
    { "halfwave", 2,
        Translatable("Lesson",
            "The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's "
            "primary, so the secondary, the diode, C1 and the regulator are all dead.") },
    { "bridge", 3,
        Translatable("Lesson",
            "The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The "
            "mains reaches the primary, but the secondary, the bridge, C1 and the regulator read 0 V. An open "
            "secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.") },
    { "fullwave", 3,
        Translatable("Lesson",
            "The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The "
            "mains reaches the primary, but the secondary, the two diodes, C1 and the regulator read 0 V. An open "
            "secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.") },
    { "halfwave", 3,
        Translatable("Lesson",
            "The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The "
            "mains reaches the primary, but the secondary, the diode, C1 and the regulator read 0 V. An open "
            "secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.") },
    { "bridge", 4,
        Translatable("Lesson",
            "The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so "
            "the bridge, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the "
            "ohmmeter tells the two windings apart.") },
    { "fullwave", 4,
        Translatable("Lesson",
            "The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so "
            "the two diodes, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only "
            "the ohmmeter tells the two windings apart.") },
    { "halfwave", 4,
        Translatable("Lesson",
            "The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so "
            "the diode, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the "
            "ohmmeter tells the two windings apart.") },
    { "bridge", 5,
        Translatable("Lesson",
            "Without the filter capacitor nothing holds the voltage up between the peaks: the bridge delivers bare "
            "full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC "
            "instead of a small ripple, and the regulator drops out near every zero crossing, so its output reads "
            "below its rating.") },
    { "fullwave", 5,
        Translatable("Lesson",
            "Without the filter capacitor nothing holds the voltage up between the peaks: the two diodes deliver "
            "bare full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC "
            "instead of a small ripple, and the regulator drops out near every zero crossing, so its output reads "
            "below its rating.") },
    { "halfwave", 5,
        Translatable("Lesson",
            "Without the filter capacitor the diode delivers bare half-wave pulses, one per line cycle, with nothing "
            "in between. The top of C1 reads about a third of the peak as DC and several volts of AC, and the "
            "regulator only holds during each pulse, so its output reads about half its rating.") },
    { nullptr, 6,
        Translatable("Lesson",
            "The regulator is shorted from input to output, so it no longer regulates: the filtered but unregulated "
            "voltage on C1, ripple and all, reaches the output. The output reads the same as the regulator's input, "
            "well above the regulator's rating.") },
    { nullptr, 7,
        Translatable("Lesson",
            "The regulator is open: its input gets the normal filtered voltage from C1, but nothing comes out. Every "
            "point up to the regulator's input reads as in a working supply; only the output reads 0 V.") },
    { "halfwave", 8,
        Translatable("Lesson",
            "The supply's only diode is open, so nothing reaches C1. The secondary and D1's anode carry the normal "
            "AC, but D1's cathode, C1, R1 and the regulator read 0 V.") },
    { "fullwave", 8,
        Translatable("Lesson",
            "With D1 open only one half of the centre-tapped secondary is used, so the supply works as a half-wave "
            "rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and the "
            "regulator still holds its output. An open D2 gives exactly the same voltages; only the ohmmeter tells "
            "which diode is open.") },
    { "fullwave", 9,
        Translatable("Lesson",
            "With D2 open only one half of the centre-tapped secondary is used, so the supply works as a half-wave "
            "rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and the "
            "regulator still holds its output. An open D1 gives exactly the same voltages; only the ohmmeter tells "
            "which diode is open.") },
    { "bridge", 8, One_bridge_diode_open,
        Translatable("Lesson", "With D1 open the S1 corner sits at only about 1.4 V DC, far below the S2 corner.") },
    { "bridge", 9, One_bridge_diode_open,
        Translatable("Lesson",
            "With D2 open both corners sit 0.7 V lower than in a working bridge, and the S2 corner carries nearly the "
            "whole secondary voltage as AC.") },
    { "bridge", 10, One_bridge_diode_open,
        Translatable("Lesson",
            "With D3 open both corners sit 1.4 V lower than in a working bridge, and each carries a little more than "
            "half the secondary voltage as AC.") },
    { "bridge", 11, One_bridge_diode_open,
        Translatable(
            "Lesson", "With D4 open C1 charges about a volt lower than normal, and both corners rise to C1's level.") },
};

} // namespace

// The highest fault code a board of this type can have: 11 for the bridge with four diodes, 9 for
// fullwave with two, 8 for halfwave with one, since codes 8 onward are the diodes. Unknown types
// give 0, which leaves no valid code.
int Last_fault_code_drawn(const std::string& Supply_type)
{
    if (Supply_type == "bridge")
        return 11;
    if (Supply_type == "fullwave")
        return 9;
    if (Supply_type == "halfwave")
        return 8;
    return 0;
}

// The fault's short name does not depend on the supply type, so codes past a type's last one still
// get words, e.g. 11 gives "Diode D4 open" whatever the board.
std::string Fault_in_plain_words(int Fault_code)
{
    // Indexed by code minus one: code 8 reads words[7], "Diode D1 open".
    static const std::array<const char*, 11> words {
        Translatable("Lesson", "Switch open"),
        Translatable("Lesson", "Fuse open"),
        Translatable("Lesson", "Transformer primary open"),
        Translatable("Lesson", "Transformer secondary open"),
        Translatable("Lesson", "Capacitor C1 open"),
        Translatable("Lesson", "Regulator U1 shorted"),
        Translatable("Lesson", "Regulator U1 open"),
        Translatable("Lesson", "Diode D1 open"),
        Translatable("Lesson", "Diode D2 open"),
        Translatable("Lesson", "Diode D3 open"),
        Translatable("Lesson", "Diode D4 open"),
    };
    // 0, negatives and anything above 11 give an empty string.
    if (Fault_code < 1 || Fault_code > 11)
        return {};
    // The table holds the untranslated texts; Translate runs on each call.
    return Translate("Lesson", words[static_cast<std::size_t>(Fault_code - 1)]);
}

std::string Fault_explanation(const std::string& Supply_type, int Fault_code)
{
    // The range depends on the type: code 10 passes for the bridge but is rejected for fullwave,
    // whose last code is 9.
    if (Fault_code < 1 || Fault_code > Last_fault_code_drawn(Supply_type))
        return {};
    for (const Explanation& e : Explanations) {
        // Skips entries for another code, and typed entries for another supply type; untyped
        // entries pass for any type.
        if (e.Fault_code != Fault_code || (e.Supply_type && Supply_type != e.Supply_type))
            continue;
        std::string text = Translate("Lesson", e.text);
        // For bridge code 9 this gives the shared one-diode text, a space, then the sentence about
        // D2.
        if (e.then) {
            text += ' ';
            text += Translate("Lesson", e.then);
        }
        return text;
    }
    // Fallback when no entry matches the pair.
    return {};
}

// Points 1 to 24 are named alike on every board except 10 to 17, the diode positions: on the
// bridge 10 to 13 are the tops of D1 to D4 and 14 to 17 their bottoms, so 12 is the top of D3 and
// 15 the bottom of D2.
std::string Test_point_name(const std::string& Supply_type, int point)
{
    // Indexed by point minus one; the empty slots for points 10 to 17 are never read, as those
    // points are named below.
    static const std::array<const char*, 24> common {
        Translatable("Lesson", "line input L1"),
        Translatable("Lesson", "line input L2"),
        Translatable("Lesson", "main ground"),
        Translatable("Lesson", "switch's line side"),
        Translatable("Lesson", "switch's fuse side"),
        Translatable("Lesson", "fuse's switch side"),
        Translatable("Lesson", "fuse's transformer side"),
        Translatable("Lesson", "secondary lead S1"),
        Translatable("Lesson", "secondary lead S2"),
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        Translatable("Lesson", "top of C1"),
        Translatable("Lesson", "top of R1"),
        Translatable("Lesson", "U1 output"),
        Translatable("Lesson", "U1 common"),
        Translatable("Lesson", "U1 input"),
        Translatable("Lesson", "primary lead P1"),
        Translatable("Lesson", "primary lead P2"),
    };
    // A point outside 1 to 24, or an unknown type, gets an empty name.
    if (point < 1 || point > 24 || !Known_type(Supply_type))
        return {};
    // Outside the diode positions the common table answers, e.g. point 18 reads common[17], "top
    // of C1", and point 20 gives "U1 output".
    if (point < 10 || point > 17)
        return Translate("Lesson", common[static_cast<std::size_t>(point - 1)]);
    // The diode positions: the bridge uses all four, the other boards name
    // what sits in the positions they use.
    if (Supply_type == "bridge")
        return point <= 13 ? With_arguments(Translate("Lesson", "top of D%1"), { std::to_string(point - 9) })
                           : With_arguments(Translate("Lesson", "bottom of D%1"), { std::to_string(point - 13) });
    // Fullwave and halfwave both put D1 at positions 11 and 15; only fullwave has D2, at 13 and
    // 17.
    switch (point) {
    case 11:
        return Translate("Lesson", "D1 anode");
    case 15:
        return Translate("Lesson", "D1 cathode");
    case 13:
        // Halfwave has no D2, so it gets an empty name here.
        return Supply_type == "fullwave" ? Translate("Lesson", "D2 cathode") : "";
    case 17:
        return Supply_type == "fullwave" ? Translate("Lesson", "D2 anode") : "";
    // Positions 10, 12, 14 and 16 are unused outside the bridge.
    default:
        return {};
    }
}

} // namespace velmora
