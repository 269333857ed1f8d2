// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// One of the menu's twelve exercise buttons: the exercise kind it starts.
struct Exercise_button {
    std::string_view button;
    std::string_view heading;
    std::string_view supply;
    std::uint8_t voltmeter;
    std::uint8_t practice;
};

const std::array<Exercise_button, 12>& Exercise_buttons();
// The button of that name, or nothing.
const Exercise_button* Exercise_button_named(std::string_view name);

} // namespace velmora
