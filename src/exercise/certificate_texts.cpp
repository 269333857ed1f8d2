// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/certificate_texts.h"

#include "common/translate.h"

namespace velmora {

std::optional<std::string> Exercise_line(const std::string& Supply_type, bool using_voltmeter)
{
    // Whole sentences, so that a translation can inflect the supply and the instrument.
    const bool bridge = Supply_type == "bridge";
    const bool full_wave = Supply_type == "fullwave";
    if (!bridge && !full_wave && Supply_type != "halfwave")
        return std::nullopt;
    if (using_voltmeter)
        return bridge   ? Translate("Velmora", "Bridge power supply with a Voltmeter")
            : full_wave ? Translate("Velmora", "Full-wave power supply with a Voltmeter")
                        : Translate("Velmora", "Half-wave power supply with a Voltmeter");
    return bridge   ? Translate("Velmora", "Bridge power supply with an Oscilloscope")
        : full_wave ? Translate("Velmora", "Full-wave power supply with an Oscilloscope")
                    : Translate("Velmora", "Half-wave power supply with an Oscilloscope");
}

std::string Score_line(int total_score)
{
    return With_arguments(
        Translate("Velmora", "Score for the exercise is %1 points of 130 maximum."), { std::to_string(total_score) });
}

std::string Time_on_task_line(std::uint32_t seconds_on_task)
{
    const int hours = static_cast<int>(seconds_on_task / 3600);
    const int rest = static_cast<int>(seconds_on_task % 3600);
    const int minutes = rest / 60;
    const int seconds = rest % 60;
    // English says "1 hours"; other languages inflect each count.
    return With_arguments(Translate("Velmora", "Time on task was %1, %2, and %3."),
        { Translate_count("Velmora", "%n hours", nullptr, hours),
            Translate_count("Velmora", "%n minutes", nullptr, minutes),
            Translate_count("Velmora", "%n seconds", nullptr, seconds) });
}

std::string Completed_on_line(const std::string& date_text)
{
    return With_arguments(Translate("Velmora", "Exercise was completed on %1 ."), { date_text });
}

std::string Completed_at_line(const std::string& time_text)
{
    return With_arguments(Translate("Velmora", "Exercise was completed at %1."), { time_text });
}

std::string Record_code_of(const std::string& attempt_id)
{
    std::string hex;
    for (const char c : attempt_id) {
        if (hex.size() == 8)
            break;
        if (c >= '0' && c <= '9')
            hex += c;
        else if (c >= 'a' && c <= 'f')
            hex += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'F')
            hex += c;
        else if (c != '{')
            return {};
    }
    if (hex.size() < 8)
        return {};
    return hex.substr(0, 4) + '-' + hex.substr(4);
}

std::string Record_code_line(const std::string& record_code)
{
    if (record_code.empty())
        return {};
    return With_arguments(Translate("Velmora", "Record code: %1"), { record_code });
}

std::string Awarded_to_prefix()
{
    return Translate("Velmora", "Awarded to:   ");
}

} // namespace velmora
