// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/scoring_texts.h"

#include "common/translate.h"

namespace velmora {

std::string Points_text(int points)
{
    // One point has its own singular sentence; every other count, 0 included, uses the plural
    // template with the number put in.
    if (points == 1)
        return Translate("Velmora", "One  point is available  for repairing this power supply.");
    return With_arguments(
        Translate("Velmora", "%1 points are available for repairing this power supply."), { std::to_string(points) });
}

std::string Total_score_text(int total)
{
    // The count picks the translated plural form and replaces %n; no disambiguation text is given.
    return Translate_count("Velmora", "Your current total score is %n points.", nullptr, total);
}

std::string Problem_counter_text(int problem)
{
    // The problem number fills %1; the ten is fixed in the text.
    return With_arguments(Translate("Velmora", "Power supply %1 of 10 --"), { std::to_string(problem) });
}

} // namespace velmora
