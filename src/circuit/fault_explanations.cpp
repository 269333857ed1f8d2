// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_explanations.h"

#include <array>

namespace velmora {

namespace {

bool Known_type(const std::string& Supply_type)
{
    return Supply_type == "bridge" || Supply_type == "fullwave" || Supply_type == "halfwave";
}

// What turns the secondary's AC into DC on this board, as the subject of a sentence.
std::string Rectifier(const std::string& Supply_type)
{
    if (Supply_type == "bridge")
        return "the bridge";
    if (Supply_type == "fullwave")
        return "the two diodes";
    return "the diode";
}

std::string Dead_from_the_mains(const std::string& Supply_type, int Fault_code)
{
    const std::string rest = Rectifier(Supply_type) + ", C1 and the regulator";
    switch (Fault_code) {
    case 1:
        return "The switch does not close, so the mains stops at it. The fuse, the transformer, " + rest
            + " get nothing: every point past the switch reads 0 V, and only the line input and the switch's line "
              "side carry the mains.";
    case 2:
        return "The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's "
               "primary, so the secondary, "
            + rest + " are all dead.";
    case 3:
        return "The primary winding is broken, so no current flows in it and nothing is induced in the secondary. "
               "The mains reaches the primary, but the secondary, "
            + rest
            + " read 0 V. An open secondary gives exactly the same voltages; only the ohmmeter tells the two "
              "windings apart.";
    default:
        return "The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, "
               "so "
            + rest
            + " read 0 V. An open primary gives exactly the same voltages; only the ohmmeter tells the two "
              "windings apart.";
    }
}

std::string Regulator_fault(int Fault_code)
{
    if (Fault_code == 6)
        return "The regulator is shorted from input to output, so it no longer regulates: the filtered but "
               "unregulated voltage on C1, ripple and all, reaches the output. The output reads the same as the "
               "regulator's input, well above the regulator's rating.";
    return "The regulator is open: its input gets the normal filtered voltage from C1, but nothing comes out. "
           "Every point up to the regulator's input reads as in a working supply; only the output reads 0 V.";
}

std::string Capacitor_open(const std::string& Supply_type)
{
    if (Supply_type == "halfwave")
        return "Without the filter capacitor the diode delivers bare half-wave pulses, one per line cycle, with "
               "nothing in between. The top of C1 reads about a third of the peak as DC and several volts of AC, and "
               "the regulator only holds during each pulse, so its output reads about half its rating.";
    return "Without the filter capacitor nothing holds the voltage up between the peaks: " + Rectifier(Supply_type)
        + " deliver" + (Supply_type == "bridge" ? "s" : "")
        + " bare full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC "
          "instead of a small ripple, and the regulator drops out near every zero crossing, so its output reads "
          "below its rating.";
}

std::string Diode_open(const std::string& Supply_type, int Fault_code)
{
    if (Supply_type == "halfwave")
        return "The supply's only diode is open, so nothing reaches C1. The secondary and D1's anode carry the "
               "normal AC, but D1's cathode, C1, R1 and the regulator read 0 V.";
    if (Supply_type == "fullwave")
        return std::string("With ") + (Fault_code == 8 ? "D1" : "D2")
            + " open only one half of the centre-tapped secondary is used, so the supply works as a half-wave "
              "rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and "
              "the regulator still holds its output. An open "
            + (Fault_code == 8 ? "D2" : "D1")
            + " gives exactly the same voltages; only the ohmmeter tells which diode is open.";
    static const std::array<const char*, 4> corners {
        "With D1 open the S1 corner sits at only about 1.4 V DC, far below the S2 corner.",
        "With D2 open both corners sit 0.7 V lower than in a working bridge, and the S2 corner carries nearly the "
        "whole secondary voltage as AC.",
        "With D3 open both corners sit 1.4 V lower than in a working bridge, and each carries a little more than "
        "half the secondary voltage as AC.",
        "With D4 open C1 charges about a volt lower than normal, and both corners rise to C1's level.",
    };
    return std::string("With one diode open the bridge conducts on one half of each line cycle only, so it works as "
                       "a half-wave rectifier: C1 is charged once per cycle, its ripple doubles and falls to line "
                       "frequency, and the regulator still holds its output. ")
        + corners[static_cast<std::size_t>(Fault_code - 8)];
}

} // namespace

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

std::string Fault_in_plain_words(int Fault_code)
{
    static const std::array<const char*, 11> words {
        "Switch open",
        "Fuse open",
        "Transformer primary open",
        "Transformer secondary open",
        "Capacitor C1 open",
        "Regulator U1 shorted",
        "Regulator U1 open",
        "Diode D1 open",
        "Diode D2 open",
        "Diode D3 open",
        "Diode D4 open",
    };
    if (Fault_code < 1 || Fault_code > 11)
        return {};
    return words[static_cast<std::size_t>(Fault_code - 1)];
}

std::string Fault_explanation(const std::string& Supply_type, int Fault_code)
{
    if (Fault_code < 1 || Fault_code > Last_fault_code_drawn(Supply_type))
        return {};
    if (Fault_code <= 4)
        return Dead_from_the_mains(Supply_type, Fault_code);
    if (Fault_code == 5)
        return Capacitor_open(Supply_type);
    if (Fault_code <= 7)
        return Regulator_fault(Fault_code);
    return Diode_open(Supply_type, Fault_code);
}

std::string Test_point_name(const std::string& Supply_type, int point)
{
    static const std::array<const char*, 24> common {
        "line input L1",
        "line input L2",
        "main ground",
        "switch's line side",
        "switch's fuse side",
        "fuse's switch side",
        "fuse's transformer side",
        "secondary lead S1",
        "secondary lead S2",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "top of C1",
        "top of R1",
        "U1 output",
        "U1 common",
        "U1 input",
        "primary lead P1",
        "primary lead P2",
    };
    if (point < 1 || point > 24 || !Known_type(Supply_type))
        return {};
    if (point < 10 || point > 17)
        return common[static_cast<std::size_t>(point - 1)];
    // The diode positions: the bridge uses all four, the other boards name
    // what sits in the positions they use.
    if (Supply_type == "bridge") {
        const std::string end = point <= 13 ? "top of D" : "bottom of D";
        return end + std::to_string(point <= 13 ? point - 9 : point - 13);
    }
    switch (point) {
    case 11:
        return "D1 anode";
    case 15:
        return "D1 cathode";
    case 13:
        return Supply_type == "fullwave" ? "D2 cathode" : "";
    case 17:
        return Supply_type == "fullwave" ? "D2 anode" : "";
    default:
        return {};
    }
}

} // namespace velmora
