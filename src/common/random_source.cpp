// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random_source.h"

namespace velmora {

std::uint32_t Seeded_random::next()
{
    state_ = state_ * 134775813u + 1u;
    return state_;
}

int Seeded_random::Random(int n)
{
    if (n <= 0)
        return 0;
    // The high bits of an LCG are the well-mixed ones: scale the whole state.
    return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint64_t>(n)) >> 32);
}

double Seeded_random::Random_real()
{
    return static_cast<double>(next()) / 4294967296.0;
}

std::uint32_t Seed_from_time_of_day(int hours, int minutes, int seconds, int hundredths)
{
    return static_cast<std::uint32_t>(((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths);
}

} // namespace velmora
