// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "screen_driver.h"
#include "ui/about_dialog.h"
#include "ui/help_dialog.h"
#include "ui/help_texts.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWindow>

#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

// A key as the student presses it, on the screen in front.
void Press(QWidget& screen, QKeyCombination key)
{
    screen.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&screen, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
}

ui::Help_dialog* Open_help(QWidget& screen)
{
    return screen.findChild<ui::Help_dialog*>();
}

std::array<ui::Design_stage*, 3> Full_size_screens(ui::Application& app)
{
    return { &app.workbench(), &app.splash(), &app.menu() };
}

} // namespace

TEST(Desktop, the_program_shows_one_taskbar_entry_its_other_windows_belong_to_the_workbench)
{
    Screen_driver d;
    QWindow* main_window = d.app().workbench().windowHandle();
    ASSERT_NE(main_window, nullptr);
    EXPECT_EQ(main_window->transientParent(), nullptr);
    const auto check = [&] {
        for (QWidget* w : { static_cast<QWidget*>(&d.app().splash()), static_cast<QWidget*>(&d.app().menu()),
                 static_cast<QWidget*>(&d.app().certificate()) }) {
            SCOPED_TRACE(w->objectName().toStdString());
            ASSERT_NE(w->windowHandle(), nullptr);
            EXPECT_EQ(w->windowHandle()->transientParent(), d.app().workbench().windowHandle());
        }
    };
    check();
    // Still so after the windows were rebuilt for full screen and back.
    d.continue_from_splash();
    Press(d.app().menu(), Qt::Key_F11);
    check();
    Press(d.app().menu(), Qt::Key_F11);
    check();
    // The workbench was never hidden, only covered.
    EXPECT_TRUE(d.app().workbench().isVisible());
    EXPECT_TRUE(d.app().menu().isVisible());
}

TEST(Desktop, f1_opens_help_with_the_information_texts_on_every_screen)
{
    Screen_driver d;
    const auto check_help_over = [&](QWidget& screen) {
        SCOPED_TRACE(screen.objectName().toStdString());
        Press(screen, Qt::Key_F1);
        ui::Help_dialog* help = Open_help(screen);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isModal());
        const auto* general = help->findChild<QPlainTextEdit*>(QStringLiteral("Help_general_information"));
        const auto* instructions = help->findChild<QPlainTextEdit*>(QStringLiteral("Help_operating_instructions"));
        ASSERT_TRUE(general && instructions);
        EXPECT_EQ(general->toPlainText(), ui::General_information_text());
        EXPECT_EQ(instructions->toPlainText(), ui::Operating_instructions_text());
        help->reject();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Open_help(screen), nullptr) << "closed help is gone";
    };
    check_help_over(d.app().splash());
    d.continue_from_splash();
    check_help_over(d.app().menu());
    d.start("Bridge_Trouble_with_Voltmeter");
    check_help_over(d.app().workbench());
    d.app().panel().show_screen(Screen::Certificate);
    check_help_over(d.app().certificate());
}

TEST(Desktop, help_leads_to_the_about_dialog_with_the_builds_version_licence_and_credits)
{
    Screen_driver d;
    Press(d.app().splash(), Qt::Key_F1);
    ui::Help_dialog* help = Open_help(d.app().splash());
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("About_button")), Qt::LeftButton);
    auto* about = help->findChild<ui::About_dialog*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString text = about->findChild<QLabel*>(QStringLiteral("About_text"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Velmora ") + QString::fromLatin1(Program_version)));
    EXPECT_TRUE(text.contains(QStringLiteral("GNU General Public License, version 3 or later")));
    EXPECT_TRUE(text.contains(QStringLiteral("SIL Open Font License")));
    EXPECT_TRUE(text.contains(QStringLiteral("Credits")));
    EXPECT_FALSE(about->windowIcon().isNull());
    about->reject();
    help->reject();
}

TEST(Desktop, the_about_page_of_the_workbench_shows_the_builds_version)
{
    QFile art(QStringLiteral(":/art/about_picture.svg"));
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(art.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral(">Version %1<").arg(QString::fromLatin1(Program_version))))
        << svg.toStdString();
    EXPECT_FALSE(svg.contains(u'@')) << "no placeholder left";
}

