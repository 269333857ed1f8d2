// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/instruments_bench.h"
#include "support/test_access.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Instrument_bench;

// Every picture the ohmmeter may put up, and its click cover.
const std::vector<Control> Ohmmeter_pictures{
    Control::mask_for_board_scope,          Control::missing_transformer,
    Control::full_wave_empty_holes_overlay, Control::half_wave_empty_holes_overlay,
    Control::missing_diode_d1,              Control::missing_diode_d2,
    Control::missing_diode_d3,              Control::missing_diode_d4,
    Control::missing_diode_d4_for_fullwave, Control::missing_resistor,
    Control::transformer_on_ohmmeter_primary, Control::transformer_on_ohmmeter_with_ct,
    Control::transformer_on_ohmmeter_no_CT, Control::diode_on_ohmmeter,
    Control::resistor_on_ohmmeter,          Control::plus_minus_reversed,
};

// Returns the pictures from Ohmmeter_pictures that are visible right now. Comparing this set with
// an expected one catches pictures that are missing as well as extra ones left up.
std::set<Control> Visible_ohmmeter_pictures(const testing::Memory_panel& panel)
{
    std::set<Control> shown;
    for (Control c : Ohmmeter_pictures)
        if (panel.is_visible(c))
            shown.insert(c);
    return shown;
}

// Maps a supply name to the button that starts its voltmeter trouble exercise. Any name other than
// halfwave or fullwave gets the bridge.
const char* Button_for(const std::string& supply)
{
    if (supply == "halfwave")
        return "Halfwave_Trouble_with_Voltmeter";
    if (supply == "fullwave")
        return "Fullwave_Trouble_with_Voltmeter";
    return "Bridge_Trouble_with_Voltmeter";
}

// A voltmeter exercise whose current supply has parts of known resistance
// and the given fault.
struct Ohmmeter_bench : Instrument_bench {
    // Starts the chosen exercise, then writes known resistances and the fault straight into the
    // session. Every reading below can then be worked by hand; for example, diode part 8 reads
    // 210.5 plus the error.
    explicit Ohmmeter_bench(const std::string& supply = "bridge", int fault = 1)
    {
        start(Button_for(supply));
        auto& p = Test_access::parameters(session);
        p.Primary_ohms = 5.5;
        p.Secondary_ohms = 0.15;
        p.Resistor_ohms = 4500.12;
        p.Diode_forward_ohms = {0.0, 210.5, 320.25, 430.75, 540.125};
        set_fault(fault);
    }
    // Writes the fault only for the problem the session has open, using the session's own index.
    void set_fault(int fault) { Test_access::faults(session)[static_cast<std::size_t>(Test_access::current_problem(session))] = static_cast<std::int16_t>(fault); }
    // The leads' way round, set with the meter off so that nothing is read.
    void reversed(bool on)
    {
        // reverse_ohmmeter_leads flips the leads on each call, so it is called only when they are
        // the other way round. Calling it unconditionally would undo an already wanted state.
        if (session.ohmmeter().leads_reversed() != on)
            session.reverse_ohmmeter_leads();
    }
};

