// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/session_debrief.h"

#include "exercise/session.h"

namespace velmora {

// Practice never reaches a grade, so the practising check alone rules it out; otherwise the
// scorecard's own graded flag decides.
bool Debrief_available(const Session& session)
{
    return !session.practising() && session.scorecard().is_graded();
}

Debrief Debrief_of_current_supply(const Session& session)
{
    // Make_debrief sees only these fields, never the session itself, so the lesson rests on what
    // the session holds at the moment of this call.
    Debrief_inputs in;
    in.Supply_type = session.supply_type();
    in.Using_voltmeter = session.using_voltmeter();
    in.Fault_code = session.probe_log().fault_code();
    in.Parameters = session.supply().parameters();
    in.Probes = session.probe_log().readings();
    in.Decimal_separator = session.decimal_separator();
    in.Parts_chosen_wrongly = session.probe_log().parts_chosen_wrongly();
    return Make_debrief(in);
}

} // namespace velmora
