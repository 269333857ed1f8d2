// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/test_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <QPlainTextEdit>

#include "ui/widgets.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

// A new driver opens on the splash page alone, with the workbench and menu pages present but not
// visible; continuing swaps the splash for the menu, so only one of the pages is visible at each
// of the two moments checked.
TEST(Program_start, splash_first_then_menu_after_continue)
{
    Screen_driver d;
    EXPECT_EQ(d.page_shown(), Page::Splash);
    // One page at a time: nothing of the others is on screen.
    EXPECT_TRUE(d.app().splash().isVisible());
    EXPECT_FALSE(d.app().workbench().isVisible());
    EXPECT_FALSE(d.app().menu().isVisible());
    d.continue_from_splash();
    EXPECT_EQ(d.page_shown(), Page::Menu);
    EXPECT_FALSE(d.app().splash().isVisible());
    EXPECT_TRUE(d.app().menu().isVisible());
}

namespace {
// Reads a control's text through a cast to QLabel, so it is meant only for controls that are
// labels; find_as gives null for any other kind, and the call would then dereference it.
QString Label_text(Screen_driver& d, Control c)
{
    return d.find_as<QLabel>(c)->text();
}
} // namespace

// One driver runs every entry of Exercise_buttons() in turn, so each exercise has to hand the menu
// back before the next starts; the checks pin the state of a freshly started session: problem 1,
// 13 points, a total of 0, no seconds spent and the probe on point 3.
TEST(Program_start, every_exercise_button_starts_its_exercise_and_quitting_returns_to_the_menu)
{
    Screen_driver d;
    d.continue_from_splash();
    for (const auto& b : Exercise_buttons()) {
        SCOPED_TRACE(std::string(b.button));
        // An ASSERT rather than an EXPECT: if an earlier exercise failed to return to the menu,
        // the remaining buttons would be clicked on the wrong page, so the loop stops here.
        ASSERT_EQ(d.page_shown(), Page::Menu);
        // The button name is copied into a std::string so that start receives a terminated
        // character pointer.
        d.start(std::string(b.button).c_str());
        EXPECT_EQ(d.page_shown(), Page::Workbench);
        EXPECT_FALSE(d.app().menu().isVisible());
        // Both heading labels are expected to carry the same exercise heading.
        EXPECT_EQ(Label_text(d, Control::Heading_main_label).toStdString(), b.heading);
        EXPECT_EQ(Label_text(d, Control::Heading_main_label_2).toStdString(), b.heading);
        Session& t = d.session();
        EXPECT_EQ(Test_access::supply_type(t), b.supply);
        EXPECT_EQ(Test_access::using_voltmeter(t), b.voltmeter);
        EXPECT_EQ(Test_access::practising(t), b.practice);
        EXPECT_EQ(Test_access::current_problem(t), 1);
        EXPECT_EQ(Test_access::points(t), 13);
        EXPECT_EQ(Test_access::total(t), 0);
        EXPECT_EQ(Test_access::seconds_on_task(t), 0u);
        EXPECT_EQ(Test_access::probed_point(t), 3);
        // The probe tip starts at (15, 165), the same top-left as red_probe_tip_icon's rectangle
        // in the workbench layout table.
        EXPECT_EQ(d.find(Control::red_probe_tip_icon)->pos(), QPoint(15, 165));
        // The voltmeter flag chooses the instrument: 0 hides the voltmeter display, 1 hides the
        // scope plot, and practice set to 1 hides the grade button.
        EXPECT_EQ(d.find(Control::Voltmeter_Display)->isHidden(), b.voltmeter == 0);
        EXPECT_EQ(d.find(Control::Scope_screen_plot)->isHidden(), b.voltmeter == 1);
        EXPECT_EQ(d.find(Control::grade_button)->isHidden(), b.practice == 1);

        // "Quit exercise", confirmed, brings the menu back in its place.
        d.answer_next_dialog(QMessageBox::Yes);
        // The answer was queued before this click because the confirmation is modal and the click
        // returns only once it has been answered.
        d.click(Control::quit_exercise_button);
        EXPECT_EQ(d.page_shown(), Page::Menu);
        EXPECT_FALSE(d.app().workbench().isVisible());
    }
}

// No and Cancel are tried on the same running exercise, so the second pass also shows that the
// first answer neither left the workbench nor moved the problem count.
TEST(Program_start, quit_exercise_answered_no_or_cancel_stays_on_the_workbench)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    for (auto answer : {QMessageBox::No, QMessageBox::Cancel}) {
        d.answer_next_dialog(answer);
        d.click(Control::quit_exercise_button);
        EXPECT_EQ(d.page_shown(), Page::Workbench);
        EXPECT_EQ(Test_access::current_problem(d.session()), 1);
    }
}

