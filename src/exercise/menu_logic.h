#pragma once
#include "exercise/trainer.h"

#include <array>
#include <string_view>

namespace velmora {

// The menu's twelve exercise buttons: the exercise kind each one starts.
const std::array<Trainer::Exercise_button, 12>& Exercise_buttons();
// The button of that name, or nothing.
const Trainer::Exercise_button* Exercise_button_named(std::string_view name);

} // namespace velmora
