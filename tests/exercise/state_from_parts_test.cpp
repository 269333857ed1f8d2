// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise keeps its own state: whatever the screens happen to show, the
// rules follow the parts (the problem sequence, the meters, the board).
#include "exercise/board_controls.h"
#include "support/exercise_rig.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

// A part on the ohmmeter must shut out the probe entirely, and putting the part back must bring
// the probe and the voltmeter back exactly as they were.
TEST(State_from_parts, AProbeWithAPartOnTheOhmmeterChangesNothingAndChargesNothing)
{
    Seeded_rig rig(31u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    Session& t = rig.t;
    // Probing 18 first gives the probe a place to keep and gives the voltmeter a reading to hide
    // and later restore.
    t.probe(18);
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    // The points are taken after the part goes onto the ohmmeter. Taking it there costs nothing
    // while the meter stays switched off, so any later change comes from the probe alone.
    const int points = t.scorecard().points();
    const Point tip = rig.ui.position(Control::red_probe_tip_icon);
    // While the part sits on the ohmmeter, this probe is ignored. The tip's point, its icon and
    // the points all stay put, and the voltmeter still reads OFF.
    t.probe(5);
    EXPECT_EQ(t.probe_tip().point(), 18);
    EXPECT_EQ(rig.ui.position(Control::red_probe_tip_icon), tip);
    EXPECT_EQ(rig.ui.text(Control::Voltmeter_Display), "OFF");
    EXPECT_EQ(t.scorecard().points(), points);
    // Back on the board, the probe answers again and the reading returns first.
    t.put_part_back();
    // Putting the part back restores the kept voltmeter reading rather than leaving OFF on the
    // display.
    EXPECT_NE(rig.ui.text(Control::Voltmeter_Display), "OFF");
    // Only now does point 5 take. As a new place, it costs exactly one point.
    t.probe(5);
    EXPECT_EQ(t.probe_tip().point(), 5);
    EXPECT_EQ(t.scorecard().points(), points - 1);
}

TEST(State_from_parts, TheCertificateFollowsTheTenthGradeNotTheButtonsCaption)
{
    Seeded_rig rig(32u);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    Session& t = rig.t;
    // Nine supplies are solved and passed over. Each time, the button's caption is overwritten
    // with the final caption, so certificate_due() must be counting supplies and not reading the
    // screen.
    for (int supply = 1; supply < 10; ++supply) {
        rig.solve();
        // A caption on screen that happens to read like the last one changes nothing.
        rig.ui.set_text(Control::next_supply_button, "Score Printing");
        ASSERT_FALSE(t.certificate_due());
        t.next_supply();
        ASSERT_EQ(rig.ui.page, Page::Workbench) << "supply " << supply;
    }
    // The tenth solve makes the certificate due even though an ordinary caption is restored.
    // next_supply() then opens the certificate page instead of going back to the workbench.
    rig.solve();
    rig.ui.set_text(Control::next_supply_button, "Next Power Supply");
    EXPECT_TRUE(t.certificate_due());
    t.next_supply();
    EXPECT_EQ(rig.ui.page, Page::Certificate);
}

TEST(State_from_parts, TheOhmmeterTakesOnlyThePartsTheBoardCarriesWhateverIsShown)
{
    // Per case: the exercise, the body clicked, and whether that supply's board carries it. For
    // example, halfwave carries body_of_diode_2 but not body_diode_1 or body_of_diode_4.
    const struct {
        const char* exercise;
        Control part;
        bool carried;
    } cases[] = {
        {"Halfwave_Trouble_with_Voltmeter", Control::body_diode_1, false},
        {"Halfwave_Trouble_with_Voltmeter", Control::body_of_diode_4, false},
        {"Halfwave_Trouble_with_Voltmeter", Control::body_of_diode_2, true},
        {"Fullwave_Trouble_with_Voltmeter", Control::body_of_diode_3, false},
        {"Fullwave_Trouble_with_Voltmeter", Control::body_of_diode_4, true},
        {"Bridge_Trouble_with_Voltmeter", Control::body_diode_1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exercise) + " " + std::string(Control_name(c.part)));
        // A fresh rig per case means a part left on the ohmmeter by one case cannot affect the
        // next.
        Seeded_rig rig(33u);
        rig.start(c.exercise);
        // Board_carries is checked against the table first, so the ohmmeter outcome below has a
        // known answer.
        EXPECT_EQ(Board_carries(rig.t.supply_type(), c.part), c.carried);
        // The screen's state is no witness: show every hotspot.
        rig.ui.show(c.part);
        // A click on a shown but absent part is refused. The meter stays empty and the voltmeter
        // keeps its reading, whereas a taken part turns the voltmeter display to OFF.
        rig.t.test_part_on_ohmmeter(c.part);
        EXPECT_EQ(rig.t.ohmmeter().has_part(), c.carried);
        EXPECT_EQ(rig.ui.text(Control::Voltmeter_Display) == "OFF", c.carried);
    }
}

