#include "screen_driver.h"

#include "exercise/fault_sequence.h"
#include "exercise/trainer_debrief.h"
#include "instruments/number_format.h"
#include "instruments/test_points.h"
#include "ui/debrief_panel.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// Random play across all screens. Each run is fixed by its seed, which every
// failure names; VELMORA_PLAY_EVENTS makes the runs longer by hand.
int Events_per_seed()
{
    const char* n = std::getenv("VELMORA_PLAY_EVENTS");
    return n ? std::max(1, std::atoi(n)) : 1500;
}

ui::Design_stage* Front_screen(Screen_driver& d)
{
    if (d.app().certificate().isVisible())
        return &d.app().certificate();
    if (d.app().splash().isVisible())
        return &d.app().splash();
    if (d.app().menu().isVisible())
        return &d.app().menu();
    return &d.app().workbench();
}

void Close_messages()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("Certificate_")) && w->isVisible())
            w->close();
}

void Check_invariants(Screen_driver& d, bool exercise_started)
{
    Trainer& t = d.trainer();
    if (exercise_started) {
        ASSERT_GE(t.Points_available, 0);
        ASSERT_LE(t.Points_available, 13);
        ASSERT_GE(t.Current_problem, 1);
        ASSERT_LE(t.Current_problem, 10);
    }
    ASSERT_GE(t.Total_score, 0);
    ASSERT_LE(t.Total_score, 130);
    if (t.Selected_test_point != 0) {
        ASSERT_TRUE(Test_point_shown_on(t.Selected_test_point, t.Supply_type)) << "probe on hidden point " << t.Selected_test_point;
    }
    // The notebook gives way only to the ohmmeter, and the board is masked then.
    ASSERT_EQ(d.find(Control::TabbedNotebook1)->isHidden(), !d.find(Control::mask_for_board_scope)->isHidden())
        << "front " << (d.app().menu().isVisible() ? "menu" : "other");
    // No hidden part is on the ohmmeter.
    if (d.find(Control::TabbedNotebook1)->isHidden() && t.Part_under_test >= 8 && t.Part_under_test <= 11) {
        const std::string& s = t.Supply_type;
        const int position_part = t.Part_under_test;
        if (s == "halfwave") {
            ASSERT_EQ(position_part, 8);
        }
        if (s == "fullwave") {
            ASSERT_TRUE(position_part == 8 || position_part == 9) << "part " << position_part;
        }
    }
    // The lesson is up only over a graded supply of a troubleshooting exercise.
    if (d.app().workbench().debrief()->isVisible()) {
        ASSERT_TRUE(Debrief_available(t));
    }
    for (Control display : {Control::Voltmeter_Display, Control::ohmmeter_display}) {
        if (exercise_started && d.find(display)->isVisible()) {
            ASSERT_FALSE(d.app().panel().text(display).empty()) << Control_name(display);
        }
    }
}

class Random_play : public ::testing::TestWithParam<unsigned> {};
} // namespace

