// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/scoring_texts.h"

namespace velmora {

std::string Points_text(int points)
{
    if (points == 1)
        return "One  point is available  for repairing this power supply.";
    return std::to_string(points) + " points are available for repairing this power supply.";
}

std::string Total_score_text(int total)
{
    return "Your current total score is " + std::to_string(total) + " points.";
}

std::string Problem_counter_text(int problem)
{
    return "Power supply " + std::to_string(problem) + " of 10 --";
}

} // namespace velmora
