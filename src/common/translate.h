// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

namespace velmora {

// The one way the logic's texts reach the student's language. The logic links
// no toolkit, so the screens install the lookup at start; until then (and in
// the logic's own tests) every text stays English. The English text is the
// key, so a text the logic compares with what it showed is compared through
// the same lookup.
using Translation = std::function<std::string(const char* context, const char* english)>;

void Set_translation(Translation lookup);

// Marks a text kept in a table as one to translate where it is shown; the
// translation tools collect it from here.
constexpr const char* Translatable(const char* /*context*/, const char* english)
{
    return english;
}

std::string Translate(const char* context, const char* english);

// A text with a count in it as "%n", in the form the student's language
// uses for that count ("1 Minute", "2 Minuten"); English keeps its one form.
// The arguments are those of Qt's translate(), which the translation tools
// read here: `disambiguation` is null unless two texts would be the same.
using Count_translation
    = std::function<std::string(const char* context, const char* english, const char* disambiguation, int count)>;

void Set_count_translation(Count_translation lookup);

std::string Translate_count(const char* context, const char* english, const char* disambiguation, int count);

// The (translated) text with "%1", "%2", ... replaced by the arguments in
// order, so a translation may move the numbers where its language puts them.
std::string With_arguments(const std::string& pattern, std::initializer_list<std::string> arguments);

} // namespace velmora
