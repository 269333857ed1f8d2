// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

class Translation_hook : public ::testing::Test {
protected:
    // Removing the lookup after every test keeps a lambda installed by one test from rewriting the
    // texts of the next, so each test starts from plain English.
    void TearDown() override { Set_translation({}); }
};

TEST_F(Translation_hook, WithoutALookupTheEnglishTextIsShownUnchanged)
{
    // Doubled spaces survive untouched, which shows Translate returns the English text byte for
    // byte when no lookup is installed.
    EXPECT_EQ(Translate("Velmora", "One  point is available  for repairing this power supply."),
        "One  point is available  for repairing this power supply.");
    EXPECT_EQ(With_arguments(Translate("Velmora", "Power supply %1 of 10 --"), { "3" }), "Power supply 3 of 10 --");
}

TEST_F(Translation_hook, TheInstalledLookupGetsContextAndEnglishText)
{
    Set_translation([](const char* context, const char* english) { return std::string(context) + "|" + english; });
    EXPECT_EQ(Translate("Velmora", "OFF"), "Velmora|OFF");
}

TEST_F(Translation_hook, ArgumentsFollowTheTranslationsOrder)
{
    Set_translation([](const char*, const char* english) {
        // Only the exact English "%1 of %2" is swapped; any other text passes through. The "%)" in
        // "(100%)" has no digit after the percent sign, so With_arguments leaves it alone.
        return std::strcmp(english, "%1 of %2") == 0 ? std::string("%2: %1 (100%)") : std::string(english);
    });
    // Placeholders are filled by their number, not their position: %2 takes "10" and %1 takes "7",
    // giving "10: 7".
    EXPECT_EQ(With_arguments(Translate("Velmora", "%1 of %2"), { "7", "10" }), "10: 7 (100%)");
    // A placeholder without an argument stays as written.
    EXPECT_EQ(With_arguments(Translate("Velmora", "%1 and %3"), { "a" }), "a and %3");
}

} // namespace
} // namespace velmora
