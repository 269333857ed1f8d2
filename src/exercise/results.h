// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// What leaves the exercise for the results record: plain values, told as
// they happen. An attempt's id is made once, when the attempt begins, so that
// every later copy of its results (a resend to a lab server) names the same
// attempt.

struct Attempt_start {
    std::string attempt_id;
    std::string exercise; // the menu button's name, e.g. "Bridge_Trouble_with_Voltmeter"
    std::string supply_type; // "halfwave", "fullwave", "bridge"
    bool using_voltmeter = true;
    // Measurement practice: recorded as practice, with no score and no grades.
    bool practice = false;
};

// One place the probe read: the test point and the row (DC 1, AC 2).
struct Probe_step {
    int point = 0;
    int row = 0;
    bool operator==(const Probe_step&) const = default;
};

// A supply with its final grade: right, or failed after the third wrong try.
struct Graded_supply {
    std::string attempt_id;
    int problem = 0; // 1..10
    std::string supply_type;
    int fault_code = 0; // as the supply was built
    int faulty_part = 0; // the answer list's item (1-based) of the faulty part
    std::vector<int> parts_chosen; // answer list items (1-based), in the order graded
    int wrong_tries = 0;
    bool right = false;
    int points = 0; // earned on this supply, 0..13
    std::vector<Probe_step> probes; // in the order probed
    int ohmmeter_uses = 0; // parts switched on the ohmmeter
    bool operator==(const Graded_supply&) const = default;
};

enum class Attempt_ending { Completed, Quit };

struct Attempt_end {
    std::string attempt_id;
    Attempt_ending ending = Attempt_ending::Quit;
    std::uint32_t seconds_on_task = 0;
};

// The name the student gave on the certificate that was printed or saved.
struct Student_named {
    std::string attempt_id;
    std::string name;
};

// Where results go. The record implements it; tests keep what they are told.
// Each call is made once per event; none of them may stop the student.
class Results_sink {
public:
    virtual ~Results_sink() = default;
    // A new attempt's id, unique across every machine that sends to one server.
    virtual std::string new_attempt_id() = 0;
    virtual void attempt_began(const Attempt_start& start) = 0;
    virtual void supply_graded(const Graded_supply& supply) = 0;
    virtual void attempt_ended(const Attempt_end& end) = 0;
    virtual void student_named(const Student_named& named) = 0;
};

} // namespace velmora
