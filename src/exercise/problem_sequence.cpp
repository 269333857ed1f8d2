// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/problem_sequence.h"

#include "circuit/fault_models.h"
#include "exercise/fault_sequence.h"

namespace velmora {

void Problem_sequence::draw(Random_source& random, const std::string& supply_type)
{
    // Every draw restarts at problem 1, so fault_code() reads slot 1 first.
    current_ = 1;
    // An unrecognised supply type leaves fault_kinds_ and problems_drawn_ as they were, so the
    // draw reuses the previous type's counts (0 and 0 before any known type).
    if (supply_type == "bridge") {
        fault_kinds_ = 11;
        problems_drawn_ = 10;
    } else if (supply_type == "fullwave") {
        fault_kinds_ = 9;
        problems_drawn_ = 9;
    } else if (supply_type == "halfwave") {
        fault_kinds_ = 8;
        problems_drawn_ = 8;
    }
    faults_ = Draw_fault_sequence(random, supply_type, fault_kinds_, problems_drawn_);
}

void Problem_sequence::make_first_fault_free()
{
    // Only slot 1 changes, whichever problem is current.
    faults_[1] = No_fault;
}

int Problem_sequence::fault_code() const
{
    if (current_ < 1 || current_ > Problems_per_exercise)
        return 0;
    return faults_[static_cast<std::size_t>(current_)];
}

void Problem_sequence::reveal_regulator_fault()
{
    // Rewrites the current slot in place, so later fault_code() calls return 7 and any other code
    // stays as drawn.
    if (fault_code() == 6)
        faults_[static_cast<std::size_t>(current_)] = 7;
}

} // namespace velmora
