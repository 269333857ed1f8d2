// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/supply_under_test.h"

#include "circuit/fault_models.h"

namespace velmora {

void Supply_under_test::set_up(Random_source& random, int fault_code)
{
    // Drawn first, since both the spec texts and the signal table are built from these values.
    parameters_ = Draw_problem_parameters(random);
    spec_texts_ = Make_part_spec_texts(parameters_);
    Assign_voltages(type_, table_, parameters_, fault_code);
}

} // namespace velmora