TEST(OhmmeterReading, BaseReadingByPartFaultAndPolarity)
{
    // Parts use the session's numbers: 3 is the primary, 4 the secondary, and 8 to 11 the diodes
    // (210.5, 320.25, 430.75, 540.125). k is the error in thousandths, so 0.15 with 98 reads 0.248
    // and 540.125 with 98 reads 540.223.
    const struct {
        int part;
        int fault;
        bool reversed;
        int k;
        std::string shown;
    } cases[] = {
        // transformer windings: open only for their own fault, either polarity
        {3, 3, false, 45, "99999.045"},
        {3, 3, true, 45, "99999.045"},
        {3, 4, false, 45, "5.545"},
        {3, 12, true, 0, "5.5"},
        {4, 4, false, 98, "99999.098"},
        {4, 4, true, 45, "99999.045"},
        {4, 3, false, 45, "0.195"},
        {4, 1, true, 98, "0.248"},
        // diodes: forward only with normal polarity and when not the fault
        {8, 1, false, 45, "210.545"},
        {8, 1, true, 45, "99999.045"},
        {8, 8, false, 45, "99999.045"},
        {8, 8, true, 45, "99999.045"},
        {9, 8, false, 0, "320.25"},
        {9, 9, false, 45, "99999.045"},
        {9, 9, true, 45, "99999.045"},
        {10, 6, false, 45, "430.795"},
        {10, 10, false, 45, "99999.045"},
        {10, 10, true, 45, "99999.045"},
        {10, 11, true, 45, "99999.045"},
        {11, 12, false, 98, "540.223"},
        {11, 11, false, 45, "99999.045"},
        {11, 11, true, 45, "99999.045"},
        {11, 10, false, 45, "540.17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.part) + " fault " + std::to_string(c.fault) +
                     (c.reversed ? " reversed" : " normal"));
        Ohmmeter_bench bench("bridge", c.fault);
        // The part under test is set directly, without the double click, so the reading depends
        // only on part, fault and leads.
        Test_access::ohmmeter_part(bench.session) = static_cast<std::int16_t>(c.part);
        // The leads are set while the meter is off, so nothing is read before the scripted draw.
        bench.reversed(c.reversed);
        bench.scripted.push_int(c.k);

        // One read, whose only draw is the pushed k. The result goes both to the display and to
        // the session's kept text.
        Test_access::read_ohmmeter(bench.session);

        // Open or not, each read draws exactly one int.
        EXPECT_EQ(bench.scripted.pattern(), "I99");
        EXPECT_EQ(bench.text(Control::ohmmeter_display), c.shown);
        EXPECT_EQ(Test_access::ohmmeter_text(bench.session), c.shown);
    }
}

TEST(OhmmeterReading, ResistorAlwaysTestsGood)
{
    // Every fault from 1 to 12 with both polarities: part 12 always reads 4500.12 plus 0.045.
    for (int fault = 1; fault <= 12; ++fault) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(std::to_string(fault) + (reversed ? " reversed" : " normal"));
            Ohmmeter_bench bench("bridge", fault);
            Test_access::ohmmeter_part(bench.session) = 12;
            bench.reversed(reversed);
            bench.scripted.push_int(45);
            Test_access::read_ohmmeter(bench.session);
            EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500.165");
        }
    }
}

TEST(OhmmeterReading, PartsItCannotTestLeaveTheDisplayAlone)
{
    // These numbers lie outside the testable parts 3, 4, 8 to 11 and 12. The planted 12.3 shows
    // the display is not rewritten, and the empty pattern shows no draw was made.
    for (int part : {0, 1, 5, 6, 7, 13}) {
        SCOPED_TRACE(part);
        Ohmmeter_bench bench;
        Test_access::ohmmeter_part(bench.session) = static_cast<std::int16_t>(part);
        bench.panel.set_text(Control::ohmmeter_display, "12.3");
        Test_access::read_ohmmeter(bench.session);
        EXPECT_EQ(bench.text(Control::ohmmeter_display), "12.3");
        EXPECT_EQ(bench.scripted.pattern(), "");
    }
}

TEST(OhmmeterReading, ErrorStaysWithinAHundredthOfAnOhmUpwards)
{
    Ohmmeter_bench bench;
    // A seeded source replaces the script here, giving 2000 real reads of part 9, whose value is
    // 320.25.
    bench.use_seeded();
    Test_access::ohmmeter_part(bench.session) = 9;
    bool some_error = false;
    for (int i = 0; i < 2000; ++i) {
        Test_access::read_ohmmeter(bench.session);
        const double error = bench.value_of(Control::ohmmeter_display) - 320.25;
        // The error is never negative and never above 0.098. The final check that some error
        // exceeded 0.0005 stops a meter that adds no error from passing.
        ASSERT_GE(error, -1e-9);
        ASSERT_LE(error, 0.098 + 1e-9);
        some_error = some_error || error > 0.0005;
    }
    EXPECT_TRUE(some_error);
}

