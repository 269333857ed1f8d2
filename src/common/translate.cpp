// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <utility>

namespace velmora {

namespace {
// Function-local statics start empty, so Translate and Translate_count fall back to English until
// a lookup is installed.
Translation& Installed()
{
    static Translation lookup;
    return lookup;
}

Count_translation& Installed_count()
{
    static Count_translation lookup;
    return lookup;
}
} // namespace

void Set_translation(Translation lookup)
{
    Installed() = std::move(lookup);
}

std::string Translate(const char* context, const char* english)
{
    return Installed() ? Installed()(context, english) : std::string(english);
}

void Set_count_translation(Count_translation lookup)
{
    Installed_count() = std::move(lookup);
}

std::string Translate_count(const char* context, const char* english, const char* disambiguation, int count)
{
    if (Installed_count())
        return Installed_count()(context, english, disambiguation, count);
    // Each "%n" becomes the count in decimal. The next search starts where the digits were put,
    // and digits never form "%n".
    std::string text = english;
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
        text.replace(at, 2, std::to_string(count));
    return text;
}

std::string With_arguments(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // n is the zero-based argument index of the digit after '%', so "%2" takes the second
        // argument.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // A '%' with no digit after it, or with a number past the argument count ("%3" with two
        // arguments), is copied as it stands.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            text += *(arguments.begin() + n);
            ++i;
        } else
            text += pattern[i];
    }
    return text;
}

} // namespace velmora
