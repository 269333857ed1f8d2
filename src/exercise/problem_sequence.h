// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

constexpr int Problems_per_exercise = 10;

// The ten problems of an exercise: the fault code of each, drawn at the
// start, and which one is on the bench.
class Problem_sequence {
public:
    // Draws the fault codes for a supply type and starts at problem 1. An
    // unknown type draws with the counts of the last known one.
    void draw(Random_source& random, const std::string& supply_type);
    // Measurement practice: the supply on the bench has no fault.
    void make_first_fault_free();

    int current() const { return current_; }
    bool is_last() const { return current_ == Problems_per_exercise; }
    void next() { ++current_; }
    // 0 outside problems 1..10.
    int fault_code() const;
    // Once graded, a regulator shorted input to output is shown for what the
    // answer list calls it: a bad regulator.
    void reveal_regulator_fault();

private:
    friend struct Test_access;
    std::array<std::int16_t, 11> faults_ {}; // indexed 1..10
    int current_ = 0;
    int fault_kinds_ = 0;
    int problems_drawn_ = 0;
};

} // namespace velmora
