#pragma once
#include "exercise/debrief.h"

namespace velmora {

class Trainer;

// The lesson is there once the current supply of a troubleshooting exercise
// has been graded (right, or after the third wrong answer); measurement
// practice grades nothing and has none.
bool Debrief_available(const Trainer& trainer);

// The lesson for the current supply, from what the trainer holds. Reads only.
Debrief Debrief_of_current_supply(const Trainer& trainer);

} // namespace velmora
