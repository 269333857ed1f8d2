// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/scorecard.h"

#include "exercise/problem_sequence.h"

namespace velmora {

void Scorecard::start_exercise(bool troubleshooting)
{
    scoring_ = troubleshooting;
    graded_ = false;
    points_ = Points_per_supply;
    total_ = 0;
    wrong_tries_ = 0;
    supplies_graded_ = 0;
}

void Scorecard::start_supply()
{
    graded_ = false;
    points_ = Points_per_supply;
}

bool Scorecard::charge_measurement()
{
    // At 0 no point is taken and false tells the caller so; points never go below 0.
    if (points_ < 1)
        return false;
    --points_;
    return true;
}

Scorecard::Grade Scorecard::grade(bool right)
{
    // Refused once ten supplies are graded, even after start_supply, which does not reset that
    // count.
    if (!open_for_grading() || supplies_graded_ >= Problems_per_exercise)
        return Grade::Refused;
    ++wrong_tries_;
    if (right) {
        total_ += points_;
    } else {
        // Example: 13 points, two measurements leave 11; a wrong try leaves 6, a second 1, a third
        // 0 and fails the supply with nothing added to the total.
        points_ = points_ < 5 ? 0 : points_ - 5;
        if (wrong_tries_ < 3)
            return Grade::Wrong;
    }
    // Reset for the next supply here, so points() reads 13 straight after grading.
    graded_ = true;
    ++supplies_graded_;
    wrong_tries_ = 0;
    points_ = Points_per_supply;
    return right ? Grade::Right : Grade::Failed;
}

} // namespace velmora
