// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/probe_lead.h"
#include "support/test_access.h"
#include "exercise/board_controls.h"
#include "instruments/test_points.h"
#include "support/instruments_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Lets googletest print a Point as (left, top) in failure messages.
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.left << ", " << p.top << ")"; }

namespace {

using testing::Instrument_bench;

// Copies the left edges of the 11 run pieces, so one comparison checks the whole run.
std::array<int, 11> Horizontal_lefts(const Lead_layout& lead)
{
    std::array<int, 11> lefts{};
    for (std::size_t i = 0; i < lefts.size(); ++i)
        lefts[i] = lead.horizontal[i].left;
    return lefts;
}

// For a tip at (15, 165) the lead end is at (33, 183), 18 to the right and 18 down. The vertical
// pieces and the upturn sit at x 45. The run pieces start at 70 and step by 32.
TEST(LayLead, ProbeOnMainGround)
{
    const Lead_layout lead = Lay_lead({15, 165});
    EXPECT_EQ(lead.lead_end, (Point{33, 183}));
    const int tops[] = {210, 199, 198, 209, 209};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lead.vertical[i], (Point{45, tops[i]}));
    }
    EXPECT_EQ(lead.upturn, (Point{45, 217}));
    EXPECT_EQ(Horizontal_lefts(lead), (std::array<int, 11>{70, 102, 134, 166, 198, 230, 262, 294, 326, 358, 390}));
    for (const Point& p : lead.horizontal)
        EXPECT_EQ(p.top, 217);
}

// Compared with the ground point, this upturn at 313 is much nearer the instrument. The 11 run
// pieces therefore step by only 7, from 338 to 408.
TEST(LayLead, ProbeOnTopOfCapacitor)
{
    const Lead_layout lead = Lay_lead({283, 60});
    EXPECT_EQ(lead.lead_end, (Point{301, 78}));
    const int tops[] = {105, 136, 156, 188, 188};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lead.vertical[i], (Point{313, tops[i]}));
    }
    EXPECT_EQ(lead.upturn, (Point{313, 217}));
    // The first run piece starts 25 right of the upturn here, just as 70 is 25 right of 45 for the
    // ground point.
    EXPECT_EQ(Horizontal_lefts(lead), (std::array<int, 11>{338, 345, 352, 359, 366, 373, 380, 387, 394, 401, 408}));
}

// All three regulator points have tip left 365. Every run piece is stacked at (420, 217).
TEST(LayLead, RegulatorPointsStackTheWholeRunAtTheInstrument)
{
    for (int top : {86, 93, 101}) {
        SCOPED_TRACE(top);
        const Lead_layout lead = Lay_lead({365, top});
        for (const Point& p : lead.horizontal)
            EXPECT_EQ(p, (Point{420, 217}));
    }
}

// Whatever point is probed, the pictures must join into one lead: from the
// probe down to the run at 217, and along the run to the instrument's body.
TEST(LayLead, LeadIsUnbrokenFromEveryTestPointToTheInstrument)
{
    // Sizes of the lead pictures the coverage check assumes. The vertical heights go in the same
    // order as the vertical pieces.
    constexpr int vertical_heights[] = {35, 34, 33, 34, 34};
    constexpr int lead_end_height = 51;
    constexpr int upturn_width = 42;
    constexpr int run_piece_width = 35;
    constexpr int instrument_left = 407;

    // Is [from, to] covered by the union of the intervals?
    const auto covers = [](std::vector<std::pair<int, int>> pieces, int from, int to) {
        std::sort(pieces.begin(), pieces.end());
        int reached = from;
        for (const auto& [a, b] : pieces) {
            if (a > reached)
                break;
            reached = std::max(reached, b);
        }
        return reached >= to;
    };

    for (const Test_point& point : Test_points()) {
        SCOPED_TRACE(point.number);
        const Lead_layout lead = Lay_lead(point.tip);
        // The downward path starts with the lead end picture. Each vertical piece must share the
        // upturn's x so the pieces line up.
        std::vector<std::pair<int, int>> down{{lead.lead_end.top, lead.lead_end.top + lead_end_height}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(lead.vertical[i].left, lead.upturn.left);
            down.emplace_back(lead.vertical[i].top, lead.vertical[i].top + vertical_heights[i]);
        }
        // The pictures must reach from the lead end down to the run's top without a gap.
        EXPECT_TRUE(covers(down, lead.lead_end.top, Lead_run_top));

        std::vector<std::pair<int, int>> across{{lead.upturn.left, lead.upturn.left + upturn_width}};
        for (const Point& p : lead.horizontal)
            across.emplace_back(p.left, p.left + run_piece_width);
        EXPECT_TRUE(covers(across, lead.upturn.left, instrument_left));
        // The upturn is skipped, and only the run pieces must come in order from left to right.
        EXPECT_TRUE(std::is_sorted(across.begin() + 1, across.end()));
    }
}

