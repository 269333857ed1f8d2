// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/clock.h"

#include <chrono>

namespace velmora::testing {

// A monotonic clock that stands still until a test moves it on.
class Scripted_clock final : public Monotonic_clock {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }

private:
    std::chrono::milliseconds now_ { 1'000'000 };
};

} // namespace velmora::testing
