// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace velmora {

// The third score line while points are still to be earned.
std::string Points_text(int points);

std::string Total_score_text(int total);
std::string Problem_counter_text(int problem);

} // namespace velmora
