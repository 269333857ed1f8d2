// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace velmora {

// The meters' number format: the value rounded to `precision` significant
// digits, trailing zeros dropped, fixed notation for decimal exponents -3..precision
// and scientific ("1.234E-5") outside that. The decimal separator is the
// system's, as UTF-8 text: it may be more than one byte (Arabic "٫").
std::string General_format(double value, int precision, std::string_view decimal_separator = ".");

// Reads back a text written by General_format with the same separator.
double Parse_general(const std::string& text, std::string_view decimal_separator = ".");

// What a meter's display shows of a reading: its first `cells` characters
// (a sign and the decimal separator take one each), with the decimal
// exponent of a scientific text kept whole after as many digits as fit. The
// voltmeter's display has room for eight: fifteen digits of drift or eight
// of a reading beside a sign and a separator do not fit, and the student
// sees only these.
std::string Shown_on_display(const std::string& text, int cells = 8);

constexpr int Reading_precision = 8;
constexpr int Drift_precision = 15;

// How many character cells the meters' display windows have.
constexpr int Voltmeter_display_characters = 8;
constexpr int Ohmmeter_display_characters = 10;

} // namespace velmora
