// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/fault_sequence.h"

#include "common/translate.h"

#include <algorithm>

namespace velmora {

// Fills entries 1 through Problems_drawn with distinct codes by drawing again until a code is new,
// so Problems_drawn must not exceed Fault_kinds or no unused code is left to draw; entry 0 is
// never written.
std::array<std::int16_t, 11> Draw_fault_sequence(Random_source& random, const std::string& Supply_type,
                                                 int Fault_kinds, int Problems_drawn)
{
    std::array<std::int16_t, 11> table{};
    for (int i = 1; i <= Problems_drawn; ++i) {
        std::int16_t candidate = 0;
        do {
            // The search runs over entries 1 through i, and entry i still holds zero here, so only
            // the earlier problems count as repeats.
            candidate = static_cast<std::int16_t>(random.Random(Fault_kinds) + 1);
        } while (std::find(table.begin() + 1, table.begin() + i + 1, candidate) != table.begin() + i + 1);
        table[static_cast<std::size_t>(i)] = candidate;
    }
    // A few problems are drawn freely, so a fault may come round again.
    const auto free_draw = [&] { return static_cast<std::int16_t>(random.Random(Fault_kinds) + 1); };
    // These draws run after the distinct pass and overwrite fixed entries: 2 for bridge, 10 for
    // fullwave, 9 and 10 for halfwave; any other supply type keeps every drawn entry distinct.
    if (Supply_type == "bridge") {
        table[2] = free_draw();
    } else if (Supply_type == "fullwave") {
        table[10] = free_draw();
    } else if (Supply_type == "halfwave") {
        table[9] = free_draw();
        table[10] = free_draw();
    }
    return table;
}

int Answer_item_of(int fault_code)
{
    // Codes 6 and 7 both land on item 7, Regulator U1; every other code is its own item number.
    return fault_code == 6 ? 7 : fault_code;
}

std::string Answer_item_name(int item)
{
    static const char* const names[] = { Translatable("Velmora", "Switch"), Translatable("Velmora", "Fuse"),
        Translatable("Velmora", "Transformer primary"), Translatable("Velmora", "Transformer secondary"),
        Translatable("Velmora", "Capacitor C1"), Translatable("Velmora", "Resistor R1"),
        Translatable("Velmora", "Regulator U1"), Translatable("Velmora", "Diode D1"),
        Translatable("Velmora", "Diode D2"), Translatable("Velmora", "Diode D3"), Translatable("Velmora", "Diode D4") };
    // The table holds untranslated keys, translated on each call; an item outside 1..11 gets an
    // empty string.
    if (item < 1 || item > 11)
        return {};
    return Translate("Velmora", names[item - 1]);
}

} // namespace velmora
