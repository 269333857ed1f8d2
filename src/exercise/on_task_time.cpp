// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/on_task_time.h"

namespace velmora {

void On_task_time::start()
{
    started_ = clock_.now();
    seconds_ = 0;
}

void On_task_time::tick()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock_.now() - started_).count();
    // A negative difference is clamped to zero so it cannot wrap round in the unsigned count.
    seconds_ = elapsed <= 0 ? 0u : static_cast<std::uint32_t>(elapsed);
}

} // namespace velmora
