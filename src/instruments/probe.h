// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/geometry.h"
#include "instruments/probe_lead.h"
#include "instruments/test_points.h"

namespace velmora {

// The red probe: which test point it touches, where its tip is drawn, and
// where it last took a reading that cost a point.
class Probe {
public:
    // Puts the tip on a test point 1..24; other numbers leave it where it is.
    void place_on(int point);
    // Back on the main ground, where every supply starts.
    void return_to_ground();
    // On the main ground at the start of an exercise, where a reading is free.
    void start_on_ground();

    int point() const { return point_; }
    Point tip() const { return tip_; }
    Lead_layout lead() const { return Lay_lead(tip_); }

    // A reading costs a point when the tip has moved since the last charged
    // reading, or always while the ohmmeter is on. True when it costs one;
    // the place is then remembered as paid for.
    bool charge_reading(bool ohmmeter_on);

private:
    friend struct Test_access;
    int point_ = 0;
    Point tip_ = Probe_start;
    Point last_charged_ {};
};

} // namespace velmora