// BitBtn1 opens the panel with the general memo, BitBtn3 opens it with the operating instructions,
// and BitBtn2 closes it; only one memo is shown at a time.
TEST(Menu, information_panel_shows_one_memo_and_blocks_the_buttons_beneath_it)
{
    Screen_driver d;
    d.continue_from_splash();
    auto& menu = d.app().menu();
    d.click(d.find(menu, QStringLiteral("BitBtn1")));
    EXPECT_FALSE(d.find(Control::information_panel)->isHidden());
    EXPECT_FALSE(d.find(Control::general_information_memo)->isHidden());
    EXPECT_TRUE(d.find(Control::operating_instructions_memo)->isHidden());
    EXPECT_EQ(Label_text(d, Control::information_heading), QStringLiteral("General Program Information"));
    EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(d.find(Control::general_information_memo))->toPlainText().isEmpty());

    // The exercise button under the open panel cannot be reached.
    d.start("Fullwave_Trouble_with_Scope");
    // The click falls on the panel drawn over the exercise button, so the page stays Menu and the
    // session's supply type is still empty.
    EXPECT_EQ(d.page_shown(), Page::Menu);
    EXPECT_TRUE(Test_access::supply_type(d.session()).empty());

    d.click(d.find(menu, QStringLiteral("BitBtn2")));
    EXPECT_TRUE(d.find(Control::information_panel)->isHidden());
    EXPECT_TRUE(d.find(Control::general_information_memo)->isHidden());
    EXPECT_TRUE(d.find(Control::operating_instructions_memo)->isHidden());

    d.click(d.find(menu, QStringLiteral("BitBtn3")));
    EXPECT_TRUE(d.find(Control::general_information_memo)->isHidden());
    EXPECT_FALSE(d.find(Control::operating_instructions_memo)->isHidden());
    EXPECT_EQ(Label_text(d, Control::information_heading), QStringLiteral("Program Operating Instructions"));
    // The panel is closed again so that the next start can reach the exercise button it covered.
    d.click(d.find(menu, QStringLiteral("BitBtn2")));

    d.start("Fullwave_Trouble_with_Scope");
    EXPECT_EQ(d.page_shown(), Page::Workbench);
    EXPECT_EQ(Test_access::supply_type(d.session()), "fullwave");
}

// Each timeout toggles the overlays: the first hides the bridge picture, the second shows it again
// and hides the full-wave one.
TEST(Menu, animation_alternates_the_diode_overlays)
{
    Screen_driver d;
    d.continue_from_splash();
    QWidget* bridge = d.find(Control::Overlay_picture_of_bridge);
    QWidget* full = d.find(Control::Full_wave_overlay);
    EXPECT_FALSE(bridge->isHidden());
    EXPECT_FALSE(full->isHidden());
    // invokeMethod on the timer's timeout signal, from the object's own thread, emits it at once,
    // so the animation steps without waiting for real time.
    QMetaObject::invokeMethod(d.app().menu().animation_timer(), "timeout");
    EXPECT_TRUE(bridge->isHidden());
    EXPECT_FALSE(full->isHidden());
    QMetaObject::invokeMethod(d.app().menu().animation_timer(), "timeout");
    EXPECT_FALSE(bridge->isHidden());
    EXPECT_TRUE(full->isHidden());
    // The menu's board shows the workbench's own pictures.
    EXPECT_EQ(static_cast<ui::Picture*>(d.find(Control::Picture_at_bottom))->art(), QStringLiteral("main_pc_board"));
}

TEST(Menu, exit_program_closes_the_window)
{
    Screen_driver d;
    d.continue_from_splash();
    // The exit button hides the main window instead of ending the test process.
    d.click(d.find(d.app().menu(), QStringLiteral("Quit_Return_to_Windows")));
    EXPECT_FALSE(d.app().window().isVisible());
}

TEST(Menu, escape_closes_the_information_panel)
{
    Screen_driver d;
    d.continue_from_splash();
    d.click(d.find(d.app().menu(), QStringLiteral("BitBtn3")));
    ASSERT_FALSE(d.find(Control::information_panel)->isHidden());
    // The window is activated first so the Escape key press goes to the memo as it would for a
    // user.
    d.app().window().activateWindow();
    QTest::keyClick(d.find(Control::operating_instructions_memo), Qt::Key_Escape);
    d.settle();
    EXPECT_TRUE(d.find(Control::information_panel)->isHidden());
    EXPECT_TRUE(d.find(Control::operating_instructions_memo)->isHidden());
    EXPECT_EQ(d.page_shown(), Page::Menu);
}

