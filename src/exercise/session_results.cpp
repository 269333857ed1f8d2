// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/session.h"

namespace velmora {

// The attempt's id is made here, once; everything reported later names it.
void Session::begin_attempt(const Exercise_button& exercise)
{
    // With no results receiver, no attempt is begun or reported.
    if (!results_)
        return;
    report_.begin_attempt(results_->new_attempt_id());
    results_->attempt_began(
        { report_.attempt_id(), std::string(exercise.button), supply_.type(), using_voltmeter_, practising_ });
}

void Session::report_graded_supply(bool right, int points)
{
    if (!results_)
        return;
    const Graded_supply graded = report_.graded(right, points, probe_log_);
    // A graded record without an attempt id is dropped.
    if (!graded.attempt_id.empty())
        results_->supply_graded(graded);
}

void Session::end_attempt(Attempt_ending ending)
{
    // The ending is sent only when report_.end() allows it, with the seconds spent on the task.
    if (results_ && report_.end())
        results_->attempt_ended({ report_.attempt_id(), ending, time_on_task_.seconds() });
}

void Session::report_student_name()
{
    // The typed name is sent only when report_.take_name() allows it.
    if (results_ && report_.take_name())
        results_->student_named({ report_.attempt_id(), certificate_name_typed_ });
}

} // namespace velmora
