// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"
#include "circuit/fill_steps.h"

namespace velmora {

using fill::Node_signal;
using fill::Write_node;

namespace {

// The board has one diode, so the points of the other three positions are
// not there; their columns are left alone.
constexpr int Shown_points[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 18, 19, 20, 21, 22, 23, 24};

} // namespace

void Assign_half_wave_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code)
{
    const auto symbols = fill::Begin_board(table, Shown_points, 8, p, Fault_code);
    if (!symbols)
        return;
    const auto [L, S, P, R, W] = *symbols;

    // S1 is grounded; only S2 and the diode's anode carry the secondary.
    table.at(AC_row, 9) = S;
    table.at(AC_row, 11) = S;

    Node_signal filter{P - 0.7, W, 4};
    Node_signal output{R, 0.0, 1};

    switch (Fault_code) {
    case 5: {
        // Bare half-wave pulses: the regulator only holds during each pulse.
        filter = {(P - 0.7) / 3, (S - 0.7) / 2, 3};
        const bool regulates = P - 0.7 >= R;
        output = {regulates ? R * 0.5 : 0.0, regulates ? R * 0.5 : 0.0, 7};
        break;
    }
    case 6:
        output = filter; // shorted input to output
        break;
    case 7:
        output = {0.0, 0.0, 1};
        break;
    case 8: // the only diode is open: nothing reaches the filter
        filter = {0.0, 0.0, 1};
        output = {0.0, 0.0, 1};
        break;
    }

    Write_node(table, {15, 18, 19, 22}, filter);
    Write_node(table, {20}, output);
}

} // namespace velmora
