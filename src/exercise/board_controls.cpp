// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/board_controls.h"

#include <algorithm>
#include <array>

namespace velmora {

int Test_point_number_of(Control hotspot)
{
    const auto it = std::find(Test_point_hotspots.begin(), Test_point_hotspots.end(), hotspot);
    return it == Test_point_hotspots.end() ? 0 : static_cast<int>(it - Test_point_hotspots.begin()) + 1;
}

namespace {
constexpr std::array Diode_positions_1_and_3 { Control::body_diode_1, Control::body_of_diode_3,
    Control::bottom_of_diode_1, Control::bottom_of_diode_3, Control::top_of_diode_1, Control::top_of_diode_3 };
constexpr std::array Diode_position_4 { Control::body_of_diode_4, Control::bottom_of_diode4, Control::top_of_diode_4 };

bool Among(std::span<const Control> controls, Control c)
{
    return std::find(controls.begin(), controls.end(), c) != controls.end();
}
} // namespace

std::span<const Control> Diode_position_controls()
{
    static constexpr std::array all { Control::body_diode_1, Control::body_of_diode_3, Control::bottom_of_diode_1,
        Control::bottom_of_diode_3, Control::top_of_diode_1, Control::top_of_diode_3, Control::body_of_diode_4,
        Control::bottom_of_diode4, Control::top_of_diode_4 };
    return all;
}

bool Board_carries(const std::string& supply_type, Control c)
{
    // The centre-tapped board has two diodes, the half-wave board one.
    if (supply_type == "fullwave")
        return !Among(Diode_positions_1_and_3, c);
    if (supply_type == "halfwave")
        return !Among(Diode_positions_1_and_3, c) && !Among(Diode_position_4, c);
    return true;
}

} // namespace velmora
