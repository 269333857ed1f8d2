// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace velmora {

// The one source of chance in the program. Every draw goes through it, in the
// order the exercise rules make them, so a scripted source can replay a session.
class Random_source {
public:
    virtual ~Random_source() = default;
    // A whole number in 0 .. n - 1 (0 when n <= 0).
    virtual int Random(int n) = 0;
    // A real number in [0, 1).
    virtual double Random_real() = 0;
};

// Linear congruential generator with a 32-bit state: cheap, reproducible from
// its seed, and uniform enough for meter errors and fault draws.
class Seeded_random final : public Random_source {
public:
    explicit Seeded_random(std::uint32_t seed)
        : state_(seed)
    {
    }
    int Random(int n) override;
    double Random_real() override;
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t next();
    std::uint32_t state_;
};

// Seed from a time of day, as the program does once at start-up.
std::uint32_t Seed_from_time_of_day(int hours, int minutes, int seconds, int hundredths);

} // namespace velmora
