// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/clock.h"

#include <chrono>
#include <cstdint>

namespace velmora {

// Time on task, in whole seconds since the exercise started. The screens'
// one-second timer only asks for the count to be brought up to date; the
// count itself comes from a monotonic clock, so a tick that comes late or
// never loses no time.
class On_task_time {
public:
    explicit On_task_time(const Monotonic_clock& clock)
        : clock_(clock)
        , started_(clock.now())
    {
    }

    void start();
    // Brings the count up to the clock.
    void tick();
    // 32 bits, so a long session still shows its true time.
    std::uint32_t seconds() const { return seconds_; }

private:
    friend struct Test_access;
    const Monotonic_clock& clock_;
    std::chrono::milliseconds started_;
    std::uint32_t seconds_ = 0;
};

} // namespace velmora
