// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_access.h"
#include "exercise/board_controls.h"
#include "rendered_display.h"
#include "screen_driver.h"

#include "exercise/menu_logic.h"
#include "instruments/number_format.h"
#include "instruments/test_points.h"
#include "ui/widgets.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <set>

using namespace velmora;
using velmora::testing::Leading_digits_visible;
using velmora::testing::Screen_driver;

namespace {
// These are the three voltmeter boards whose readings Play_all_readings collects.
const char* const Voltmeter_exercises[]
    = { "Bridge_Trouble_with_Voltmeter", "Fullwave_Trouble_with_Voltmeter", "Halfwave_Trouble_with_Voltmeter" };
// Readings are also taken after each of these drift ticks, so values that change over time are
// included.
constexpr int Drift_ticks = 3;

// Emits the drift timer's timeout at once instead of waiting out its interval, then settles so the
// display shows the new value.
void Tick_drift(Screen_driver& d)
{
    QMetaObject::invokeMethod(d.app().workbench().drift_timer(), "timeout");
    d.settle();
}

// Puts the given fault on the current supply, as the next supply would.
void Set_fault(Screen_driver& d, int code)
{
    Session& t = d.session();
    // Writes the code into the slot of the current problem, then set_up_supply rebuilds the board
    // with that fault.
    Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))] = static_cast<std::int16_t>(code);
    Test_access::set_up_supply(t);
}

// The sets drop duplicate texts and keep them sorted, and Check_on_screen's stride counts through
// that order.
struct Readings {
    std::set<QString> volts;
    std::set<QString> ohms;
};

// Every text the two displays show in play: every test point of every board
// under every fault on both rows, every part on the ohmmeter both ways round,
// each followed by drift ticks.
Readings Play_all_readings()
{
    Screen_driver d;
    d.continue_from_splash();
    Readings seen;
    const auto note = [&](Control display, std::set<QString>& into) {
        into.insert(QString::fromStdString(d.text(display)));
    };
    const Control parts[]
        = { Control::primary_side_of_transformer, Control::secondary_side_of_transformer, Control::body_diode_1,
              Control::body_of_diode_2, Control::body_of_diode_3, Control::body_of_diode_4, Control::body_of_resistor };
    // The loops cover 3 boards, 12 fault codes and 2 rows over every shown point, with 1 +
    // Drift_ticks readings each.
    for (const char* exercise : Voltmeter_exercises) {
        d.session().start_exercise(*Exercise_button_named(exercise));
        d.settle();
        for (int code = 1; code <= 12; ++code) {
            Set_fault(d, code);
            for (int row = 0; row < 2; ++row) {
                d.click_radio_item(Control::Scope_AC_DC_Selection, row);
                for (const Test_point& tp : Test_points()) {
                    // Points the current board does not show are skipped rather than clicked.
                    if (!Test_point_shown_on(tp.number, Test_access::supply_type(d.session())))
                        continue;
                    d.click(Test_point_hotspot(tp.number));
                    note(Control::Voltmeter_Display, seen.volts);
                    for (int tick = 0; tick < Drift_ticks; ++tick) {
                        Tick_drift(d);
                        note(Control::Voltmeter_Display, seen.volts);
                    }
                }
            }
            for (Control part : parts) {
                d.double_click(part);
                // The On button stays hidden when the double-clicked part is not on this board.
                if (!d.find(Control::ohmmeter_on_button)->isVisible())
                    continue; // a part this board does not have
                d.click(Control::ohmmeter_on_button);
                // Each part is read with the sign as it comes, then changed; the second change
                // turns it back before Off.
                for (int sign = 0; sign < 2; ++sign) {
                    note(Control::ohmmeter_display, seen.ohms);
                    for (int tick = 0; tick < Drift_ticks; ++tick) {
                        Tick_drift(d);
                        note(Control::ohmmeter_display, seen.ohms);
                    }
                    d.click(Control::ohmmeter_change_sign_button);
                }
                // Off puts the part back on the board before the next part is double-clicked.
                d.click(Control::ohmmeter_off_button);
            }
        }
    }
    return seen;
}

const Readings& All_readings()
{
    // As a function-local static, the play runs once, on the first call, and all three display
    // tests share its texts.
    static const Readings readings = Play_all_readings();
    return readings;
}

