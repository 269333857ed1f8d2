// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/controls.h"

#include <array>

namespace velmora {

namespace {
struct Control_entry {
    std::string_view name;
    Page page;
};

constexpr std::array<Control_entry, Control_count> control_table{{
#define VELMORA_ENTRY(identifier, object_name, page) {#object_name, Page::page},
    VELMORA_CONTROLS(VELMORA_ENTRY)
#undef VELMORA_ENTRY
}};
} // namespace

std::string_view Control_name(Control c)
{
    return control_table[static_cast<std::size_t>(c)].name;
}

Page Control_page(Control c)
{
    return control_table[static_cast<std::size_t>(c)].page;
}

} // namespace velmora
