// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/probe_log.h"
#include "exercise/results.h"

#include <string>
#include <vector>

namespace velmora {

// What the results record is told about the attempt on the bench: its id,
// whether it is still open, and what the student did on the current supply
// (parts chosen, ohmmeter uses; the probes are in the probe log). Each
// attempt ends once and is named once, each supply is reported once.
class Attempt_report {
public:
    void begin_attempt(std::string attempt_id);
    const std::string& attempt_id() const { return attempt_id_; }
    bool is_open() const { return open_; }
    // True when the attempt was open and is now ended.
    bool end();
    // True once per attempt: the certificate's name is taken only the first time.
    bool take_name();

    void begin_supply(int problem, std::string supply_type, int fault_code);
    void part_chosen(int item) { parts_chosen_.push_back(item); }
    void ohmmeter_used() { ++ohmmeter_uses_; }
    // The supply's final grade, once; nothing (an empty id) for a supply
    // already reported or outside an open attempt.
    Graded_supply graded(bool right, int points, const Probe_log& probes);

private:
    std::string attempt_id_;
    bool open_ = false;
    bool named_ = false;
    bool supply_reported_ = false;
    int problem_ = 0;
    std::string supply_type_;
    int fault_code_ = 0;
    std::vector<int> parts_chosen_;
    int ohmmeter_uses_ = 0;
};

} // namespace velmora
