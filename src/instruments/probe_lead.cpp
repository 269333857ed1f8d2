// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/probe_lead.h"

#include <cstdint>

namespace velmora {

Lead_layout Lay_lead(Point tip)
{
    // 16-bit signed arithmetic with truncating division, as the lead was
    // always laid; all operands are positive for the board's tip positions.
    using i16 = std::int16_t;
    const i16 L = static_cast<i16>(tip.left);
    const i16 T = static_cast<i16>(tip.top);
    Lead_layout out;
    out.lead_end = {L + 18, T + 18};
    const i16 x = static_cast<i16>(out.lead_end.left + 12);
    const i16 first_top = static_cast<i16>(T + 45);
    const i16 V = static_cast<i16>((249 - first_top) / 5 + 4);
    out.vertical[0] = {x, first_top};
    out.vertical[1] = {x, static_cast<i16>(T + 12 + 2 * V)};
    out.vertical[2] = {x, static_cast<i16>(T + 3 * V)};
    out.vertical[3] = {x, static_cast<i16>(T + 4 * V)};
    out.vertical[4] = {x, static_cast<i16>(T + 4 * V)};
    out.upturn = {x, Lead_run_top};
    const i16 run_left = static_cast<i16>(out.upturn.left + 25);
    const i16 H = static_cast<i16>((424 - run_left) / 11);
    for (int k = 0; k < 11; ++k)
        out.horizontal[static_cast<std::size_t>(k)] = {static_cast<i16>(run_left + k * H), Lead_run_top};
    return out;
}

} // namespace velmora
