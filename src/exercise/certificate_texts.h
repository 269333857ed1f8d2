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

// The short code a certificate carries for its attempt, which the record
// can look up: the first eight hex digits of the attempt's id, "3F2A-91C0";
// empty for an attempt that is not recorded.
std::string Record_code_of(const std::string& attempt_id);
std::string Record_code_line(const std::string& record_code);

constexpr std::size_t Name_length_limit = 40;
std::string Awarded_to_prefix();

} // namespace velmora