// By keys only: the text opened has the keyboard, to be read and scrolled;
// Escape or "Close", from the text or the button, gives it back to the button
// that opened it, and another Escape there leaves the focus where it is.
TEST(Menu, the_information_panel_takes_the_keyboard_and_gives_it_back_to_its_button)
{
    // Each case gives the button that opens the panel, the memo expected to take focus, whether
    // Escape or Space closes it, and whether focus is first tabbed onto the Close button, BitBtn2.
    const struct {
        const char* opener;
        Control text;
        bool by_escape;
        bool from_close_button;
    } cases[] = {
        { "BitBtn1", Control::general_information_memo, true, false },
        { "BitBtn3", Control::operating_instructions_memo, true, true },
        { "BitBtn3", Control::operating_instructions_memo, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + (c.by_escape ? " Escape" : " Close") + (c.from_close_button ? " on Close" : ""));
        // A fresh driver for each case, so focus left over from one case cannot satisfy the next.
        Screen_driver d;
        d.continue_from_splash();
        d.app().window().activateWindow();
        d.settle();
        QWidget* opener = d.find(d.app().menu(), QString::fromLatin1(c.opener));
        // Focus arrives with TabFocusReason, as if reached by Tab, and Space then presses the
        // button from the keyboard.
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Space);
        d.settle();
        ASSERT_FALSE(d.find(Control::information_panel)->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), d.find(c.text));
        if (c.from_close_button) {
            // One Tab from the memo must land on Close; the ASSERT stops this case if the tab
            // order puts something else in between.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), d.find(d.app().menu(), QStringLiteral("BitBtn2")));
        }
        // In the third case by_escape is false and focus is on Close, so Space presses it; in the
        // others Escape goes to whatever holds focus.
        QTest::keyClick(QApplication::focusWidget(), c.by_escape ? Qt::Key_Escape : Qt::Key_Space);
        d.settle();
        EXPECT_TRUE(d.find(Control::information_panel)->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), opener);
        // Escape with no panel open changes nothing.
        QWidget* other = d.find(d.app().menu(), QStringLiteral("Quit_Return_to_Windows"));
        other->setFocus(Qt::TabFocusReason);
        // With the panel closed, Escape on another button must keep focus there instead of sending
        // it to the opener.
        QTest::keyClick(other, Qt::Key_Escape);
        d.settle();
        EXPECT_EQ(QApplication::focusWidget(), other);
    }
}

TEST(Window, closing_it_ends_the_program_at_once_outside_an_exercise_and_after_asking_in_one)
{
    // Each case names the page, the answer queued for the confirmation and whether closing should
    // be accepted; NoButton marks the pages where no question is expected, and nothing is queued
    // there.
    const struct {
        const char* where;
        QMessageBox::StandardButton answer;
        bool closed;
    } cases[] = {
        {"splash", QMessageBox::NoButton, true},
        {"menu", QMessageBox::NoButton, true},
        {"workbench", QMessageBox::No, false},
        {"workbench", QMessageBox::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Screen_driver d;
        if (std::string(c.where) != "splash")
            d.continue_from_splash();
        if (std::string(c.where) == "workbench") {
            d.start("Bridge_Trouble_with_Voltmeter");
            d.answer_next_dialog(c.answer);
        }
        // What Alt+F4 or the title bar's close button sends.
        QCloseEvent close;
        QApplication::sendEvent(&d.app().window(), &close);
        d.settle();
        EXPECT_EQ(close.isAccepted(), c.closed);
    }
}

TEST(Window_titles, are_the_programs_own_texts_with_nothing_appended)
{
    Screen_driver d;
    // A display name set by the program would be appended to every title by
    // the window system; unset, it follows the application name.
    const QString name = QCoreApplication::applicationName();
    // Renaming the application and reading back the same display name shows that no display name
    // is set, since Qt's display name follows the application name only until one is set; the old
    // name is restored at once.
    QCoreApplication::setApplicationName(QStringLiteral("title-probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("title-probe"));
    QCoreApplication::setApplicationName(name);

    EXPECT_EQ(d.app().certificate().windowTitle(), QStringLiteral("Certificate Printing"));
    EXPECT_EQ(d.app().window().windowTitle(), QStringLiteral("Velmora"));
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    EXPECT_EQ(d.app().window().windowTitle(), QStringLiteral("Velmora"));
    QString title;
    // A zero-delay timer runs inside the modal box's own event loop, so it can read the box's
    // title and press No, leaving the exercise running.
    QTimer::singleShot(0, [&title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->button(QMessageBox::No)->click();
        }
    });
    d.click(Control::quit_exercise_button);
    EXPECT_EQ(title, QStringLiteral("Confirm"));
}

