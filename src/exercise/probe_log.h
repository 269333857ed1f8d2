// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "instruments/oscilloscope.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// One reading the student took on the current supply: the test point, the
// row (DC 1, AC 2) and the text the voltmeter showed (an oscilloscope exercise
// shows its trace instead; the text is then of no use).
struct Probe_reading {
    int point = 0;
    int row = 0;
    std::string shown;
    // The oscilloscope's gain, coupling and trace position when the student
    // last looked at this point; a gain of 0 when none was kept.
    Oscilloscope scope {};
};

// What the student probed on the current supply, in order, and the fault the
// supply was built with. The fault is kept here because grading rewrites a
// shorted regulator's code to its answer, and the lesson must still name it.
class Probe_log {
public:
    // A new supply's table has just been filled.
    void begin_supply(int fault_code)
    {
        fault_code_ = fault_code;
        readings_.clear();
        parts_chosen_wrongly_.clear();
    }

    // A repeated click on the same point and setting is the same probe: only
    // the latest text is kept.
    void record(int point, int row, std::string shown, const Oscilloscope& scope = {})
    {
        if (!readings_.empty() && readings_.back().point == point && readings_.back().row == row) {
            readings_.back().shown = std::move(shown);
            readings_.back().scope = scope;
        } else
            readings_.push_back({ point, row, std::move(shown), scope });
    }
    // The scope's knobs turned while the probe stays on `point`: the latest
    // reading there is what the student then saw.
    void scope_changed(int point, const Oscilloscope& scope)
    {
        if (!readings_.empty() && readings_.back().point == point)
            readings_.back().scope = scope;
    }
    // An answer graded wrong, as its item in the answer list (1 the switch .. 11 D4).
    void chose_wrongly(int item)
    {
        if (item >= 1)
            parts_chosen_wrongly_.push_back(item);
    }
    const std::vector<int>& parts_chosen_wrongly() const { return parts_chosen_wrongly_; }

    int fault_code() const { return fault_code_; }
    const std::vector<Probe_reading>& readings() const { return readings_; }

private:
    int fault_code_ = 0;
    std::vector<Probe_reading> readings_;
    std::vector<int> parts_chosen_wrongly_;
};

} // namespace velmora