TEST(Desktop, f11_switches_between_full_screen_and_the_window_on_every_screen)
{
    Screen_driver d(QSize(640, 480));
    d.continue_from_splash();
    ui::Window_placement& placement = d.app().placement();
    ASSERT_FALSE(placement.full_screen());
    Press(d.app().menu(), Qt::Key_F11);
    EXPECT_TRUE(placement.full_screen());
    const QRect free_area = QGuiApplication::primaryScreen()->availableGeometry();
    for (ui::Design_stage* s :
        { static_cast<ui::Design_stage*>(&d.app().workbench()), static_cast<ui::Design_stage*>(&d.app().menu()) }) {
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(s->geometry(), free_area);
    }
    // An exercise started in full screen fills the screen too, and F11 on the
    // workbench brings the window back at its old size and place.
    d.start("Halfwave_Practice_with_Scope");
    Press(d.app().workbench(), Qt::Key_F11);
    EXPECT_FALSE(placement.full_screen());
    for (ui::Design_stage* s : Full_size_screens(d.app())) {
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_FALSE(s->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(s->size(), QSize(640, 480));
    }
    EXPECT_EQ(d.app().workbench().pos(), QPoint(0, 0));
    EXPECT_TRUE(d.app().workbench().isVisible());
    EXPECT_FALSE(d.app().menu().isVisible());
}

TEST(Desktop, in_a_window_the_screens_follow_the_one_in_front)
{
    Screen_driver d(QSize(640, 480));
    d.continue_from_splash();
    d.app().menu().resize(800, 560);
    d.app().menu().move(30, 20);
    QApplication::processEvents();
    for (ui::Design_stage* s : Full_size_screens(d.app())) {
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_EQ(s->size(), QSize(800, 560));
        EXPECT_EQ(s->pos(), QPoint(30, 20));
    }
    // The workbench, behind, does not lead: moving it leaves the menu alone.
    d.app().workbench().move(90, 90);
    QApplication::processEvents();
    EXPECT_EQ(d.app().menu().pos(), QPoint(30, 20));
}

TEST(Desktop, ctrl_q_quits_at_once_from_splash_and_menu)
{
    for (bool from_menu : { false, true }) {
        Screen_driver d;
        if (from_menu)
            d.continue_from_splash();
        ui::Design_stage& front = from_menu ? static_cast<ui::Design_stage&>(d.app().menu()) : d.app().splash();
        Press(front, QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
        EXPECT_FALSE(d.app().workbench().isVisible()) << "the main window closed, which ends the program";
    }
}

TEST(Desktop, ctrl_q_during_an_exercise_asks_as_quit_exercise_does)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Fullwave_Trouble_with_Voltmeter");
    QString asked;
    for (auto answer : { QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes }) {
        d.app().workbench().activateWindow();
        QApplication::processEvents();
        QTimer::singleShot(0, [&asked, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->windowTitle() + u'|' + box->text();
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        QTest::keyClick(&d.app().workbench(), Qt::Key_Q, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(asked, QStringLiteral("Confirm|Are you sure?"));
        EXPECT_EQ(d.app().workbench().isVisible(), answer != QMessageBox::Yes);
        asked.clear();
    }
}

TEST(Desktop, every_window_has_the_program_icon)
{
    Screen_driver d;
    Press(d.app().splash(), Qt::Key_F1);
    QList<QWidget*> windows { &d.app().workbench(), &d.app().certificate(), &d.app().splash(), &d.app().menu(),
        Open_help(d.app().splash()) };
    const QImage expected = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(expected.isNull());
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), expected);
    }
    Open_help(d.app().splash())->reject();
}

namespace {

// A dark desktop theme, as the system would hand it to the program.
QPalette Dark_system_palette()
{
    QPalette dark(QColor(230, 230, 230), QColor(45, 45, 48));
    for (auto role : { QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase })
        dark.setColor(role, QColor(40, 40, 44));
    for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, QColor(235, 235, 235));
    return dark;
}

// Light enough to be the program's own look rather than the dark theme's.
bool Light(QColor c)
{
    return c.lightness() > 180;
}

} // namespace

TEST(Desktop, under_a_dark_system_theme_the_screens_and_dialogs_keep_the_programs_light_look)
{
    const QPalette system_palette = QApplication::palette();
    QApplication::setPalette(Dark_system_palette());
    {
        Screen_driver d;
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Scope");
        const QPalette ours = ui::Program_palette();
        for (Control c : { Control::Replace_part_button, Control::Quit_button_one, Control::RadioGroup1,
                 Control::TabbedNotebook1, Control::Scope_Vertical_Gain_Radiogroup }) {
            QWidget* w = d.find(c);
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(Light(w->palette().color(QPalette::Button)));
            EXPECT_FALSE(Light(w->palette().color(QPalette::ButtonText)));
            EXPECT_FALSE(Light(w->palette().color(QPalette::WindowText)));
            // As drawn: the middle of the control is not dark.
            const QImage drawn = w->grab().toImage();
            EXPECT_TRUE(Light(drawn.pixelColor(drawn.width() - 3, drawn.height() / 2)));
        }
        // A dialog of the program looks the same.
        Press(d.app().workbench(), Qt::Key_F1);
        ui::Help_dialog* help = Open_help(d.app().workbench());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->palette().color(QPalette::Window), ours.color(QPalette::Window));
        EXPECT_EQ(help->palette().color(QPalette::Base), ours.color(QPalette::Base));
        EXPECT_EQ(help->palette().color(QPalette::Text), ours.color(QPalette::Text));
        help->reject();
    }
    QApplication::setPalette(system_palette);
}

TEST(Desktop, full_screen_at_first_start_then_the_window_keeps_its_size_and_place_between_runs)
{
    const QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config_home.isEmpty()) << "the tests keep their settings in a folder of their own";
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).clear();
    const auto run = [](const std::function<void(ui::Application&)>& student) {
        Seeded_random random(7);
        ui::Application app(random);
        app.placement().remember_between_runs();
        app.start();
        QApplication::processEvents();
        student(app);
        QApplication::processEvents();
    };

    run([](ui::Application& app) {
        EXPECT_TRUE(app.placement().full_screen());
        EXPECT_TRUE(app.workbench().windowFlags() & Qt::FramelessWindowHint);
        Press(app.splash(), Qt::Key_F11);
        app.splash().resize(700, 500);
        app.splash().move(40, 30);
    });
    const QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    EXPECT_EQ(settings.fileName(), config_home + QStringLiteral("/Velmora/Velmora.conf"));
    EXPECT_TRUE(QFile::exists(settings.fileName()));

    run([](ui::Application& app) {
        EXPECT_FALSE(app.placement().full_screen());
        for (ui::Design_stage* s :
            { static_cast<ui::Design_stage*>(&app.workbench()), static_cast<ui::Design_stage*>(&app.splash()) }) {
            SCOPED_TRACE(s->objectName().toStdString());
            EXPECT_FALSE(s->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(s->size(), QSize(700, 500));
            EXPECT_EQ(s->pos(), QPoint(40, 30));
        }
        Press(app.splash(), Qt::Key_F11);
    });
    run([](ui::Application& app) { EXPECT_TRUE(app.placement().full_screen()); });
}