// Each of the 24 hotspots maps to its number. Probing that number moves the red tip icon to the
// listed place.
TEST(TestPoints, EveryHotspotPutsTheProbeTipOnItsPlace)
{
    const struct {
        int number;
        Control hotspot;
        Point tip;
    } expected[] = {
        {1, Control::input_ac_l1, {39, 120}},          {2, Control::ac_input_l2, {40, 142}},
        {3, Control::main_ground, {15, 165}},          {4, Control::switch_left_side, {52, 123}},
        {5, Control::switch_right_side, {90, 121}},    {6, Control::fuse_left_side, {54, 71}},
        {7, Control::fuse_right_side, {94, 71}},       {8, Control::transformer_s1_lead, {206, 144}},
        {9, Control::transformer_s2_lead, {205, 104}}, {10, Control::top_of_diode_1, {220, 78}},
        {11, Control::top_of_diode_2, {241, 78}},      {12, Control::top_of_diode_3, {220, 133}},
        {13, Control::top_of_diode_4, {241, 132}},     {14, Control::bottom_of_diode_1, {220, 112}},
        {15, Control::bottom_of_diode_2, {241, 111}},  {16, Control::bottom_of_diode_3, {220, 167}},
        {17, Control::bottom_of_diode4, {241, 166}},   {18, Control::top_of_capacitor, {283, 60}},
        {19, Control::top_of_resistor, {345, 134}},    {20, Control::top_of_regulator, {365, 86}},
        {21, Control::middle_of_regulator, {365, 93}}, {22, Control::bottom_of_regulator, {365, 101}},
        {23, Control::transformer_p1_lead, {104, 144}}, {24, Control::Transformer_p2_lead, {104, 104}},
    };
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    for (const auto& e : expected) {
        SCOPED_TRACE(e.number);
        EXPECT_EQ(Test_point_number_of(e.hotspot), e.number);
        bench.session.probe(e.number);
        EXPECT_EQ(Test_access::probed_point(bench.session), e.number);
        EXPECT_EQ(bench.panel.position(Control::red_probe_tip_icon), e.tip);
    }
    // These hotspots are not test points, so they map to 0.
    EXPECT_EQ(Test_point_number_of(Control::body_of_capacitor), 0);
    EXPECT_EQ(Test_point_number_of(Control::bottom_of_resistor), 0);
}

TEST(TestPointClick, LaysTheLeadOnTheScreenFromTheNewTip)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    bench.session.probe(18); // top of the capacitor

    const auto& panel = bench.panel;
    // The same layout Lay_lead gives for the capacitor tip (283, 60), now applied to the panel
    // controls.
    EXPECT_EQ(panel.position(Control::red_probe_lead_end), (Point{301, 78}));
    const int tops[] = {105, 136, 156, 188, 188};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(panel.position(Vertical_lead_segments[i]), (Point{313, tops[i]})) << i + 1;
    EXPECT_EQ(panel.position(Control::red_lead_upturn), (Point{313, 217}));
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(panel.position(Horizontal_lead_segments[i]), (Point{338 + 7 * static_cast<int>(i), 217})) << i;

    // and back: the lead follows the probe, not the first place it was laid
    bench.session.probe(3);
    EXPECT_EQ(panel.position(Control::red_probe_lead_end), (Point{33, 183}));
    // These are the ground layout's values from ProbeOnMainGround.
    EXPECT_EQ(panel.position(Control::vertical_lead_segment_2), (Point{45, 199}));
    EXPECT_EQ(panel.position(Control::red_lead_segment_b), (Point{390, 217}));
}

