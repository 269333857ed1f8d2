// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/parameters.h"
#include "circuit/signal_table.h"
#include "common/random_source.h"

#include <array>
#include <string>

namespace velmora {

// The supply on the bench: its board type, the part values drawn for the
// current problem, the page that lists its parts' ratings and what every
// test point shows under the problem's fault.
class Supply_under_test {
public:
    // "halfwave", "fullwave" or "bridge"; anything else is a board without a model.
    void set_type(const std::string& type) { type_ = type; }
    const std::string& type() const { return type_; }

    // Draws the part values of a new problem, in the order the rules draw
    // them, and fills the signal table for the fault code.
    void set_up(Random_source& random, int fault_code);

    const Circuit_parameters& parameters() const { return parameters_; }
    const Signal_table& signal_table() const { return table_; }
    // The five lines of the "Part Specifications" page.
    std::array<std::string, 5> spec_lines() const { return Component_spec_lines(spec_texts_, type_); }

private:
    friend struct Test_access;
    std::string type_;
    Circuit_parameters parameters_;
    Part_spec_texts spec_texts_;
    Signal_table table_;
};

} // namespace velmora
