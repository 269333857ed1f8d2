// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/board_controls.h"

#include <algorithm>

namespace velmora {

int Test_point_number_of(Control hotspot)
{
    const auto it = std::find(Test_point_hotspots.begin(), Test_point_hotspots.end(), hotspot);
    return it == Test_point_hotspots.end() ? 0 : static_cast<int>(it - Test_point_hotspots.begin()) + 1;
}

} // namespace velmora
