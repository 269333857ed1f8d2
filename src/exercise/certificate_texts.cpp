// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/certificate_texts.h"

namespace velmora {

std::optional<std::string> Exercise_line(const std::string& Supply_type, bool using_voltmeter)
{
    std::string supply;
    if (Supply_type == "bridge")
        supply = "Bridge";
    else if (Supply_type == "fullwave")
        supply = "Full-wave";
    else if (Supply_type == "halfwave")
        supply = "Half-wave";
    else
        return std::nullopt;
    return supply + " power supply with " + (using_voltmeter ? "a Voltmeter" : "an Oscilloscope");
}

std::string Score_line(int total_score)
{
    return "Score for the exercise is " + std::to_string(total_score) + " points of 130 maximum.";
}

std::string Time_on_task_line(std::uint32_t seconds_on_task)
{
    const std::uint32_t hours = seconds_on_task / 3600;
    const std::uint32_t rest = seconds_on_task % 3600;
    return "Time on task was " + std::to_string(hours) + " hours, " + std::to_string(rest / 60) + " minutes, and " +
           std::to_string(rest % 60) + " seconds.";
}

std::string Completed_on_line(const std::string& date_text)
{
    return "Exercise was completed on " + date_text + " .";
}

std::string Completed_at_line(const std::string& time_text)
{
    return "Exercise was completed at " + time_text + ".";
}

} // namespace velmora
