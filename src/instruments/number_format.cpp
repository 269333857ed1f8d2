// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora {

std::string General_format(double value, int precision, std::string_view decimal_separator)
{
    // Infinities and NaN would give to_chars text with no 'e' for the steps below to find, so they
    // print as "0", as zero does.
    if (value == 0.0 || !std::isfinite(value))
        return "0";

    // Scientific to_chars rounds correctly to `precision` significant digits
    // (d.dddde±x) and, unlike printf, ignores the C locale's decimal point.
    char buffer[64];
    // precision - 1 digits after the point makes `precision` significant digits in all.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    std::string s(buffer, result.ptr);

    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto e_pos = s.find('e');
    // For example, 12.0348 at precision 8 gives "1.2034800e+01": exponent10 is 1 and the digits
    // are "12034800", which the trim below cuts to "120348".
    const int exponent10 = std::atoi(s.c_str() + e_pos + 1); // value = d.ddd x 10^exponent10
    std::string digits;
    for (std::size_t i = 0; i < e_pos; ++i)
        if (s[i] != '.')
            digits += s[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // k is the number of digits before the decimal point; for 12.0348 it is 2.
    const int k = exponent10 + 1; // value = 0.d1d2d3... x 10^k
    std::string out = negative ? "-" : "";
    // Fixed notation: 12.0348 gives "12", the separator, then "0348"; 0.00045 (k = -3) gives "0",
    // the separator, "000" and "45"; 1200 pads "12" with "00".
    if (k >= -3 && k <= precision) {
        if (k > 0) {
            if (static_cast<int>(digits.size()) <= k) {
                out += digits + std::string(k - digits.size(), '0');
            } else {
                out += digits.substr(0, k);
                out += decimal_separator;
                out += digits.substr(k);
            }
        } else {
            out += '0';
            out += decimal_separator;
            out += std::string(-k, '0');
            out += digits;
        }
    } else {
        // Scientific notation has one leading digit and exponent k - 1: 1.234e-5 has k = -4 and
        // prints as "1.234E-5".
        out += digits[0];
        if (digits.size() > 1) {
            out += decimal_separator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(k - 1);
    }
    return out;
}

double Parse_general(const std::string& text, std::string_view decimal_separator)
{
    std::string s;
    for (std::size_t i = 0; i < text.size();) {
        // Each separator of any byte length becomes '.' and 'E' becomes 'e', for from_chars. The
        // emptiness check stops an empty separator from matching at every position without
        // advancing.
        if (!decimal_separator.empty() && text.compare(i, decimal_separator.size(), decimal_separator) == 0) {
            s += '.';
            i += decimal_separator.size();
        } else {
            s += text[i] == 'E' ? 'e' : text[i];
            ++i;
        }
    }
    double value = 0.0;
    const char* first = s.c_str();
    // from_chars accepts no leading '+', so the parse starts after one.
    if (*first == '+')
        ++first;
    // If from_chars fails, value keeps 0.0.
    std::from_chars(first, s.c_str() + s.size(), value);
    return value;
}

std::string Shown_on_display(const std::string& text, int cells)
{
    // Characters, not bytes: a separator may be several bytes of UTF-8.
    const auto starts = [](const std::string& t) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < t.size(); ++i)
            if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80)
                at.push_back(i);
        return at;
    };
    const std::vector<std::size_t> characters = starts(text);
    if (static_cast<int>(characters.size()) <= cells)
        return text;
    const std::size_t e = text.find('E');
    const std::string exponent = e == std::string::npos ? std::string() : text.substr(e);
    const std::string mantissa = text.substr(0, e);
    // keep is the number of cells left for the mantissa after the exponent. With eight cells,
    // "-1.2345678E-5" keeps 5 characters, "-1.23", and shows "-1.23E-5".
    const int keep = cells - static_cast<int>(starts(exponent).size());
    const std::vector<std::size_t> kept = starts(mantissa);
    // At least one mantissa character is kept even when the exponent alone fills the cells.
    std::string shown = keep < static_cast<int>(kept.size()) ? mantissa.substr(0, kept[static_cast<std::size_t>(std::max(keep, 1))]) : mantissa;
    // A separator with no digit after it is not a reading's last character.
    while (!shown.empty() && !std::isdigit(static_cast<unsigned char>(shown.back())))
        shown.pop_back();
    return shown + exponent;
}

} // namespace velmora
