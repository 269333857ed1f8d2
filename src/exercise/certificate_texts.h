// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The exercise line; nothing for an unknown supply type (the line keeps its text).
std::optional<std::string> Exercise_line(const std::string& Supply_type, bool using_voltmeter);
std::string Score_line(int total_score);
std::string Time_on_task_line(std::uint32_t seconds_on_task);
std::string Completed_on_line(const std::string& date_text);
std::string Completed_at_line(const std::string& time_text);

constexpr std::size_t Name_length_limit = 40;
std::string Awarded_to_prefix();

} // namespace velmora
