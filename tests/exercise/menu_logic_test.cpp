// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exercise_rig.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

// Each exercise button must agree with the kind at the same index in every field, and the two
// lists must be the same length.
TEST(Exercise_buttons, StartTheTwelveExercisesOfTheMenu)
{
    const auto& buttons = Exercise_buttons();
    ASSERT_EQ(buttons.size(), Exercise_kinds.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(std::string(Exercise_kinds[i].button));
        EXPECT_EQ(buttons[i].button, Exercise_kinds[i].button);
        EXPECT_EQ(buttons[i].heading, Exercise_kinds[i].heading);
        EXPECT_EQ(buttons[i].supply, Exercise_kinds[i].supply);
        EXPECT_EQ(buttons[i].voltmeter, Exercise_kinds[i].voltmeter);
        EXPECT_EQ(buttons[i].practice, Exercise_kinds[i].practice);
    }
}

TEST(Splash, ContinueHidesItAndBringsTheMenuForward)
{
    Seeded_rig rig(1u);
    // A freshly built rig always starts on the splash page.
    ASSERT_EQ(rig.ui.page, Page::Splash);
    rig.t.continue_from_splash();
    EXPECT_EQ(rig.ui.page, Page::Menu);
}

TEST(Menu, StartingAnExerciseHidesTheMenu)
{
    Seeded_rig rig(1u);
    rig.t.continue_from_splash();
    rig.start("Fullwave_Practice_with_Scope");
    EXPECT_EQ(rig.ui.page, Page::Workbench);
}