TEST(State_from_parts, TheMeterDriftFollowsTheMetersNotTheirDisplays)
{
    Seeded_rig rig(34u);
    rig.start("Bridge_Trouble_with_Voltmeter");
    Session& t = rig.t;
    // Whatever a display shows, the voltmeter is on and drifts.
    rig.ui.set_text(Control::Voltmeter_Display, "OFF");
    rig.ui.set_text(Control::ohmmeter_display, "123");
    t.meter_drift_tick();
    EXPECT_NE(rig.ui.text(Control::Voltmeter_Display), "OFF");
    EXPECT_EQ(rig.ui.text(Control::ohmmeter_display), "123") << "the ohmmeter is off: nothing writes it";
}

TEST(State_from_parts, TheMenuPictureAlternatesFromItsOwnPhase)
{
    Seeded_rig rig(35u);
    // Four ticks, each preceded by forcing the bridge overlay visible. Odd ticks must still end on
    // the full-wave overlay and even ticks on the bridge, so the phase is held by the session and
    // begins with the full-wave picture.
    for (int tick = 1; tick <= 4; ++tick) {
        // Showing the bridge overlay on screen does not tell the animation where it is.
        rig.ui.show(Control::Overlay_picture_of_bridge);
        rig.t.animate_menu_picture();
        EXPECT_EQ(rig.ui.is_visible(Control::Overlay_picture_of_bridge), tick % 2 == 0) << "tick " << tick;
        EXPECT_EQ(rig.ui.is_visible(Control::Full_wave_overlay), tick % 2 == 1) << "tick " << tick;
    }
}

TEST(State_from_parts, ClosingTheProgramAsksOnlyDuringAnExercise)
{
    // Per case: whether an exercise is running, the answer the panel will give, and whether a
    // confirmation should be asked and the program should close.
    const struct {
        bool in_exercise;
        Answer answer;
        bool asked;
        bool closed;
    } cases[] = {
        {false, Answer::No, false, true},
        {true, Answer::No, true, false},
        {true, Answer::Cancel, true, false},
        {true, Answer::Yes, true, true},
    };
    for (const auto& c : cases) {
        Seeded_rig rig(36u);
        // Every case leaves the splash first; only some then start an exercise.
        rig.t.continue_from_splash();
        if (c.in_exercise)
            rig.start("Fullwave_Practice_with_Scope");
        // This is the answer the panel gives if asked. With no exercise running it is never
        // consulted, and the program closes at once.
        rig.ui.confirm_answer = c.answer;
        rig.t.close_program_on_request();
        // Asking means at least one confirmation was recorded. No and Cancel both keep the program
        // open; only Yes closes it.
        EXPECT_EQ(!rig.ui.confirmations.empty(), c.asked);
        EXPECT_EQ(rig.ui.closed, c.closed);
    }
}