TEST_P(Random_play, thousands_of_events_keep_the_exercise_sound)
{
    const unsigned seed = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with --gtest_filter='*Random_play*/" + std::to_string(seed) + "'");
    std::mt19937 pick(seed);
    const auto chance = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    Screen_driver d(QSize(640, 480), seed);
    bool started = false;

    const std::vector<Control> targets = [] {
        std::vector<Control> v;
        for (const Test_point& tp : Test_points())
            v.push_back(tp.hotspot);
        for (Control c : {Control::scope_up_arrow, Control::scope_down_arrow, Control::scope_left_arrow,
                          Control::scope_right_arrow, Control::ohmmeter_on_button, Control::ohmmeter_off_button,
                          Control::ohmmeter_change_sign_button, Control::ohmmeter_cancel_button,
                          Control::Replace_part_button, Control::Score_Next_Item_Button, Control::OK_to_print_certificate,
                          Control::Quit_without_printing})
            v.push_back(c);
        return v;
    }();
    const Control parts[] = {Control::primary_side_of_transformer, Control::secondary_side_of_transformer,
                             Control::body_diode_1, Control::body_of_diode_2, Control::body_of_diode_3,
                             Control::body_of_diode_4, Control::body_of_resistor, Control::body_of_capacitor};

    for (int event = 0; event < Events_per_seed(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        d.answer_next_dialog(chance(6) == 0 ? QMessageBox::Yes : (chance(2) ? QMessageBox::No : QMessageBox::Cancel));
        ui::Design_stage* front = Front_screen(d);
        const int kind = chance(24);
        if (std::getenv("VELMORA_PLAY_LOG"))
            std::fprintf(stderr, "event %d kind %d front %s\n", event, kind, qPrintable(front->objectName()));
        if (front == &d.app().splash()) {
            d.continue_from_splash();
        } else if (front == &d.app().menu()) {
            if (kind < 2) {
                d.click(d.find(d.app().menu(), chance(2) ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn3")));
            } else if (kind < 4) {
                d.click(d.find(d.app().menu(), QStringLiteral("BitBtn2")));
            } else {
                const auto& b = Exercise_buttons()[static_cast<std::size_t>(chance(12))];
                d.start(std::string(b.button).c_str());
                started = started || !d.app().menu().isVisible();
            }
        } else if (front == &d.app().certificate()) {
            QLineEdit* name = d.find_as<QLineEdit>(Control::User_name_edit_box);
            if (kind < 6) {
                QTest::keyClicks(name, QStringLiteral("Robin Student"));
            } else if (kind < 8) {
                // Typing goes key by key in plain letters; anything else arrives by pasting.
                QApplication::clipboard()->setText(QStringLiteral("\U0001F600 Zoë \u05E9\u05E8\u05D4"));
                name->setFocus();
                QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            }
            else if (kind < 10)
                name->clear();
            d.click(chance(3) == 0 ? Control::Quit_without_printing : Control::OK_to_print_certificate);
            Close_messages();
        } else if (kind < 8) {
            QWidget* target = d.find(targets[static_cast<std::size_t>(chance(static_cast<int>(targets.size())))]);
            // Only what the front window shows can be clicked.
            if (target->isVisible() && &d.stage_of(target) == front)
                d.click(target);
        } else if (kind < 10) {
            d.double_click(parts[chance(8)]);
        } else if (kind < 12) {
            d.click_radio_item(Control::RadioGroup1, chance(11));
        } else if (kind == 12) {
            auto* g = d.find_as<ui::Radio_group>(Control::Scope_Vertical_Gain_Radiogroup);
            if (g->isVisible())
                d.click_radio_item(Control::Scope_Vertical_Gain_Radiogroup, chance(4));
        } else if (kind == 13) {
            d.click_radio_item(Control::Scope_AC_DC_Selection, chance(2));
        } else if (kind == 14) {
            // Anywhere at all on the front window.
            d.click_at(*front, QPoint(chance(640), chance(480)));
        } else if (kind == 15) {
            QMetaObject::invokeMethod(d.app().workbench().drift_timer(), "timeout");
        } else if (kind == 16) {
            QMetaObject::invokeMethod(d.app().workbench().on_task_timer(), "timeout");
        } else if (kind == 17) {
            QMetaObject::invokeMethod(d.app().menu().animation_timer(), "timeout");
        } else if (kind == 18) {
            d.click(Control::Quit_button_one);
        } else if (QWidget* explain = d.find(d.app().workbench(), QStringLiteral("Explain_button"));
                   kind == 19 && explain->isVisible()) {
            d.click(explain);
        } else if (!d.find(Control::Score_Next_Item_Button)->isHidden() && d.find(Control::Score_Next_Item_Button)->isVisible()) {
            // Progress, so that whole exercises and the certificate are played
            // too; a lesson opened by a stray click lies over the button.
            if (d.app().workbench().debrief()->isVisible())
                QTest::keyClick(d.app().workbench().view(), Qt::Key_Escape);
            d.click(Control::Score_Next_Item_Button);
        } else if (d.find(Control::Replace_part_button)->isVisible()) {
            d.click_radio_item(Control::RadioGroup1, Answer_item_of(d.trainer().Fault_code()) - 1);
            d.click(Control::Replace_part_button);
        }
        d.settle();
        Check_invariants(d, started);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random_play, ::testing::Values(1u, 2u, 3u, 20261212u));

TEST(Long_run, a_day_on_task_with_the_meters_drifting)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    Trainer& t = d.trainer();
    d.click(Control::top_of_capacitor);
    QTimer* drift = d.app().workbench().drift_timer();
    QTimer* on_task = d.app().workbench().on_task_timer();
    const char sep = t.Decimal_separator;
    for (int second = 1; second <= 86400; ++second) {
        QMetaObject::invokeMethod(on_task, "timeout");
        if (second % 5 == 0) { // two drift ticks every five seconds
            QMetaObject::invokeMethod(drift, "timeout");
            QMetaObject::invokeMethod(drift, "timeout");
        }
        // The ohmmeter goes on and off every hour.
        if (second % 3600 == 0) {
            if (d.find(Control::TabbedNotebook1)->isHidden()) {
                d.click(Control::ohmmeter_off_button);
            } else {
                d.double_click(Control::body_of_resistor);
                d.click(Control::ohmmeter_on_button);
            }
        }
        if (second % 97 == 0) {
            const std::string volts = d.app().panel().text(Control::Voltmeter_Display);
            if (volts != "OFF") {
                const double reading = Parse_general(t.Voltmeter_reading_text, sep);
                const double shown = Parse_general(volts, sep);
                ASSERT_GE(shown, reading);
                ASSERT_LT(shown, reading + 0.01);
            }
            const std::string ohms = d.app().panel().text(Control::ohmmeter_display);
            if (ohms != "OFF") {
                const double reading = Parse_general(t.Ohmmeter_reading_text, sep);
                const double shown = Parse_general(ohms, sep);
                ASSERT_GE(shown, reading);
                ASSERT_LT(shown, reading + 0.01);
            }
        }
    }
    EXPECT_EQ(t.Seconds_on_task, 86400u);
    if (d.find(Control::TabbedNotebook1)->isHidden())
        d.click(Control::ohmmeter_off_button);
    t.Current_problem = 10;
    t.Prepare_For_Grade_Form();
    d.app().panel().show(Control::Score_page_text_cover_panel);
    d.app().panel().show(Control::Score_Next_Item_Button);
    d.click(Control::Score_Next_Item_Button);
    EXPECT_EQ(d.app().panel().text(Control::Label_time_on_task), "Time on task was 24 hours, 0 minutes, and 0 seconds.");
}