TEST(OhmmeterButtons, OnlyTheFirstPressOfOnCharges)
{
    Ohmmeter_bench bench;
    auto& t = bench.session;
    // This exercise starts with 13 points.
    ASSERT_EQ(Test_access::points(t), 13);
    // Taking the resistor onto the meter costs nothing and leaves its display OFF.
    t.test_part_on_ohmmeter(Control::body_of_resistor);
    EXPECT_EQ(Test_access::points(t), 13);
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");

    // One int per reading: 10, 20, 30 and 40 thousandths turn 4500.12 into 4500.13 through
    // 4500.16.
    bench.scripted.push_ints({10, 20, 30, 40});
    t.switch_ohmmeter_on();
    EXPECT_EQ(Test_access::ohmmeter_on(t), 1);
    // The first switch-on costs 2 points, taking 13 down to 11, and sets ohmmeter_on to 1.
    EXPECT_EQ(Test_access::points(t), 11);
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500.13");

    // Pressing On again reads again but charges nothing.
    t.switch_ohmmeter_on();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500.14");
    // Reversing the leads while on also reads again. The resistor ignores polarity, so only the
    // error changes.
    t.reverse_ohmmeter_leads();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500.15");
    t.switch_ohmmeter_on();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "4500.16");
    // Still 11 points after four readings, and the pattern shows all four draws.
    EXPECT_EQ(Test_access::points(t), 11);
    EXPECT_EQ(bench.scripted.pattern(), "I99 I99 I99 I99");
}

TEST(OhmmeterButtons, PolarityChangeWhileOffMeasuresNothing)
{
    Ohmmeter_bench bench;
    auto& t = bench.session;
    t.test_part_on_ohmmeter(Control::body_of_diode_3);
    // Reversing while off shows the reversed picture but takes no reading and makes no draw.
    t.reverse_ohmmeter_leads();
    EXPECT_TRUE(bench.panel.is_visible(Control::plus_minus_reversed));
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
    EXPECT_EQ(bench.scripted.pattern(), "");

    bench.scripted.push_int(45);
    t.switch_ohmmeter_on();
    // Diode 3 with reversed leads reads open: 99999 plus 0.045.
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "99999.045");
    // Reversing back while on hides the picture and at once reads the forward value of 430.75.
    t.reverse_ohmmeter_leads();
    EXPECT_FALSE(bench.panel.is_visible(Control::plus_minus_reversed));
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "430.75");
}

TEST(OhmmeterButtons, CancelAtOnceChargesNothingAndGivesTheVoltmeterBack)
{
    Ohmmeter_bench bench;
    auto& t = bench.session;
    // Probing 18 gives the voltmeter a reading to keep. The log is then cleared, so only draws
    // made after this point count.
    t.probe(18);
    const std::string shown = bench.text(Control::Voltmeter_Display);
    const auto points = Test_access::points(t);
    bench.scripted.clear_log();

    // The secondary is taken and put straight back: no points are charged, no draws are made, and
    // the voltmeter shows the kept text again.
    t.test_part_on_ohmmeter(Control::secondary_side_of_transformer);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
    t.put_part_back();

    EXPECT_EQ(Test_access::points(t), points);
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), shown);
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
    EXPECT_EQ(bench.scripted.pattern(), "");
}

