// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/debrief.h"

namespace velmora {

class Session;

// The lesson is there once the current supply of a troubleshooting exercise
// has been graded (right, or after the third wrong answer); measurement
// practice grades nothing and has none.
bool Debrief_available(const Session& session);

// The lesson for the current supply, from what the session holds. Reads only.
Debrief Debrief_of_current_supply(const Session& session);

} // namespace velmora
