// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/fault_models.h"
#include "circuit/fill_steps.h"

namespace velmora {

using fill::Node_signal;
using fill::Write_node;

void Assign_bridge_voltages(Signal_table& table, const Circuit_parameters& p, int Fault_code)
{
    // The bridge board shows every test point.
    static constexpr int all_points[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const auto symbols = fill::Begin_board(table, all_points, 11, p, Fault_code);
    if (!symbols)
        return;
    const auto [L, S, P, R, W] = *symbols;

    Node_signal corner_a{};
    Node_signal corner_b{};
    Node_signal positive{};
    Node_signal output{R, 0.0, 1};

    switch (Fault_code) {
    case 5: {
        corner_a = {S / 2 - 0.7, S / 2 + 0.5, 3};
        corner_b = corner_a;
        positive = {(P - 1.4) / 1.73, (P - 1.4) / 3, 2};
        // Without the capacitor the regulator drops out near every zero crossing,
        // and only holds at all while the pulses clear its output voltage.
        const bool regulates = P - 1.4 >= R;
        output = {regulates ? R * 0.8 : 0.0, regulates ? R * 0.3 : 0.0, 6};
        break;
    }
    case 6:
    case 7:
    case No_fault:
        corner_a = {(P - 0.7) / 2, S * 1.4 / 2, 8};
        corner_b = corner_a;
        positive = {P - 1.4, W, 5};
        if (Fault_code == 6)
            output = positive; // shorted input to output
        else if (Fault_code == 7)
            output = {0.0, 0.0, 1};
        break;
    // One open diode leaves a half-wave rectifier: the ripple doubles and
    // falls to line frequency, while the regulator still holds.
    case 8:
        corner_a = {1.4, (S + 1.4) / 2 - 0.7, 10};
        corner_b = {(P - 0.7) / 2 - 0.7, S - 0.7, 9};
        positive = {P - 1.4, W * 2, 4};
        break;
    case 9:
        corner_a = {(P - 0.7) / 2 - 0.7, (S + 1.4) / 2 - 0.7, 12};
        corner_b = {(P - 0.7) / 2 - 0.7, S - 0.7, 11};
        positive = {P - 1.4, W * 2, 4};
        break;
    case 10:
        corner_a = {(P - 0.7) / 2 - 1.4, (S + 1.4) / 2, 9};
        corner_b = {(P - 0.7) / 2 - 1.4, (S + 1.4) / 2, 10};
        positive = {P - 1.4, W * 2, 4};
        break;
    case 11:
        corner_a = {P - 2.4, (S + 1.4) / 2 + 1.4, 11};
        corner_b = {P - 2.4, (S + 1.4) / 2, 12};
        positive = {P - 2.4, W * 2, 4};
        break;
    }

    Write_node(table, {8, 16, 17}, corner_a);
    Write_node(table, {9, 10, 11}, corner_b);
    Write_node(table, {13, 15, 18, 19, 22}, positive);
    Write_node(table, {20}, output);
}

} // namespace velmora