TEST(OhmmeterShow, DoubleClickPutsThePartOnTheOhmmeter)
{
    // Per board: the control double-clicked, the part number it becomes, and the pictures that
    // must show besides the mask, which every case adds. The same control can mean different
    // parts; body_of_diode_2 is part 9 on the bridge but part 8 elsewhere.
    // transformer_on_ohmmeter_with_ct appears only on fullwave.
    const struct {
        const char* supply;
        Control part;
        int part_under_test;
        std::set<Control> pictures;
    } cases[] = {
        {"bridge", Control::primary_side_of_transformer, 3,
         {Control::missing_transformer, Control::transformer_on_ohmmeter_primary}},
        {"fullwave", Control::primary_side_of_transformer, 3,
         {Control::missing_transformer, Control::full_wave_empty_holes_overlay,
          Control::transformer_on_ohmmeter_primary}},
        {"halfwave", Control::primary_side_of_transformer, 3,
         {Control::missing_transformer, Control::half_wave_empty_holes_overlay,
          Control::transformer_on_ohmmeter_primary}},
        {"bridge", Control::secondary_side_of_transformer, 4,
         {Control::missing_transformer, Control::transformer_on_ohmmeter_no_CT}},
        {"fullwave", Control::secondary_side_of_transformer, 4,
         {Control::missing_transformer, Control::full_wave_empty_holes_overlay,
          Control::transformer_on_ohmmeter_with_ct}},
        {"halfwave", Control::secondary_side_of_transformer, 4,
         {Control::missing_transformer, Control::half_wave_empty_holes_overlay,
          Control::transformer_on_ohmmeter_no_CT}},
        {"bridge", Control::body_diode_1, 8, {Control::missing_diode_d1, Control::diode_on_ohmmeter}},
        {"bridge", Control::body_of_diode_2, 9, {Control::missing_diode_d2, Control::diode_on_ohmmeter}},
        {"fullwave", Control::body_of_diode_2, 8, {Control::missing_diode_d2, Control::diode_on_ohmmeter}},
        {"halfwave", Control::body_of_diode_2, 8, {Control::missing_diode_d2, Control::diode_on_ohmmeter}},
        {"bridge", Control::body_of_diode_3, 10, {Control::missing_diode_d3, Control::diode_on_ohmmeter}},
        {"bridge", Control::body_of_diode_4, 11, {Control::missing_diode_d4, Control::diode_on_ohmmeter}},
        {"fullwave", Control::body_of_diode_4, 9,
         {Control::missing_diode_d4_for_fullwave, Control::diode_on_ohmmeter}},
        {"halfwave", Control::body_of_resistor, 12, {Control::missing_resistor, Control::resistor_on_ohmmeter}},
        {"bridge", Control::body_of_resistor, 12, {Control::missing_resistor, Control::resistor_on_ohmmeter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.supply) + " " + std::string(Control_name(c.part)));
        Ohmmeter_bench bench(c.supply);
        auto& t = bench.session;
        const std::string voltmeter_text = bench.text(Control::Voltmeter_Display);
        // The voltmeter must show a reading beforehand, so the OFF afterwards is a real change.
        ASSERT_NE(voltmeter_text, "OFF");

        t.test_part_on_ohmmeter(c.part);

        std::set<Control> expected = c.pictures;
        expected.insert(Control::mask_for_board_scope);
        // The whole set of ohmmeter pictures must match, so an extra picture left visible fails
        // the test too.
        EXPECT_EQ(Visible_ohmmeter_pictures(bench.panel), expected);
        EXPECT_EQ(Test_access::ohmmeter_part(t), c.part_under_test);
        // While a part is on the meter, the notebook and grade button are hidden and the scope's
        // coupling and gain controls are disabled.
        EXPECT_FALSE(bench.panel.is_visible(Control::notebook));
        EXPECT_FALSE(bench.panel.is_visible(Control::grade_button));
        EXPECT_FALSE(bench.panel.is_enabled(Control::Scope_AC_DC_Selection));
        EXPECT_FALSE(bench.panel.is_enabled(Control::Scope_Vertical_Gain_Radiogroup));
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
        EXPECT_EQ(Test_access::voltmeter_shown(t), voltmeter_text) << "kept for when the part goes back";
        EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
        // The meter is still off after the double click, so the first switch-on has yet to be
        // charged.
        EXPECT_EQ(Test_access::ohmmeter_on(t), 0);
    }
}

TEST(OhmmeterShow, InAScopeExerciseTheScopeGoesIntoStorageMode)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Scope");
    // The clear count is taken beforehand to show that the scope keeps its last trace in storage
    // mode.
    const int clears = bench.scope.clears;
    bench.session.test_part_on_ohmmeter(Control::body_of_diode_2);
    EXPECT_TRUE(bench.panel.is_visible(Control::Oscilloscope_Storage_Mode_Message));
    EXPECT_EQ(bench.scope.clears, clears); // the last trace stays
    // Switching the ohmmeter off removes the storage message again.
    bench.session.switch_ohmmeter_off();
    EXPECT_FALSE(bench.panel.is_visible(Control::Oscilloscope_Storage_Mode_Message));
}

