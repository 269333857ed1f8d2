// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/menu_logic.h"

#include "common/translate.h"

namespace velmora {

// Twelve buttons, one per supply type, instrument and mode: voltmeter is 1 for the voltmeter and 0
// for the scope, practice is 1 for measurement practice and 0 for troubleshooting. Headings are
// translation keys left untranslated here, so voltmeter and scope buttons of one kind share a
// heading.
const std::array<Exercise_button, 12>& Exercise_buttons()
{
    // A function-local static, built once on first call; the returned reference stays valid for
    // the rest of the program.
    static const std::array<Exercise_button, 12> buttons { {
        { "Halfwave_Trouble_with_Voltmeter", Translatable("Velmora", "Troubleshooting Half-wave Power Supply"),
            "halfwave", 1, 0 },
        { "Fullwave_Trouble_with_Voltmeter", Translatable("Velmora", "Troubleshooting Full-wave Power Supply"),
            "fullwave", 1, 0 },
        { "Bridge_Trouble_with_Voltmeter", Translatable("Velmora", "Troubleshooting Bridge Power Supply"), "bridge", 1,
            0 },
        { "Halfwave_Trouble_with_Scope", Translatable("Velmora", "Troubleshooting Half-wave Power Supply"), "halfwave",
            0, 0 },
        { "Fullwave_Trouble_with_Scope", Translatable("Velmora", "Troubleshooting Full-wave Power Supply"), "fullwave",
            0, 0 },
        { "Bridge_Trouble_with_Scope", Translatable("Velmora", "Troubleshooting Bridge Power Supply"), "bridge", 0, 0 },
        { "Halfwave_Practice_with_Voltmeter", Translatable("Velmora", "Measurement Practice: Half-wave Power Supply"),
            "halfwave", 1, 1 },
        { "Fullwave_Practice_with_Voltmeter", Translatable("Velmora", "Measurement Practice: Full-wave Power Supply"),
            "fullwave", 1, 1 },
        { "Bridge_Practice_with_Voltmeter", Translatable("Velmora", "Measurement Practice: Bridge Power Supply"),
            "bridge", 1, 1 },
        { "Halfwave_Practice_with_Scope", Translatable("Velmora", "Measurement Practice: Half-wave Power Supply"),
            "halfwave", 0, 1 },
        { "Fullwave_Practice_with_Scope", Translatable("Velmora", "Measurement Practice: Full-wave Power Supply"),
            "fullwave", 0, 1 },
        { "Bridge_Practice_with_Scope", Translatable("Velmora", "Measurement Practice: Bridge Power Supply"), "bridge",
            0, 1 },
    } };
    return buttons;
}

// Exact, case-sensitive match on the button name in table order; the pointer refers into the
// static table, and nullptr is returned for a name not in it.
const Exercise_button* Exercise_button_named(std::string_view name)
{
    for (const auto& b : Exercise_buttons())
        if (b.button == name)
            return &b;
    return nullptr;
}

} // namespace velmora
