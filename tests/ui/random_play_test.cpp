// SPDX-License-Identifier: GPL-3.0-or-later
#include "rendered_display.h"
#include "screen_driver.h"
#include "support/test_access.h"

#include "exercise/fault_sequence.h"
#include "exercise/session_debrief.h"
#include "instruments/number_format.h"
#include "exercise/board_controls.h"
#include "instruments/test_points.h"
#include "ui/debrief_panel.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <utility>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// Random play across all screens. Each run is fixed by its seed, which every
// failure names; VELMORA_PLAY_EVENTS makes the runs longer by hand, and
// VELMORA_PLAY_SEEDS ("7 8 9" or "7,8,9") adds seeds of one's own.
int Events_per_seed()
{
    const char* n = std::getenv("VELMORA_PLAY_EVENTS");
    return n ? std::max(1, std::atoi(n)) : 1500;
}

std::vector<unsigned> Seeds()
{
    std::vector<unsigned> seeds = {1u, 2u, 3u, 20261212u};
    if (const char* extra = std::getenv("VELMORA_PLAY_SEEDS")) {
        std::string list(extra);
        std::replace(list.begin(), list.end(), ',', ' ');
        std::istringstream in(list);
        for (unsigned seed = 0; in >> seed;)
            if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end())
                seeds.push_back(seed);
    }
    return seeds;
}

ui::Design_stage* Front_screen(Screen_driver& d)
{
    return static_cast<ui::Design_stage*>(d.app().window().current_page());
}

// The message about the certificate that is in front, if any.
QMessageBox* Certificate_message()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("Certificate_")) && w->isVisible())
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

void Close_messages()
{
    while (QMessageBox* box = Certificate_message())
        box->close();
}

// The documents folder made unusable for a while: a plain file stands where
// the folder would be, so a certificate can be neither printed (there is no
// printer here) nor saved.
class Documents_blocked {
public:
    Documents_blocked()
    {
        QDir home = QDir::home();
        if (home.exists(QStringLiteral("Documents")))
            home.rename(QStringLiteral("Documents"), QStringLiteral("Documents.aside"));
        QFile file(home.filePath(QStringLiteral("Documents")));
        blocked_ = file.open(QIODevice::WriteOnly);
    }
    ~Documents_blocked()
    {
        QDir home = QDir::home();
        home.remove(QStringLiteral("Documents"));
        if (home.exists(QStringLiteral("Documents.aside")))
            home.rename(QStringLiteral("Documents.aside"), QStringLiteral("Documents"));
    }
    bool blocked() const { return blocked_; }

private:
    bool blocked_ = false;
};

// The student can always get back to the menu: it is up, or the splash or
// the certificate is in front (both lead there), or the workbench takes
// input and shows a way out of the exercise or the ohmmeter.
bool Menu_within_reach(Screen_driver& d)
{
    if (d.app().menu().isVisible() || d.app().splash().isVisible() || d.app().certificate().isVisible())
        return true;
    if (!d.app().workbench().isEnabled())
        return false;
    for (Control way_out : {Control::quit_exercise_button, Control::ohmmeter_off_button, Control::ohmmeter_cancel_button}) {
        QWidget* w = d.find(way_out);
        if (w->isVisible() && w->isEnabled())
            return true;
    }
    return false;
}

// Gradings seen so far: each supply of an exercise adds to the score at most
// once.
struct Grading_record {
    int exercise = 0; // how many exercises were started
    int problem = 0;
    int score = 0;
    std::set<std::pair<int, int>> graded;
};

