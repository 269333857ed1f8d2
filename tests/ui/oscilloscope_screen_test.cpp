// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/test_access.h"

#include "exercise/board_controls.h"
#include "instruments/test_points.h"
#include "ui/scope_plot.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// The mean height of the drawn trace, in screen units above the bottom edge.
double Mean_height(const ui::Scope_plot& plot)
{
    double sum = 0;
    for (const Scope_segment& s : plot.segments())
        sum += (Scope_plot_height - s.to.y) / 2.0;
    return plot.segments().empty() ? -1 : sum / static_cast<double>(plot.segments().size());
}

class Scope_exercise : public ::testing::TestWithParam<const char*> {};
} // namespace

TEST_P(Scope_exercise, probe_clicks_draw_the_trace_of_the_point)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start(GetParam());
    auto& plot = *d.app().workbench().scope();
    Session& t = d.session();

    // At the start: ground, a flat line on the middle grid line across the screen.
    ASSERT_FALSE(plot.segments().empty());
    EXPECT_EQ(plot.plot_colour(), QColor(255, 255, 255));
    EXPECT_EQ(plot.segments().front().from, (Scope_pixel{0, 40}));
    EXPECT_EQ(plot.segments().back().to, (Scope_pixel{200, 40}));

    // The mains input: a sine of the line voltage around the middle line.
    d.click(Control::input_ac_l1);
    int top = 80, bottom = 0;
    for (const Scope_segment& s : plot.segments()) {
        top = std::min({top, s.from.y, s.to.y});
        bottom = std::max({bottom, s.from.y, s.to.y});
    }
    const double amplitude_px = Test_access::parameters(t).Line_voltage / 7.072 * 2; // gain 1, 2 pixels per unit
    EXPECT_NEAR(40 - top, amplitude_px, 1.5);
    EXPECT_NEAR(bottom - 40, amplitude_px, 1.5);

    // A gain change scales the trace about its zero line, DC level included:
    // the filter node's ripple hangs just below its DC level, in units of
    // volts x gain / 10 above the zero line.
    d.click(Control::top_of_capacitor);
    const double dc = Test_access::table(t).at(DC_row, 18);
    const double ripple = Test_access::table(t).at(AC_row, 18) * 10 / 7.072;
    const double at_50_volts = Mean_height(plot) - Test_access::trace_vertical(t);
    d.click_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 2);
    EXPECT_EQ(Test_access::gain(t), 10);
    const double at_5_volts = Mean_height(plot) - Test_access::trace_vertical(t);
    EXPECT_GT(at_50_volts, dc / 10 - ripple / 10 - 0.5);
    EXPECT_LT(at_50_volts, dc / 10 + 0.5);
    EXPECT_GT(at_5_volts, dc - ripple - 0.5);
    EXPECT_LT(at_5_volts, dc + 0.5);

    // At its limit an arrow changes nothing but still redraws what the table holds now.
    d.click(Control::main_ground);
    for (int i = 0; i < 40; ++i)
        d.click(Control::scope_down_arrow);
    EXPECT_EQ(Test_access::trace_vertical(t), -20);
    EXPECT_TRUE(plot.segments().empty()); // four divisions below the screen
    Test_access::table(t).at(DC_row, 3) = 50.0;          // 50 V at 5 V per division: 10 divisions up
    d.click(Control::scope_down_arrow);
    EXPECT_EQ(Test_access::trace_vertical(t), -20);
    ASSERT_FALSE(plot.segments().empty());
    EXPECT_EQ(plot.segments().front().from.y, 80 - 2 * (-20 + 50));
}

INSTANTIATE_TEST_SUITE_P(Supplies, Scope_exercise,
                         ::testing::Values("Halfwave_Practice_with_Scope", "Fullwave_Practice_with_Scope",
                                           "Bridge_Practice_with_Scope"));

TEST(Scope_screen, the_same_gain_item_again_neither_redraws_nor_charges)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Scope");
    Session& t = d.session();
    auto& plot = *d.app().workbench().scope();
    d.click(Control::top_of_capacitor);
    const int points = Test_access::points(t);
    const auto before = plot.segments().size();
    Test_access::table(t).at(DC_row, 18) += 3.0; // a redraw would show this
    const auto first = plot.segments().front();
    d.click_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 3);
    EXPECT_EQ(plot.segments().size(), before);
    EXPECT_EQ(plot.segments().front(), first);
    EXPECT_EQ(Test_access::points(t), points);
}
