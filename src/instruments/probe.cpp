// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/probe.h"

#include "circuit/signal_table.h"

namespace velmora {

void Probe::place_on(int point)
{
    // An out-of-range number returns before either field changes, so tip and point stay together.
    if (point < 1 || point > Test_point_count)
        return;
    tip_ = Test_point_for(point).tip;
    point_ = point;
}

void Probe::return_to_ground()
{
    tip_ = Probe_start;
    point_ = Main_ground_point;
}

void Probe::start_on_ground()
{
    return_to_ground();
    // Setting last_charged_ to the start position makes the first reading on ground free, because
    // charge_reading compares the tip against it.
    last_charged_ = Probe_start;
}

bool Probe::charge_reading(bool ohmmeter_on)
{
    // If the tip is unmoved and the ohmmeter is off, nothing is charged and last_charged_ stays as
    // it was.
    if (tip_ == last_charged_ && !ohmmeter_on)
        return false;
    last_charged_ = tip_;
    return true;
}

} // namespace velmora
