// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/fault_models.h"
#include "circuit/parameters.h"
#include "circuit/signal_table.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace velmora::fill {

struct Node_signal {
    double dc;
    double ac;
    std::int16_t shape;
};

// The names every model's formulas are written in.
struct Symbols {
    double L; // line voltage, rms
    double S; // secondary voltage, rms
    double P; // peak secondary
    double R; // regulator voltage
    double W; // ripple
};

inline Symbols Symbols_of(const Circuit_parameters& p)
{
    return { p.Line_voltage, p.Secondary_voltage, p.Peak_secondary(), p.Regulator_voltage, p.Ripple_voltage };
}

// Every test point on one node of a board shows the same thing.
inline void Write_node(Signal_table& table, std::initializer_list<int> points, const Node_signal& signal)
{
    for (int point : points) {
        table.at(DC_row, point) = signal.dc;
        table.at(AC_row, point) = signal.ac;
        table.Trace_shape[point] = signal.shape;
    }
}

// Every fill starts with plain shapes. A code the model does not know stops
// there and leaves the volts as they were; otherwise the points the board
// shows start from nothing, and the points it hides keep what they had.
inline bool Begin_fill(Signal_table& table, std::span<const int> shown_points, bool handled)
{
    for (int point = 1; point <= Test_point_count; ++point)
        table.Trace_shape[point] = 1;
    if (!handled)
        return false;
    for (int point : shown_points) {
        table.at(DC_row, point) = 0.0;
        table.at(AC_row, point) = 0.0;
    }
    return true;
}

// The mains side is the same on every board: the line reaches the switch
// always, the fuse once the switch is closed, and the primary once the fuse
// is whole. True when the secondary is live, that is unless the switch, the
// fuse or either winding is open.
inline bool Write_line_side(Signal_table& table, double L, int Fault_code)
{
    table.at(AC_row, 1) = L;
    table.at(AC_row, 4) = L;
    if (Fault_code >= 2) {
        table.at(AC_row, 5) = L;
        table.at(AC_row, 6) = L;
    }
    if (Fault_code >= 3) {
        table.at(AC_row, 7) = L;
        table.at(AC_row, 24) = L;
    }
    return Fault_code > 4;
}

// Every model's first steps: plain shapes, the shown points cleared and the
// mains side written. A model handles the fault codes 1 up to its board's
// last fault, and the fault-free supply. The formulas' symbols when the
// model goes on, that is when it handles the code and the secondary is live;
// nothing otherwise.
inline std::optional<Symbols> Begin_board(
    Signal_table& table, std::span<const int> shown_points, int last_fault, const Circuit_parameters& p, int Fault_code)
{
    const bool handled = (Fault_code >= 1 && Fault_code <= last_fault) || Fault_code == No_fault;
    if (!Begin_fill(table, shown_points, handled))
        return std::nullopt;
    const Symbols symbols = Symbols_of(p);
    if (!Write_line_side(table, symbols.L, Fault_code))
        return std::nullopt;
    return symbols;
}

} // namespace velmora::fill