// Shows each text on the real display of a workbench of the given size and
// checks what is drawn. Larger windows check every `stride`-th text, always
// including the longest.
void Check_on_screen(QSize window, Control display, const std::set<QString>& texts, std::size_t stride)
{
    Screen_driver d(window);
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    // The ohmmeter display is visible only while a part is on the ohmmeter, so the resistor is put
    // there first.
    if (display == Control::ohmmeter_display) {
        d.double_click(Control::body_of_resistor);
        d.click(Control::ohmmeter_on_button);
    }
    ASSERT_TRUE(d.find(display)->isVisible());
    std::size_t longest = 0;
    for (const QString& t : texts)
        longest = std::max(longest, static_cast<std::size_t>(t.size()));
    std::size_t i = 0;
    int checked = 0;
    for (const QString& text : texts) {
        // With a stride of 40, the texts at indices 0, 40, 80 and so on are checked, plus every
        // text of the longest length.
        if (i++ % stride != 0 && static_cast<std::size_t>(text.size()) != longest)
            continue;
        d.app().panel().set_text(display, text.toStdString());
        d.settle();
        EXPECT_TRUE(Leading_digits_visible(d, display)) << window.width() << "x" << window.height();
        // The window shows exactly the characters a screen reader is told.
        const int most
            = display == Control::ohmmeter_display ? Ohmmeter_display_characters : Voltmeter_display_characters;
        // The drawn text must equal the reading cut down to the display's character count, which
        // is what a screen reader is told.
        EXPECT_EQ(d.find_as<ui::Display_label>(display)->drawn_text().toStdString(),
            Shown_on_display(text.toStdString(), most))
            << window.width() << "x" << window.height();
        ++checked;
    }
    // An empty set of texts would otherwise let the test pass without checking anything.
    EXPECT_GT(checked, 0);
}

// The smallest window is the most cramped, so it is checked against every text.
const QSize Window_sizes[] = { { 640, 480 }, { 1366, 768 }, { 1920, 1080 }, { 3840, 2160 } };
} // namespace

TEST(Meter_displays, the_play_reaches_long_and_open_readings)
{
    // The cases below are only as good as the texts they draw on.
    const Readings& r = All_readings();
    const auto has
        = [](const std::set<QString>& texts, auto&& pred) { return std::any_of(texts.begin(), texts.end(), pred); };
    // Requires a negative voltage of at least 16 characters, so the sign and the width limits are
    // exercised.
    EXPECT_TRUE(has(r.volts, [](const QString& t) { return t.startsWith(QLatin1Char('-')) && t.size() >= 16; }));
    // Requires a voltage with its decimal point at index 2 or later, so at least two integer
    // digits come before it.
    EXPECT_TRUE(has(r.volts, [](const QString& t) { return t.indexOf(QLatin1Char('.')) >= 2 && t.size() >= 9; }));
    // Requires an ohms reading exactly "99999" and one that starts "99999." with 16 or more
    // characters.
    EXPECT_TRUE(has(r.ohms, [](const QString& t) { return t == QStringLiteral("99999"); }));
    EXPECT_TRUE(has(r.ohms, [](const QString& t) { return t.startsWith(QStringLiteral("99999.")) && t.size() >= 16; }));
}

TEST(Meter_displays, the_voltmeter_shows_sign_integer_digits_and_decimal_point_of_every_reading)
{
    const Readings& r = All_readings();
    // Stride 1 checks every voltage text at 640x480; the larger windows check every 40th.
    for (std::size_t i = 0; i < std::size(Window_sizes); ++i)
        Check_on_screen(Window_sizes[i], Control::Voltmeter_Display, r.volts, i == 0 ? 1 : 40);
}

TEST(Meter_displays, the_ohmmeter_shows_integer_digits_and_decimal_point_of_every_reading)
{
    const Readings& r = All_readings();
    // The ohms set is smaller, so the larger windows check every 10th text.
    for (std::size_t i = 0; i < std::size(Window_sizes); ++i)
        Check_on_screen(Window_sizes[i], Control::ohmmeter_display, r.ohms, i == 0 ? 1 : 10);
}

TEST(Meter_displays, a_text_that_fits_keeps_the_right_alignment)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    auto* display = d.find_as<QLabel>(Control::Voltmeter_Display);
    // A short text such as "1.5" fits without cutting, so only its alignment is in question.
    d.app().panel().set_text(Control::Voltmeter_Display, "1.5");
    d.settle();
    EXPECT_TRUE(Leading_digits_visible(d, Control::Voltmeter_Display));
    // The reading stands at the right end of the field, where the digits of
    // every reading end.
    const QImage shot = d.stage_of(display).grab(d.window_rect(display)).toImage();
    int rightmost_ink = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(x, y).red() > 128 && shot.pixelColor(x, y).green() < 128)
                rightmost_ink = x;
    // In a 200-pixel field, the ink must reach past x = 150.
    EXPECT_GT(rightmost_ink, shot.width() * 3 / 4);
}