TEST(OhmmeterShow, HiddenDiodeBodiesAndTheCapacitorTakeNoDoubleClick)
{
    // These are bodies that take no double click: the diode bodies listed for halfwave and
    // fullwave, and the capacitor on the bridge and halfwave boards.
    const struct {
        const char* supply;
        Control part;
    } cases[] = {
        {"halfwave", Control::body_diode_1},     {"halfwave", Control::body_of_diode_3},
        {"halfwave", Control::body_of_diode_4},  {"fullwave", Control::body_diode_1},
        {"fullwave", Control::body_of_diode_3},  {"bridge", Control::body_of_capacitor},
        {"halfwave", Control::body_of_capacitor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.supply) + " " + std::string(Control_name(c.part)));
        Ohmmeter_bench bench(c.supply);
        const std::string voltmeter_text = bench.text(Control::Voltmeter_Display);

        bench.session.test_part_on_ohmmeter(c.part);

        // A refused double click changes nothing. No ohmmeter picture appears, the notebook and
        // grade button stay shown, the scope controls stay enabled and the voltmeter keeps its
        // reading.
        EXPECT_TRUE(Visible_ohmmeter_pictures(bench.panel).empty());
        EXPECT_TRUE(bench.panel.is_visible(Control::notebook));
        EXPECT_TRUE(bench.panel.is_visible(Control::grade_button));
        EXPECT_TRUE(bench.panel.is_enabled(Control::Scope_AC_DC_Selection));
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), voltmeter_text);
    }
}

TEST(OhmmeterLeave, PutsEverythingBackWithNormalPolarity)
{
    // Each exercise leaves the meter both by cancel (put_part_back) and by switching off, in
    // trouble mode and in practice mode.
    const struct {
        const char* button;
        bool practice;
        bool by_cancel;
    } cases[] = {
        {"Bridge_Trouble_with_Voltmeter", false, false},
        {"Bridge_Trouble_with_Voltmeter", false, true},
        {"Bridge_Practice_with_Voltmeter", true, false},
        {"Bridge_Practice_with_Voltmeter", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.by_cancel ? " cancel" : " off"));
        Instrument_bench bench;
        bench.start(c.button);
        auto& t = bench.session;
        t.probe(19);
        const std::string voltmeter_text = bench.text(Control::Voltmeter_Display);

        t.test_part_on_ohmmeter(Control::body_of_diode_2);
        // The leads are reversed and the meter switched on before leaving, so leaving must undo
        // both.
        t.reverse_ohmmeter_leads();
        t.switch_ohmmeter_on();
        ASSERT_NE(bench.text(Control::ohmmeter_display), "OFF");
        if (c.by_cancel)
            t.put_part_back();
        else
            t.switch_ohmmeter_off();

        EXPECT_EQ(Test_access::ohmmeter_on(t), 0);
        EXPECT_TRUE(Visible_ohmmeter_pictures(bench.panel).empty());
        EXPECT_TRUE(bench.panel.is_visible(Control::notebook));
        EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
        EXPECT_EQ(bench.text(Control::Voltmeter_Display), voltmeter_text);
        EXPECT_TRUE(bench.panel.is_enabled(Control::Scope_AC_DC_Selection));
        EXPECT_TRUE(bench.panel.is_enabled(Control::Scope_Vertical_Gain_Radiogroup));
        // The grade button comes back only in the trouble exercise, not in practice.
        EXPECT_EQ(bench.panel.is_visible(Control::grade_button), !c.practice);

        // the next part starts with normal polarity and charges afresh
        const auto points = Test_access::points(t);
        // Instrument_bench sets no known values, so part 11's resistance and fault 12 are written
        // here. With a zero error the forward reading becomes exactly 540.125.
        Test_access::parameters(t).Diode_forward_ohms[4] = 540.125;
        Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))] = 12;
        t.test_part_on_ohmmeter(Control::body_of_diode_4);
        bench.scripted.push_int(0);
        t.switch_ohmmeter_on();
        EXPECT_EQ(bench.text(Control::ohmmeter_display), "540.125");
        // Switching on for the new part charges 2 again, floored at 0 when fewer points are left.
        EXPECT_EQ(Test_access::points(t), points < 2 ? 0 : points - 2);
    }
}

