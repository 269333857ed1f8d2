// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/attempt_report.h"

#include "exercise/fault_sequence.h"

#include <utility>

namespace velmora {

void Attempt_report::begin_attempt(std::string attempt_id)
{
    attempt_id_ = std::move(attempt_id);
    open_ = true;
    named_ = false;
}

bool Attempt_report::end()
{
    const bool was_open = open_;
    open_ = false;
    return was_open;
}

bool Attempt_report::take_name()
{
    if (attempt_id_.empty() || named_)
        return false;
    named_ = true;
    return true;
}

void Attempt_report::begin_supply(int problem, std::string supply_type, int fault_code)
{
    problem_ = problem;
    supply_type_ = std::move(supply_type);
    fault_code_ = fault_code;
    parts_chosen_.clear();
    ohmmeter_uses_ = 0;
    supply_reported_ = false;
}

Graded_supply Attempt_report::graded(bool right, int points, const Probe_log& probes)
{
    if (!open_ || supply_reported_)
        return {};
    supply_reported_ = true;
    Graded_supply g;
    g.attempt_id = attempt_id_;
    g.problem = problem_;
    g.supply_type = supply_type_;
    g.fault_code = fault_code_;
    g.faulty_part = Answer_item_of(fault_code_);
    g.parts_chosen = parts_chosen_;
    g.wrong_tries = static_cast<int>(parts_chosen_.size()) - (right ? 1 : 0);
    g.right = right;
    g.points = points;
    for (const Probe_reading& r : probes.readings())
        g.probes.push_back({ r.point, r.row });
    g.ohmmeter_uses = ohmmeter_uses_;
    return g;
}

} // namespace velmora