// A voltmeter exercise draws one integer and one real, then shows 7.512, which matches 7.5 plus
// the 12 in thousandths, with no redraw. A scope exercise draws nothing from the scripted source
// and redraws once.
TEST(TestPointClick, AsksTheExercisesInstrumentForAReading)
{
    {
        Instrument_bench bench;
        bench.start("Bridge_Trouble_with_Voltmeter");
        const int clears = bench.scope.clears;
        bench.scripted.push_int(12);
        bench.scripted.push_real(0.1);
        Test_access::table(bench.session).at(DC_row, 19) = 7.5;
        bench.session.probe(19);
        EXPECT_EQ(bench.scripted.pattern(), "I99 R");
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), "7.512");
        EXPECT_EQ(bench.scope.clears, clears);
    }
    {
        Instrument_bench bench;
        bench.start("Bridge_Trouble_with_Scope");
        const int clears = bench.scope.clears;
        bench.session.probe(19);
        EXPECT_EQ(bench.scripted.pattern(), "");
        EXPECT_EQ(bench.scope.clears, clears + 1);
        EXPECT_FALSE(bench.scope.steps.empty());
    }
}

TEST(TestPointClick, SamePointAgainRefreshesTheReadingForFree)
{
    Instrument_bench bench;
    bench.start("Halfwave_Trouble_with_Voltmeter");
    auto& t = bench.session;
    Test_access::table(t).at(DC_row, 15) = 16.25;

    // The third integer and real are queued but only two probes of this point are made.
    bench.scripted.push_ints({20, 40, 60});
    bench.scripted.push_reals({0.0, 0.0, 0.0});
    t.probe(15);
    // The first probe of point 15 costs one point. The 16.27 shown matches 16.25 plus the scripted
    // 20 in thousandths.
    EXPECT_EQ(Test_access::points(t), 12);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "16.27");

    const Point lead_end = bench.panel.position(Control::red_probe_lead_end);
    t.probe(15);
    EXPECT_EQ(Test_access::points(t), 12);
    // Probing the same point again keeps the score and leaves the lead where it was. The reading
    // still changes with the next scripted 40.
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "16.29");
    EXPECT_EQ(bench.panel.position(Control::red_probe_lead_end), lead_end);

    t.probe(18);
    // Moving to a different point is charged again.
    EXPECT_EQ(Test_access::points(t), 11);
}

// Each board hides its own set of points and the bridge hides none. The panel's hotspot visibility
// must agree with Test_point_shown_on for all 24 points.
TEST(TestPoints, EachBoardHidesThePointsItDoesNotUse)
{
    const struct {
        const char* supply;
        const char* button;
        std::set<int> hidden;
    } boards[] = {
        {"halfwave", "Halfwave_Trouble_with_Voltmeter", {10, 12, 13, 14, 16, 17}},
        {"fullwave", "Fullwave_Trouble_with_Voltmeter", {10, 12, 14, 16}},
        {"bridge", "Bridge_Trouble_with_Voltmeter", {}},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.supply);
        Instrument_bench bench;
        bench.start(board.button);
        for (int n = 1; n <= 24; ++n) {
            SCOPED_TRACE(n);
            const bool shown = board.hidden.count(n) == 0;
            EXPECT_EQ(Test_point_shown_on(n, board.supply), shown);
            EXPECT_EQ(bench.panel.is_visible(Test_point_hotspot(n)), shown);
        }
    }
}

TEST(TestPoints, HintsTellTheStudentToMoveTheProbe)
{
    for (const Test_point& p : Test_points()) {
        SCOPED_TRACE(p.number);
        // Points 1 to 5 use one wording of the hint, and every other point uses the other.
        EXPECT_EQ(p.hint, p.number <= 5 ? "Click here to move probe." : "Click to move probe here.");
    }
}

} // namespace
} // namespace velmora
