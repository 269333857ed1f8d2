// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The drawn values of one power supply. Everything is redrawn for every problem.
struct Circuit_parameters {
    double Line_voltage = 0.0;       // volts rms, 109.0 .. 126.9
    int Secondary_rating = 0;        // 9 .. 12, the nominal rating on the parts page
    double Secondary_voltage = 0.0;  // volts rms, follows the line voltage
    double Ripple_voltage = 0.0;     // volts, 2 % up to 4 % of the peak secondary
    double Regulator_voltage = 0.0;  // 5, 6, 7 or 8
    std::array<double, 5> Diode_forward_ohms{}; // indexed 1..4 (D1..D4); [0] unused
    double Primary_ohms = 0.0;
    double Secondary_ohms = 0.0;
    double Resistor_ohms = 0.0;

    double Peak_secondary() const { return Secondary_voltage * 1.414; }
};

// A value in [low, high + 0.99): whole hundredths from one draw plus a
// continuous part from a second. The range product is kept in 16 bits.
double Get_Ohmmeter_Random_Values(Random_source& random, std::int16_t Random_low, std::int16_t Random_high);

// Every draw of a problem, in the order the set-up makes them.
Circuit_parameters Draw_problem_parameters(Random_source& random);

struct Part_spec_texts {
    std::string Secondary_spec_text;
    std::string Secondary_CT_spec_text;
    std::string Diode_spec_text;
    std::string Capacitor_spec_text;
    std::string Regulator_spec_text;
};

Part_spec_texts Make_part_spec_texts(const Circuit_parameters& p);

// The five lines of the "Part Specifications" page for a supply type key.
std::array<std::string, 5> Component_spec_lines(const Part_spec_texts& texts, const std::string& Supply_type);

} // namespace velmora
