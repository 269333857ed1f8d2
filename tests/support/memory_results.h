// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/results.h"

#include <string>
#include <variant>
#include <vector>

namespace velmora::testing {

// Keeps every result it is told, in order; may pass each on to another sink
// (a real record), so a test can compare what the session told with what the
// record kept.
class Memory_results final : public Results_sink {
public:
    using Event = std::variant<Attempt_start, Graded_supply, Attempt_end, Student_named>;

    explicit Memory_results(Results_sink* also = nullptr) : also_(also) {}

    std::string new_attempt_id() override
    {
        ++ids_made;
        return also_ ? also_->new_attempt_id() : "attempt-" + std::to_string(ids_made);
    }
    void attempt_began(const Attempt_start& s) override { keep(s, &Results_sink::attempt_began); }
    void supply_graded(const Graded_supply& g) override { keep(g, &Results_sink::supply_graded); }
    void attempt_ended(const Attempt_end& e) override { keep(e, &Results_sink::attempt_ended); }
    void student_named(const Student_named& n) override { keep(n, &Results_sink::student_named); }

    template <class T>
    std::vector<T> all() const
    {
        std::vector<T> found;
        for (const Event& e : events)
            if (const T* t = std::get_if<T>(&e))
                found.push_back(*t);
        return found;
    }

    int ids_made = 0;
    std::vector<Event> events;

private:
    template <class T>
    void keep(const T& value, void (Results_sink::*pass_on)(const T&))
    {
        events.emplace_back(value);
        if (also_)
            (also_->*pass_on)(value);
    }
    Results_sink* also_;
};

} // namespace velmora::testing
