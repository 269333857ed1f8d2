// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"
#include "circuit/fill_steps.h"

namespace velmora {

using fill::Node_signal;
using fill::Write_node;

namespace {

// Two diodes, at the board positions of diodes 2 and 4; the points of
// positions 1 and 3 are not there and their columns are left alone.
constexpr int Shown_points[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24};

} // namespace

void Assign_full_wave_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code)
{
    const auto symbols = fill::Begin_board(table, Shown_points, 9, p, Fault_code);
    if (!symbols)
        return;
    const auto [L, S, P, R, W] = *symbols;

    // Both outer ends of the centre-tapped winding, and the anodes on them.
    for (int point : {8, 9, 11, 17})
        table.at(AC_row, point) = S;

    Node_signal filter{P - 0.7, W, 5};
    Node_signal output{R, 0.0, 1};

    switch (Fault_code) {
    case 5:
        filter = {(P - 0.7) / 1.73, (P - 0.7) / 3, 2};
        // The two rows of the dropping-out output hold under different
        // headroom: the DC reading needs two diode drops, the AC reading one.
        output = {P - 1.4 >= R ? R * 0.8 : 0.0, P - 0.7 >= R ? R * 0.3 : 0.0, 6};
        break;
    case 6:
        output = filter; // shorted input to output
        break;
    case 7:
        output = {0.0, 0.0, 1};
        break;
    case 8:
    case 9:
        // One half of the winding is lost: ripple at line frequency, twice as big.
        filter = {P - 0.7, W * 2, 4};
        break;
    }

    Write_node(table, {13, 15, 18, 19, 22}, filter);
    Write_node(table, {20}, output);
}

} // namespace velmora
