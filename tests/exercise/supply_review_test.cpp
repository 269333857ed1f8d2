// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/supply_review.h"

#include "circuit/fault_explanations.h"
#include "circuit/signal_table.h"
#include "exercise/certificate_texts.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Collects each probe step's tell_tale flag in probe order, so a whole review's marking can be
// compared in one expectation.
std::vector<bool> Tell_tale_flags(const Supply_review& r)
{
    std::vector<bool> flags;
    for (const auto& p : r.probes)
        flags.push_back(p.tell_tale);
    return flags;
}

TEST(Supply_review, probes_are_set_against_the_lessons_tell_tales_by_place_and_setting)
{
    // An open D1 on the bridge shows in the DC at the two AC corners.
    const std::vector<Probe_step> probes = { { 18, DC_row }, { 8, DC_row }, { 9, AC_row } };
    // This is a voltmeter review of bridge fault 8 with parts 9, 3 and 8 chosen. parts_chosen
    // names them in that same order: D2, then the primary, then D1.
    const Supply_review volts = Review_of("bridge", true, 8, { 9, 3, 8 }, probes);
    EXPECT_EQ(volts.fault, Fault_in_plain_words(8));
    EXPECT_EQ(volts.explanation, Fault_explanation("bridge", 8));
    EXPECT_EQ(volts.parts_chosen, (std::vector<std::string> { "Diode D2", "Transformer primary", "Diode D1" }));
    // On the voltmeter, only the DC probe at point 8 is a tell-tale. Point 9 was probed on AC,
    // which is not the setting its tell-tale needs.
    EXPECT_EQ(Tell_tale_flags(volts), (std::vector<bool> { false, true, false }));
    EXPECT_EQ(volts.probes[1].place, "DC at the " + Test_point_name("bridge", 8));
    EXPECT_EQ(volts.probes[2].place, "AC at the " + Test_point_name("bridge", 9));
    // The lesson has two tell-tale probes for this fault, and this session probed one of them.
    ASSERT_EQ(volts.tell_tales.size(), 2u);
    EXPECT_EQ(volts.tell_tales_probed, 1);
    // No other fault reads alike here, so reading_alike is empty.
    EXPECT_TRUE(volts.reading_alike.empty());

    // On the oscilloscope a point shows its whole trace: either setting counts.
    const Supply_review scope = Review_of("bridge", false, 8, {}, probes);
    // With the same probes on the oscilloscope, point 9 on AC now counts and tell_tales_probed
    // rises to 2. Since no parts were given, parts_chosen is empty.
    EXPECT_EQ(Tell_tale_flags(scope), (std::vector<bool> { false, true, true }));
    EXPECT_EQ(scope.tell_tales_probed, 2);
    EXPECT_TRUE(scope.parts_chosen.empty());
}

TEST(Supply_review, faults_only_the_ohmmeter_tells_apart_name_each_other)
{
    // Halfwave fault 3 is reviewed with only part 3 chosen and no probes. reading_alike holds
    // fault 4's plain words, the fault that reads alike to it, and with no probes nothing is
    // counted.
    const Supply_review r = Review_of("halfwave", true, 3, { 3 }, {});
    EXPECT_EQ(r.reading_alike, (std::vector<std::string> { Fault_in_plain_words(4) }));
    EXPECT_TRUE(r.probes.empty());
    EXPECT_EQ(r.tell_tales_probed, 0);
}

TEST(Record_code, is_the_first_eight_hex_digits_of_the_attempt_in_capitals)
{
    const struct {
        const char* id;
        const char* code;
    } cases[] = { { "3f2a91c0-1b2c-4d5e-8f90-a1b2c3d4e5f6", "3F2A-91C0" },
        { "{3F2A91C0-1B2C-4D5E-8F90-A1B2C3D4E5F6}", "3F2A-91C0" }, { "", "" }, { "3f2a91", "" },
        { "3f2a-91c0", "" }, { "zz2a91c0-1b2c", "" } };
    for (const auto& c : cases)
        EXPECT_EQ(Record_code_of(c.id), c.code) << c.id;
    // The line is the label plus the code, but an empty code gives an empty line rather than a
    // bare label.
    EXPECT_EQ(Record_code_line("3F2A-91C0"), "Record code: 3F2A-91C0");
    EXPECT_EQ(Record_code_line(""), "");
}

} // namespace
} // namespace velmora
