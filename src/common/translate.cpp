// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <utility>

namespace velmora {

namespace {
Translation& Installed()
{
    static Translation lookup;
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

std::string With_arguments(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            text += *(arguments.begin() + n);
            ++i;
        } else
            text += pattern[i];
    }
    return text;
}

} // namespace velmora