// Leaving the program from the menu asks nothing, even with an exercise under way; this differs
// from quit_exercise, which asks for confirmation.
TEST(Menu, QuitLeavesTheProgramWithoutAsking)
{
    Seeded_rig rig(1u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    rig.t.probe(18);
    rig.t.show_menu();
    rig.t.exit_program();
    EXPECT_TRUE(rig.ui.closed);
    EXPECT_TRUE(rig.ui.confirmations.empty());
}

// ---- the information panel --------------------------------------------------------

struct Panel_state {
    bool panel;
    bool memo1;
    bool memo2;
    const char* heading;
};

struct Panel_case {
    const char* name;
    // Any click code other than 1 or 3 closes the panel.
    std::vector<int> clicks; // 1 general information, 3 instructions, 2 close
    Panel_state after;
};

void PrintTo(const Panel_case& c, std::ostream* os)
{
    *os << c.name;
}

class Information_panel : public ::testing::TestWithParam<Panel_case> {};

TEST_P(Information_panel, ShowsOneMemoAtATime)
{
    Seeded_rig rig(1u);
    // The heading is seeded first so that CloseAlone shows closing writes the instructions
    // heading, even when nothing was ever opened.
    rig.ui.set_text(Control::information_heading, "untouched");
    for (int click : GetParam().clicks) {
        if (click == 1)
            rig.t.show_information(true);
        else if (click == 3)
            rig.t.show_information(false);
        else
            rig.t.close_information();
    }
    const Panel_state& want = GetParam().after;
    EXPECT_EQ(rig.ui.is_visible(Control::information_panel), want.panel);
    EXPECT_EQ(rig.ui.is_visible(Control::general_information_memo), want.memo1);
    EXPECT_EQ(rig.ui.is_visible(Control::operating_instructions_memo), want.memo2);
    EXPECT_EQ(rig.ui.text(Control::information_heading), want.heading);
}

// Whichever memo was shown, closing hides both memos and sets the heading to the instructions
// title.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Information_panel,
    ::testing::Values(Panel_case{"General", {1}, {true, true, false, "General Program Information"}},
                      Panel_case{"Instructions", {3}, {true, false, true, "Program Operating Instructions"}},
                      Panel_case{"InstructionsAfterGeneral", {1, 3}, {true, false, true, "Program Operating Instructions"}},
                      Panel_case{"GeneralAfterInstructions", {3, 1}, {true, true, false, "General Program Information"}},
                      Panel_case{"CloseAfterGeneral", {1, 2}, {false, false, false, "Program Operating Instructions"}},
                      Panel_case{"CloseAfterInstructions", {3, 2}, {false, false, false, "Program Operating Instructions"}},
                      Panel_case{"CloseAlone", {2}, {false, false, false, "Program Operating Instructions"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel and the memo it showed are still there after an exercise is started and then quit with
// Yes.
TEST(Information_panel_state, SurvivesAnExerciseAndComingBackToTheMenu)
{
    Seeded_rig rig(1u);
    rig.t.show_information(false);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    rig.ui.confirm_answer = Answer::Yes;
    rig.t.quit_exercise();
    EXPECT_TRUE(rig.ui.is_visible(Control::information_panel));
    EXPECT_TRUE(rig.ui.is_visible(Control::operating_instructions_memo));
    EXPECT_FALSE(rig.ui.is_visible(Control::general_information_memo));
}

// ---- the animation --------------------------------------------------------------------

struct Look {
    bool bridge;
    bool full_wave;
    bool blue;
    bool red;
};

// Captures the four animated images together so that each tick is compared in one place.
Look Look_of(const Memory_panel& ui)
{
    return {ui.is_visible(Control::Overlay_picture_of_bridge), ui.is_visible(Control::Full_wave_overlay),
            ui.is_visible(Control::Blue_spot), ui.is_visible(Control::red_spot_image)};
}

// Overlays alternate on every tick whatever the draw; a draw of 1 shows red on a bridge tick and
// blue on a full-wave tick, while a draw of 0 keeps the spot as it was.
TEST(Menu_animation, AlternatesOverlaysAndChangesTheSpotOnlyOnADrawOfOne)
{
    Scripted_rig rig;
    Memory_panel& ui = rig.ui;
    // As designed, both overlays and both spots start visible.
    ASSERT_TRUE(ui.is_visible(Control::Overlay_picture_of_bridge));
    ASSERT_TRUE(ui.is_visible(Control::Full_wave_overlay));
    ASSERT_TRUE(ui.is_visible(Control::Blue_spot));
    ASSERT_TRUE(ui.is_visible(Control::red_spot_image));
    // Hidden first, so the check in the loop proves that each tick shows the panel again.
    ui.hide(Control::Menu_picture_panel);
    // Clears the log so that only the animation's own draws are counted.
    rig.random.clear_log();

    struct Tick {
        int draw;
        Look after;
    };
    const Tick ticks[] = {
        {0, {false, true, true, true}},  // full-wave, spots untouched
        {1, {true, false, false, true}}, // bridge, red spot
        {0, {false, true, false, true}}, // full-wave, spot stays red
        {1, {true, false, false, true}}, // bridge, red again: no change
        {1, {false, true, true, false}}, // full-wave, blue spot
        {0, {true, false, true, false}}, // bridge, spot stays blue
    };
    for (const Tick& tick : ticks)
        rig.random.push_int(tick.draw);
    int n = 0;
    for (const Tick& tick : ticks) {
        rig.t.animate_menu_picture();
        ++n;
        const Look now = Look_of(ui);
        EXPECT_EQ(now.bridge, tick.after.bridge) << "tick " << n;
        EXPECT_EQ(now.full_wave, tick.after.full_wave) << "tick " << n;
        EXPECT_EQ(now.blue, tick.after.blue) << "tick " << n;
        EXPECT_EQ(now.red, tick.after.red) << "tick " << n;
        EXPECT_TRUE(ui.is_visible(Control::Menu_picture_panel)) << "tick " << n;
        EXPECT_EQ(rig.random.log().size(), static_cast<std::size_t>(n)) << "one draw per tick";
    }
    // The recorded draws must match this pattern exactly, one entry per tick.
    EXPECT_EQ(rig.random.pattern(), "I2 I2 I2 I2 I2 I2");
}

TEST(Menu_animation, DrawsFromTheExercisesGenerator)
{
    // A tick between two exercises shifts what the next exercise draws.
    Seeded_rig plain(77u);
    // Both rigs share a seed, so a single tick alone accounts for the state difference; the menu
    // animation and the exercises draw from one generator.
    Seeded_rig ticked(77u);
    ticked.t.animate_menu_picture();
    EXPECT_NE(plain.random.state(), ticked.random.state());
}

TEST(Menu_creation, CopiesTheBoardPicturesAndEndsPracticeMode)
{
    Seeded_rig rig(1u);
    // Cleared so that only the copies made by set_up_menu are compared, in the order they were
    // made.
    rig.ui.copies.clear();
    Test_access::practising(rig.t) = 1;
    rig.t.set_up_menu();
    const std::vector<std::pair<Control, Control>> expected{
        {Control::main_pc_board, Control::Picture_at_bottom},
        {Control::bridge_overlay_picture, Control::Overlay_picture_of_bridge},
        {Control::full_wave_overlay_picture, Control::Full_wave_overlay}};
    EXPECT_EQ(rig.ui.copies, expected);
    EXPECT_EQ(Test_access::practising(rig.t), 0);
    // set_up_menu only prepares the menu; it does not switch the page to it.
    EXPECT_NE(rig.ui.page, Page::Menu) << "the menu stays hidden";
}

} // namespace
} // namespace velmora::testing
