// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace velmora {

constexpr int Test_point_count = 24;
constexpr int DC_row = 1;
constexpr int AC_row = 2;

// What every test point of the current supply shows: row 1 the DC volts,
// row 2 the AC size, per test point 1..24 (index 0 unused), and the waveform
// number the oscilloscope draws there. Zero at program start; only the fault
// models write it, and they never clear it as a whole.
struct Signal_table {
    std::array<std::array<double, Test_point_count + 1>, 3> Test_point_table{};
    std::array<std::int16_t, Test_point_count + 1> Trace_shape{};

    double& at(int row, int point) { return Test_point_table[row][point]; }
    double at(int row, int point) const { return Test_point_table[row][point]; }
};

} // namespace velmora
