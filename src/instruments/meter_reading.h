// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"

#include <string>

namespace velmora {

// What a digital meter keeps of its last reading: the text it showed fresh,
// and the system's decimal separator it writes with. The drift of the
// display is added to the fresh reading each time, never to the drifted
// text, so the display wanders around the reading and does not walk away.
class Meter_reading {
public:
    void set_decimal_separator(std::string separator) { separator_ = std::move(separator); }
    const std::string& decimal_separator() const { return separator_; }

    // Stores and returns the text of a fresh reading.
    const std::string& take(double value);
    const std::string& text() const { return text_; }
    // The reading plus one drift draw of up to a hundredth, to 15 digits.
    std::string drifted(Random_source& random) const;

private:
    friend struct Test_access;
    std::string separator_ = ".";
    std::string text_;
};

} // namespace velmora
