// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Fault codes 1..10 of an exercise's ten problems (index 0 unused): the first
// `Problems_drawn` entries without repeats, then the extra free draws of the
// supply type. All zero when nothing is to be drawn.
std::array<std::int16_t, 11> Draw_fault_sequence(Random_source& random, const std::string& Supply_type,
                                                 int Fault_kinds, int Problems_drawn);

int Answer_item_of(int fault_code);

// The part an item of the answer list names (1-based, as the list shows it:
// 1 "Switch" .. 11 "Diode D4"), in the student's language; empty for none.
std::string Answer_item_name(int item);

} // namespace velmora