void Check_invariants(Screen_driver& d, bool exercise_started)
{
    Session& t = d.session();
    ASSERT_TRUE(Menu_within_reach(d)) << "no way back to the menu";
    if (exercise_started) {
        ASSERT_GE(Test_access::points(t), 0);
        ASSERT_LE(Test_access::points(t), 13);
        ASSERT_GE(Test_access::current_problem(t), 1);
        ASSERT_LE(Test_access::current_problem(t), 10);
    }
    ASSERT_GE(Test_access::total(t), 0);
    ASSERT_LE(Test_access::total(t), 130);
    if (Test_access::probed_point(t) != 0) {
        ASSERT_TRUE(Test_point_shown_on(Test_access::probed_point(t), Test_access::supply_type(t))) << "probe on hidden point " << Test_access::probed_point(t);
    }
    // The notebook gives way only to the ohmmeter, and the board is masked then.
    ASSERT_EQ(d.find(Control::notebook)->isHidden(), !d.find(Control::mask_for_board_scope)->isHidden())
        << "front " << (d.app().menu().isVisible() ? "menu" : "other");
    // No hidden part is on the ohmmeter.
    if (d.find(Control::notebook)->isHidden() && Test_access::ohmmeter_part(t) >= 8 && Test_access::ohmmeter_part(t) <= 11) {
        const std::string& s = Test_access::supply_type(t);
        const int position_part = Test_access::ohmmeter_part(t);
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
    // Below the design size no lettering is meant to be read.
    const QSize window = d.app().window().size();
    const bool legible = window.width() >= 640 && window.height() >= 480;
    for (Control display : {Control::Voltmeter_Display, Control::ohmmeter_display}) {
        if (exercise_started && legible && d.find(display)->isVisible()) {
            ASSERT_FALSE(d.text(display).empty()) << Control_name(display);
            // What the student reads keeps its sign, integer digits and point.
            ASSERT_TRUE(velmora::testing::Leading_digits_visible(d, display))
                << "window " << window.width() << "x" << window.height();
        }
    }
}

// One supply's score counted twice is the fault this catches: the score
// rises at most once per supply of an exercise.
void Check_graded_once(Screen_driver& d, Grading_record& record)
{
    Session& t = d.session();
    // A score that fell means a new exercise began, by mouse or keyboard.
    if (Test_access::total(t) < record.score)
        ++record.exercise;
    if (Test_access::total(t) > record.score) {
        const auto supply = std::make_pair(record.exercise, static_cast<int>(Test_access::current_problem(t)));
        ASSERT_TRUE(record.graded.insert(supply).second)
            << "supply " << Test_access::current_problem(t) << " graded a second time: score " << record.score << " -> " << Test_access::total(t);
    }
    record.score = Test_access::total(t);
}

// Odd sizes near the design's and common screens', and now and then any
// size a window manager might give, from a sliver to beyond a 4K screen.
const QSize Odd_sizes[] = {{641, 479}, {719, 541}, {1366, 768}, {1001, 1999}, {2561, 1081}, {799, 601}};

QSize Any_size(const std::function<int(int)>& chance)
{
    // Evenly spread over the orders of magnitude, so small and huge both come.
    const auto side = [&](int largest) {
        const double exponent = std::log(double(largest)) * chance(1001) / 1000.0;
        return std::clamp(static_cast<int>(std::lround(std::exp(exponent))), 1, largest);
    };
    const int width = side(5000);
    return {width, side(3000)};
}

// A Help window opened by F1 is in front of the page.
QWidget* Help_in_front()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Help_dialog") && w->isVisible())
            return w;
    return nullptr;
}

class Random_play : public ::testing::TestWithParam<unsigned> {};

std::string Seed_case_name(const ::testing::TestParamInfo<unsigned>& info)
{
    return "seed_" + std::to_string(info.param);
}
} // namespace

