// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <cstdint>

namespace velmora {

// A clock that only goes forward, at the pace of real time, whatever the
// wall clock or a busy screen thread does.
class Monotonic_clock {
public:
    virtual ~Monotonic_clock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

class Steady_clock final : public Monotonic_clock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace velmora
