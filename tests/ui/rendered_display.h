// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "screen_driver.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// Checks a meter display as the student sees it: renders its screen at the
// window's scale and finds, in the pixels of the field, the glyphs of the
// reading from its first character through its last integer digit and its
// decimal point (the whole text when it has no decimal point), drawn with the
// display's font, all of them inside the field's visible area. A display cut
// on the left, or not showing the text it holds, fails. Texts that are not
// numbers ("OFF") pass unchecked.
::testing::AssertionResult Leading_digits_visible(Screen_driver& d, Control display);

} // namespace velmora::testing