TEST_P(Random_play, thousands_of_events_keep_the_exercise_sound)
{
    const unsigned seed = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with VELMORA_PLAY_SEEDS=" + std::to_string(seed) +
                 " --gtest_filter='*Random_play*/seed_" + std::to_string(seed) + "')");
    std::mt19937 pick(seed);
    const std::function<int(int)> chance = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    // Closing the main window ends the program; the play then starts it again.
    auto program = std::make_unique<Screen_driver>(QSize(640, 480), seed);
    bool started = false;
    Grading_record grading;
    unsigned restarts = 0;
    const auto start_again = [&] {
        Close_messages();
        program.reset();
        program = std::make_unique<Screen_driver>(QSize(640, 480), seed + ++restarts);
        started = false;
        grading = {};
    };

    const std::vector<Control> targets = [] {
        std::vector<Control> v;
        for (const Test_point& tp : Test_points())
            v.push_back(Test_point_hotspot(tp.number));
        for (Control c : {Control::scope_up_arrow, Control::scope_down_arrow, Control::scope_left_arrow,
                          Control::scope_right_arrow, Control::ohmmeter_on_button, Control::ohmmeter_off_button,
                          Control::ohmmeter_change_sign_button, Control::ohmmeter_cancel_button,
                          Control::grade_button, Control::next_supply_button, Control::OK_to_print_certificate,
                          Control::Quit_without_printing})
            v.push_back(c);
        return v;
    }();
    const Control parts[] = {Control::primary_side_of_transformer, Control::secondary_side_of_transformer,
                             Control::body_diode_1, Control::body_of_diode_2, Control::body_of_diode_3,
                             Control::body_of_diode_4, Control::body_of_resistor, Control::body_of_capacitor};

    for (int event = 0; event < Events_per_seed(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        Screen_driver& d = *program;
        d.answer_next_dialog(chance(6) == 0 ? QMessageBox::Yes : (chance(2) ? QMessageBox::No : QMessageBox::Cancel));
        ui::Design_stage* front = Front_screen(d);
        const int kind = chance(24);
        if (std::getenv("VELMORA_PLAY_LOG"))
            std::fprintf(stderr, "event %d kind %d front %s\n", event, kind, qPrintable(front->objectName()));
        if (QWidget* help = Help_in_front()) {
            // Help lies over the page until it is closed; Escape always closes it.
            QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_Escape);
            d.settle();
            ASSERT_EQ(Help_in_front(), nullptr) << "Escape left the help open";
            continue;
        }
        if (chance(12) == 0) {
            // The keyboard, on whatever has the focus in the front window:
            // the screens' own keys, and the program's (help, full screen, quit).
            static const QKeyCombination keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,
                Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F1, Qt::Key_F11,
                QKeyCombination(Qt::ControlModifier, Qt::Key_Q)};
            QWidget* target = front->focusWidget() ? front->focusWidget() : front;
            const QKeyCombination key = keys[chance(static_cast<int>(std::size(keys)))];
            if (std::getenv("VELMORA_PLAY_LOG"))
                std::fprintf(stderr, "  key %x on %s\n", key.toCombined(), qPrintable(target->objectName()));
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            d.settle();
            if (!d.app().window().isVisible()) {
                // Ctrl+Q ended the program; during an exercise only after the
                // student said yes (and the answer given was not always yes).
                ASSERT_EQ(key.key(), Qt::Key_Q) << "the window went without Ctrl+Q";
                start_again();
                continue;
            }
        } else if (chance(60) == 0) {
            // Alt+F4 or the title bar's close button: during an exercise
            // the student is asked first, and may say no.
            if (front == &d.app().workbench())
                d.answer_next_dialog(chance(2) ? QMessageBox::Yes : QMessageBox::No);
            QCloseEvent close;
            QApplication::sendEvent(&d.app().window(), &close);
            d.settle();
            if (close.isAccepted()) {
                d.app().window().hide();
                start_again();
                continue;
            }
        } else if (chance(40) == 0) {
            // The window dragged to an odd size.
            d.app().window().resize(chance(3) == 0 ? Any_size(chance) : Odd_sizes[chance(static_cast<int>(std::size(Odd_sizes)))]);
        } else if (front == &d.app().splash()) {
            d.continue_from_splash();
        } else if (front == &d.app().menu()) {
            if (kind < 2) {
                d.click(d.find(d.app().menu(), chance(2) ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn3")));
            } else if (kind < 4) {
                d.click(d.find(d.app().menu(), QStringLiteral("BitBtn2")));
            } else {
                const auto& b = Exercise_buttons()[static_cast<std::size_t>(chance(12))];
                d.start(std::string(b.button).c_str());
                if (!d.app().menu().isVisible()) {
                    started = true;
                    ++grading.exercise;
                    grading.score = 0;
                }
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
            if (chance(3) == 0) {
                d.click(Control::Quit_without_printing);
            } else {
                // Now and then the certificate cannot be saved: the student is
                // told so, never that it was saved.
                std::optional<Documents_blocked> blocked;
                if (chance(3) == 0)
                    blocked.emplace();
                d.click(Control::OK_to_print_certificate);
                QMessageBox* message = Certificate_message();
                if (std::getenv("VELMORA_PLAY_LOG"))
                    std::fprintf(stderr, "  certificate %s: %s\n", blocked ? "blocked" : "free",
                        message ? qPrintable(message->objectName()) : "no message");
                if (blocked && blocked->blocked() && message) {
                    ASSERT_EQ(message->objectName(), QStringLiteral("Certificate_not_saved_message"))
                        << message->text().toStdString();
                    ASSERT_TRUE(message->text().contains(QStringLiteral("could not be saved"))) << message->text().toStdString();
                }
            }
            Close_messages();
        } else if (kind == 20 && chance(3) == 0 && Test_access::current_problem(d.session()) < 10
                   && d.find(Control::grade_button)->isVisible() && d.find(Control::grade_button)->isEnabled()
                   && !d.find(Control::notebook)->isHidden()) {
            // A short way to the end of an exercise, so that the certificate
            // and its saving are played often.
            Test_access::finish_with_tenth_supply(d.session());
        } else if (kind < 8) {
            QWidget* target = d.find(targets[static_cast<std::size_t>(chance(static_cast<int>(targets.size())))]);
            // Only what the front window shows can be clicked.
            if (target->isVisible() && &d.stage_of(target) == front)
                d.click(target);
        } else if (kind < 10) {
            d.double_click(parts[chance(8)]);
        } else if (kind < 12) {
            d.click_radio_item(Control::answer_list, chance(11));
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
            d.click(Control::quit_exercise_button);
        } else if (QWidget* explain = d.find(d.app().workbench(), QStringLiteral("Explain_button"));
                   kind == 19 && explain->isVisible()) {
            d.click(explain);
        } else if (!d.find(Control::next_supply_button)->isHidden() && d.find(Control::next_supply_button)->isVisible()) {
            // Progress, so that whole exercises and the certificate are played
            // too; a lesson opened by a stray click lies over the button.
            if (d.app().workbench().debrief()->isVisible())
                QTest::keyClick(d.app().workbench().debrief(), Qt::Key_Escape);
            d.click(Control::next_supply_button);
        } else if (d.find(Control::grade_button)->isVisible()) {
            d.click_radio_item(Control::answer_list, Answer_item_of(d.session().fault_code()) - 1);
            d.click(Control::grade_button);
        }
        d.settle();
        Check_invariants(d, started);
        Check_graded_once(d, grading);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random_play, ::testing::ValuesIn(Seeds()), Seed_case_name);

TEST(Long_run, a_day_on_task_with_the_meters_drifting)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    Session& t = d.session();
    d.click(Control::top_of_capacitor);
    QTimer* drift = d.app().workbench().drift_timer();
    QTimer* on_task = d.app().workbench().on_task_timer();
    const std::string sep = t.decimal_separator();
    for (int second = 1; second <= 86400; ++second) {
        d.clock().advance(std::chrono::seconds(1));
        QMetaObject::invokeMethod(on_task, "timeout");
        if (second % 5 == 0) { // two drift ticks every five seconds
            QMetaObject::invokeMethod(drift, "timeout");
            QMetaObject::invokeMethod(drift, "timeout");
        }
        // The ohmmeter goes on and off every hour.
        if (second % 3600 == 0) {
            if (d.find(Control::notebook)->isHidden()) {
                d.click(Control::ohmmeter_off_button);
            } else {
                d.double_click(Control::body_of_resistor);
                d.click(Control::ohmmeter_on_button);
            }
        }
        if (second % 97 == 0) {
            const std::string volts = d.text(Control::Voltmeter_Display);
            if (volts != "OFF") {
                const double reading = Parse_general(Test_access::voltmeter_text(t), sep);
                const double shown = Parse_general(volts, sep);
                ASSERT_GE(shown, reading);
                ASSERT_LT(shown, reading + 0.01);
            }
            const std::string ohms = d.text(Control::ohmmeter_display);
            if (ohms != "OFF") {
                const double reading = Parse_general(Test_access::ohmmeter_text(t), sep);
                const double shown = Parse_general(ohms, sep);
                ASSERT_GE(shown, reading);
                ASSERT_LT(shown, reading + 0.01);
            }
        }
    }
    EXPECT_EQ(Test_access::seconds_on_task(t), 86400u);
    if (d.find(Control::notebook)->isHidden())
        d.click(Control::ohmmeter_off_button);
    const std::uint32_t day = Test_access::seconds_on_task(t);
    Test_access::finish_with_tenth_supply(t);
    Test_access::seconds_on_task(t) = day;
    d.click(Control::next_supply_button);
    EXPECT_EQ(d.text(Control::Label_time_on_task), "Time on task was 24 hours, 0 minutes, and 0 seconds.");
}
