// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/controls.h"

#include <array>

namespace velmora {

namespace {
struct Control_entry {
    std::string_view name;
    Screen screen;
};

constexpr std::array<Control_entry, Control_count> control_table{{
#define VELMORA_ENTRY(name, screen) {#name, Screen::screen},
    VELMORA_CONTROLS(VELMORA_ENTRY)
#undef VELMORA_ENTRY
}};
} // namespace

std::string_view Control_name(Control c)
{
    return control_table[static_cast<std::size_t>(c)].name;
}

Screen Control_screen(Control c)
{
    return control_table[static_cast<std::size_t>(c)].screen;
}

} // namespace velmora
