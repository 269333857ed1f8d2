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

constexpr int Reading_precision = 8;
constexpr int Drift_precision = 15;

} // namespace velmora

namespace velmora {

// What a meter's display window shows of a reading: its first `count`
// characters (a multi-byte separator counts as one). The windows are sized
// so that these always fit; the rest of a drifting reading's fifteen digits
// lies beyond the window's edge.
std::string Display_characters(const std::string& text, int count);

constexpr int Voltmeter_display_characters = 8;
constexpr int Ohmmeter_display_characters = 10;

} // namespace velmora