TEST(OhmmeterLeave, QuittingWithoutTheOhmmeterKeepsTheVoltmeterDisplay)
{
    Instrument_bench bench;
    bench.start("Bridge_Trouble_with_Voltmeter");
    const std::string shown = bench.text(Control::Voltmeter_Display);
    ASSERT_NE(shown, "OFF");

    // The scripted confirmation answer for the quit is Yes.
    bench.panel.confirm_answer = Answer::Yes;
    bench.session.quit_exercise();

    // Quitting with no part on the ohmmeter leaves the voltmeter's reading as it was.
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), shown);
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
}

TEST(OhmmeterDiodes, EachBoardNamesItsDiodePositions)
{
    // Which body is which diode on each board. Halfwave's D1 sits at body_of_diode_2, fullwave's
    // D2 at body_of_diode_4, and the bridge bodies map straight to D1 to D4. The part number is
    // always 7 plus the diode.
    const struct {
        const char* supply;
        Control body;
        int diode;
        const char* hint;
    } cases[] = {
        {"halfwave", Control::body_of_diode_2, 1, "Double click to ohmmeter test D1."},
        {"fullwave", Control::body_of_diode_2, 1, "Double click to ohmmeter test D1."},
        {"fullwave", Control::body_of_diode_4, 2, "Double click to ohmmeter test D2."},
        {"bridge", Control::body_diode_1, 1, nullptr},
        {"bridge", Control::body_of_diode_2, 2, "Double click to ohmmeter test D2."},
        {"bridge", Control::body_of_diode_3, 3, nullptr},
        {"bridge", Control::body_of_diode_4, 4, "Double click to ohmmeter test D4."},
    };
    const double forward[] = {0.0, 210.5, 320.25, 430.75, 540.125};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.supply) + " " + std::string(Control_name(c.body)));
        // Fault 1 leaves the diode good, while fault 7 plus the diode opens it.
        for (int fault : {1, 7 + c.diode}) {
            SCOPED_TRACE(fault);
            for (bool reversed : {false, true}) {
                Ohmmeter_bench bench(c.supply, fault);
                auto& t = bench.session;
                // The hint is checked only where the case gives one.
                if (c.hint) {
                    EXPECT_EQ(bench.panel.at(c.body).hint, c.hint);
                }
                t.test_part_on_ohmmeter(c.body);
                EXPECT_EQ(Test_access::ohmmeter_part(t), 7 + c.diode);
                if (reversed)
                    t.reverse_ohmmeter_leads();
                bench.scripted.push_int(0);
                t.switch_ohmmeter_on();
                // Reversed leads or the diode's own fault read open. With a zero error, the
                // display parses as 99999 in that case and as the forward value from the table
                // otherwise.
                const bool open = reversed || fault == 7 + c.diode;
                EXPECT_EQ(bench.value_of(Control::ohmmeter_display), open ? 99999.0 : forward[c.diode]);
            }
        }
    }
}

TEST(OhmmeterDrift, DisplayWandersOnlyWhileItShowsAReading)
{
    Ohmmeter_bench bench;
    auto& t = bench.session;
    t.test_part_on_ohmmeter(Control::body_diode_1);
    // With the part on the meter but the meter off, a tick changes neither display, and both stay
    // OFF.
    bench.scripted.push_reals({0.9, 0.9});
    t.meter_drift_tick();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");

    bench.scripted.push_int(45);
    t.switch_ohmmeter_on();
    ASSERT_EQ(bench.text(Control::ohmmeter_display), "210.545");
    // The second real drives the ohmmeter: 0.3 over 100 adds 0.003, so 210.545 becomes 210.548.
    bench.scripted.push_reals({0.9, 0.3});
    t.meter_drift_tick();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "210.548");
    EXPECT_EQ(bench.text(Control::Voltmeter_Display), "OFF");
    // The kept text stays the fresh reading, so the next drift starts again from 210.545.
    EXPECT_EQ(Test_access::ohmmeter_text(t), "210.545");

    // Switching off puts the part back, so the ohmmeter stays OFF and the voltmeter resumes
    // drifting.
    t.switch_ohmmeter_off();
    bench.scripted.push_reals({0.0, 0.3});
    t.meter_drift_tick();
    EXPECT_EQ(bench.text(Control::ohmmeter_display), "OFF");
    EXPECT_NE(bench.text(Control::Voltmeter_Display), "OFF");
}

} // namespace
} // namespace velmora
