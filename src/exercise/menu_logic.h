#pragma once
#include "exercise/trainer.h"

#include <array>

namespace velmora {

// The menu's twelve exercise buttons: the exercise kind each one starts.
const std::array<Trainer::Exercise_button, 12>& Exercise_buttons();

} // namespace velmora
