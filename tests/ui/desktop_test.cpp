// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "screen_driver.h"
#include "ui/about_dialog.h"
#include "ui/help_dialog.h"
#include "ui/help_texts.h"
#include "ui/program_look.h"
#include "ui/widgets.h"
#include "support/test_access.h"

#include <QAbstractButton>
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
    // Activating the screen first makes it the window that gets keyboard focus, so the shortcut
    // reaches it. The event pumps before and after the click let activation finish, then let the
    // key's effects (a page switch, a dialog, a window rebuilt for full screen) land before the
    // caller checks anything.
    screen.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&screen, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
}

// Searches the screen's top-level window for a help dialog among its children. It returns null
// once a closed dialog has been deleted, and findChild gives only one match if several exist.
ui::Help_dialog* Open_help(QWidget& screen)
{
    return screen.window()->findChild<ui::Help_dialog*>();
}

// The program's windows a desktop would list: shown and top-level.
QList<QWidget*> Shown_windows()
{
    // Top-level widgets that are built but hidden (pages not in front, dialogs not yet opened) are
    // left out, so the list holds only what the student can see as a window.
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    return shown;
}

} // namespace

TEST(Desktop, the_program_is_one_window_whose_pages_are_the_screens)
{
    // The driver brings up the program on its splash page; every page below is expected to be a
    // child inside one program window rather than a window of its own.
    Screen_driver d;
    QWidget& window = d.app().window();
    // desktopFileName links the running program to its desktop entry, which matters because this
    // one window stands for the whole program on the desktop.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.velmora.Velmora"));
    // Each page is cast to QWidget* so the braced list has a single element type for the
    // range-for.
    for (QWidget* page : { static_cast<QWidget*>(&d.app().splash()), static_cast<QWidget*>(&d.app().menu()),
             static_cast<QWidget*>(&d.app().workbench()), static_cast<QWidget*>(&d.app().certificate()) }) {
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->window(), &window);
    }
    // After each step there must be exactly one shown top-level window, the driver must report the
    // expected page, and the window's current page must be visible.
    const auto check = [&](Page shown) {
        EXPECT_EQ(Shown_windows(), QList<QWidget*>{ &window });
        EXPECT_EQ(d.page_shown(), shown);
        EXPECT_TRUE(d.app().window().current_page()->isVisible());
    };
    check(Page::Splash);
    d.continue_from_splash();
    check(Page::Menu);
    // Still one window after it was rebuilt for full screen and back.
    Press(d.app().menu(), Qt::Key_F11);
    // The first F11 rebuilds the window for full screen; the menu must still be the only shown
    // window and the page in front.
    check(Page::Menu);
    // The second F11 rebuilds it back as a normal window, and the same single-window check must
    // hold again.
    Press(d.app().menu(), Qt::Key_F11);
    check(Page::Menu);
    // Starting an exercise swaps the menu for the workbench inside the same window, so the menu
    // must end up hidden.
    d.start("Halfwave_Trouble_with_Voltmeter");
    check(Page::Workbench);
    EXPECT_FALSE(d.app().menu().isVisible());
}

namespace {
// Finds the button by object name under the page's design root and clicks it. A failed ASSERT here
// returns only from this helper, so the calling test carries on after the reported failure.
void Press_button(ui::Design_stage& page, const char* name)
{
    auto* button = page.design_root()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}
} // namespace

TEST(Desktop, the_first_frame_needs_only_the_splash_and_the_other_pages_are_built_after_it)
{
    // A fixed seed gives the application the same random draws on every run.
    Seeded_random random(777);
    // The Application is built directly rather than through Screen_driver, so the test can look at
    // the pages before the background building has had any events to run.
    ui::Application app(random, QSize(640, 480));
    ui::Program_window& window = app.window();
    // Straight after start only the splash exists; every page listed in later must still be null.
    app.start();
    const Page later[] = { Page::Workbench, Page::Certificate, Page::Menu, Page::My_results };
    for (Page p : later)
        EXPECT_EQ(window.page(p), nullptr) << static_cast<int>(p);
    // Pumps events in slices of at most 20 ms for up to 100 turns, stopping early once
    // building_pages reports false. The ASSERT below stops the test if building never finished in
    // that time.
    for (int turn = 0; turn < 100 && app.building_pages(); ++turn)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(app.building_pages());
    // My_results is left out of this check because it is built only on demand. Each built page
    // must be hidden and already sized to the window, so showing it later needs no resize.
    for (Page p : { Page::Workbench, Page::Certificate, Page::Menu }) {
        ASSERT_NE(window.page(p), nullptr) << static_cast<int>(p);
        EXPECT_FALSE(window.page(p)->isVisible()) << static_cast<int>(p);
        EXPECT_EQ(window.page(p)->size(), window.size());
    }
    // Building pages in the background must not change which page is in front.
    EXPECT_EQ(window.page_shown(), Page::Splash);
    EXPECT_TRUE(app.splash().isVisible());
    // My results waits for the student to open it.
    EXPECT_EQ(window.page(Page::My_results), nullptr);
    // Agreeing on the splash leads to the menu. The menu's my_results_button then builds My
    // results on the spot and shows it in place of the menu.
    Press_button(app.splash(), "Agree_Button");
    Press_button(app.menu(), "my_results_button");
    ASSERT_NE(window.page(Page::My_results), nullptr);
    EXPECT_EQ(window.page_shown(), Page::My_results);
    EXPECT_TRUE(window.page(Page::My_results)->isVisible());
    EXPECT_FALSE(app.menu().isVisible());
}

// A student quicker than the pages: CONTINUE before any of them is built.
// The menu comes up whole, showing the workbench's board, and the exercise
// draws exactly what it draws when every page is built before the start.
TEST(Desktop, continuing_before_the_other_pages_are_built_gives_the_same_menu_and_exercise)
{
    // What the student sees in one run: the fault drawn for each of the 11 entries, the voltmeter
    // text after one probe, and the art of the board picture on the menu.
    struct Drawn {
        std::array<std::int16_t, 11> faults;
        std::string reading;
        QString board_on_menu;
    };
    // Runs one session from a fresh application. With pages_built_first, session() is called
    // before start(). Otherwise CONTINUE is pressed right after start(), before any background
    // building has run.
    const auto play = [](bool pages_built_first) {
        // Both runs use the same seed, so equal results show that the order in which pages get
        // built does not change the random draws.
        Seeded_random random(4242);
        ui::Application app(random, QSize(640, 480));
        if (pages_built_first)
            app.session();
        app.start();
        Press_button(app.splash(), "Agree_Button");
        EXPECT_EQ(app.window().page_shown(), Page::Menu);
        EXPECT_TRUE(app.menu().isVisible());
        EXPECT_FALSE(app.workbench().isVisible());
        Drawn drawn;
        // The art of the menu's bottom picture must be the workbench's board even when the
        // workbench has not been built yet.
        drawn.board_on_menu = app.menu().design_root()->findChild<ui::Picture*>(QStringLiteral("Picture_at_bottom"))->art();
        Press_button(app.menu(), "Bridge_Trouble_with_Voltmeter");
        EXPECT_EQ(app.window().page_shown(), Page::Workbench);
        Session& session = app.session();
        // Probing test point 18 puts a reading on the voltmeter that can be compared between the
        // two runs.
        session.probe(18);
        drawn.faults = Test_access::faults(session);
        drawn.reading = Test_access::voltmeter_text(session);
        return drawn;
    };
    // Both orders are played and compared field by field. The non-empty checks keep two empty
    // results from passing as equal.
    const Drawn at_once = play(true);
    const Drawn quick = play(false);
    EXPECT_FALSE(at_once.board_on_menu.isEmpty());
    EXPECT_EQ(quick.board_on_menu, at_once.board_on_menu);
    EXPECT_EQ(quick.faults, at_once.faults);
    EXPECT_FALSE(at_once.reading.empty());
    EXPECT_EQ(quick.reading, at_once.reading);
}

TEST(Desktop, f1_opens_help_with_the_information_texts_on_every_screen)
{
    Screen_driver d;
    // For each screen, F1 must open a modal help dialog that carries both information texts. After
    // it is rejected and deferred deletions have run, no help dialog may remain under the window.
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
        // Deferred deletions are delivered explicitly because processEvents does not run them
        // here. Without this step the closed dialog could still be found by Open_help.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Open_help(screen), nullptr) << "closed help is gone";
    };
    check_help_over(d.app().splash());
    d.continue_from_splash();
    check_help_over(d.app().menu());
    d.start("Bridge_Trouble_with_Voltmeter");
    check_help_over(d.app().workbench());
    // The certificate page is brought up through the panel's show_page rather than by finishing an
    // exercise.
    d.app().panel().show_page(Page::Certificate);
    check_help_over(d.app().certificate());
}

TEST(Desktop, help_leads_to_the_about_dialog_with_the_builds_version_licence_and_credits)
{
    Screen_driver d;
    Press(d.app().splash(), Qt::Key_F1);
    ui::Help_dialog* help = Open_help(d.app().splash());
    ASSERT_NE(help, nullptr);
    // The About button sits inside the help dialog, and the about dialog it opens is looked up as
    // a child of help.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("About_button")), Qt::LeftButton);
    auto* about = help->findChild<ui::About_dialog*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString text = about->findChild<QLabel*>(QStringLiteral("About_text"))->text();
    // The expected version comes from Program_version in build_info.h, so the check follows
    // whatever build is being tested.
    EXPECT_TRUE(text.contains(QStringLiteral("Velmora ") + QString::fromLatin1(Program_version)));
    EXPECT_TRUE(text.contains(QStringLiteral("GNU General Public License, version 3 or later")));
    EXPECT_TRUE(text.contains(QStringLiteral("SIL Open Font License")));
    EXPECT_TRUE(text.contains(QStringLiteral("Credits")));
    EXPECT_FALSE(about->windowIcon().isNull());
    // The dialogs are closed inner one first: the about dialog, then the help dialog that owns it.
    about->reject();
    help->reject();
}

TEST(Desktop, the_about_page_of_the_workbench_shows_the_builds_version)
{
    // Reads the about picture from the Qt resources. The build's version must appear as the text
    // ">Version X<" inside the SVG, and no '@' may be left, which the test treats as an unfilled
    // placeholder.
    QFile art(QStringLiteral(":/art/about_picture.svg"));
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(art.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral(">Version %1<").arg(QString::fromLatin1(Program_version))))
        << svg.toStdString();
    EXPECT_FALSE(svg.contains(u'@')) << "no placeholder left";
}

TEST(Desktop, f11_switches_between_full_screen_and_the_window_on_every_page)
{
    // The driver starts the window at 640x480; the checks after F11 expect it to come back to that
    // size.
    Screen_driver d(QSize(640, 480));
    d.continue_from_splash();
    ui::Window_placement& placement = d.app().placement();
    QWidget& window = d.app().window();
    ASSERT_FALSE(placement.full_screen());
    Press(d.app().menu(), Qt::Key_F11);
    EXPECT_TRUE(placement.full_screen());
    // Full screen here means a frameless window covering the primary screen's available geometry
    // (the area not taken by desktop panels), not the whole screen.
    const QRect free_area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.geometry(), free_area);
    EXPECT_EQ(d.app().menu().size(), free_area.size()) << "the page fills the window";
    // An exercise started in full screen fills the screen too, and F11 on the
    // workbench brings the window back at its old size and place.
    d.start("Halfwave_Practice_with_Scope");
    // The workbench, shown for the first time while in full screen, must already fill that same
    // free area.
    EXPECT_EQ(d.app().workbench().size(), free_area.size());
    // F11 pressed on the workbench must restore the frame and the earlier windowed size, 640x480,
    // and position, and must keep the workbench in front.
    Press(d.app().workbench(), Qt::Key_F11);
    EXPECT_FALSE(placement.full_screen());
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_EQ(d.app().workbench().size(), QSize(640, 480));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_TRUE(d.app().workbench().isVisible());
    EXPECT_FALSE(d.app().menu().isVisible());
}

TEST(Desktop, a_window_size_larger_than_the_screen_or_smaller_than_legible_is_clamped)
{
    // Each case gives a requested size and the size expected after clamping to the primary
    // screen's free area. For example, 99999x300 becomes the free width x 300; 1x1 is raised to
    // Smallest_window; 400x300 stays as it is.
    const QSize free_area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        QSize asked;
        QSize given;
    } cases[] = {
        { QSize(99999, 99999), free_area },
        { QSize(99999, 300), QSize(free_area.width(), 300) },
        { QSize(1, 1), ui::Smallest_window },
        { QSize(400, 300), QSize(400, 300) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.width()) + "x" + std::to_string(c.asked.height()));
        // The pure function is checked first, then the same request goes through set_windowed on a
        // fresh driver. settle lets the resize land before the window's size is read.
        EXPECT_EQ(ui::Clamped_window_size(c.asked, free_area), c.given);
        Screen_driver d(QSize(640, 480));
        d.app().placement().set_windowed(c.asked);
        d.settle();
        EXPECT_EQ(d.app().window().size(), c.given);
    }
}

TEST(Desktop, ctrl_q_quits_at_once_from_splash_and_menu)
{
    // Ctrl+Q is tried once from the splash and once from the menu, each on a new driver. No
    // confirmation is expected, and a hidden window is taken as the program having ended.
    for (bool from_menu : { false, true }) {
        Screen_driver d;
        if (from_menu)
            d.continue_from_splash();
        // The cast gives both branches of the conditional the same type, Design_stage&.
        ui::Design_stage& front = from_menu ? static_cast<ui::Design_stage&>(d.app().menu()) : d.app().splash();
        Press(front, QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
        EXPECT_FALSE(d.app().window().isVisible()) << "the window closed, which ends the program";
    }
}

TEST(Desktop, ctrl_q_during_an_exercise_asks_as_quit_exercise_does)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Fullwave_Trouble_with_Voltmeter");
    QString asked;
    // Three answers are tried in turn. No and Cancel must leave the window open, Yes must close
    // it. The question's text is recorded each time and cleared before the next round.
    for (auto answer : { QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes }) {
        d.app().workbench().activateWindow();
        QApplication::processEvents();
        // The single-shot timer fires inside the modal box's own event loop, which runs within
        // keyClick. It records the box's title and text, then clicks the chosen answer. If no
        // modal box is active, asked stays empty and the check below fails.
        QTimer::singleShot(0, [&asked, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->windowTitle() + u'|' + box->text();
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        QTest::keyClick(&d.app().workbench(), Qt::Key_Q, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(asked, QStringLiteral("Confirm|Are you sure?"))
            << "asked once: the window's own close does not ask again";
        // Only Yes hides the window; after the Yes round the loop has no further answers.
        EXPECT_EQ(d.app().window().isVisible(), answer != QMessageBox::Yes);
        asked.clear();
    }
}

TEST(Desktop, every_window_has_the_program_icon)
{
    Screen_driver d;
    Press(d.app().splash(), Qt::Key_F1);
    QList<QWidget*> windows { &d.app().window(), Open_help(d.app().splash()) };
    // Icons are compared as 32x32 images because QIcon has no equality of its own. A null image
    // would make every comparison meaningless, hence the ASSERT.
    const QImage expected = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(expected.isNull());
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), expected);
    }
    // The help dialog opened above is closed so it does not outlive the driver.
    Open_help(d.app().splash())->reject();
}

TEST(Desktop, small_icon_sizes_get_the_simplified_drawing)
{
    Screen_driver d;
    const QIcon icon = QApplication::windowIcon();
    const QIcon small(QStringLiteral(":/icons/velmora_16.svg"));
    const QIcon large(QStringLiteral(":/icons/velmora.svg"));
    // Sizes below 24 px must show the 16 px drawing and sizes from 24 up the full one. Each shown
    // image must equal the expected drawing and differ from the other one, so 16 and 22 take the
    // small art while 24 to 256 take the large.
    for (int side : { 16, 22, 24, 32, 48, 256 }) {
        SCOPED_TRACE(side);
        const QImage shown = icon.pixmap(side, side).toImage();
        ASSERT_EQ(shown.size(), QSize(side, side));
        EXPECT_EQ(shown, (side < 24 ? small : large).pixmap(side, side).toImage());
        EXPECT_NE(shown, (side < 24 ? large : small).pixmap(side, side).toImage());
    }
    // availableSizes must list 16x16, so a window system asking for icon sizes is offered the
    // small drawing.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16))) << "a window system is offered the small size";
}

namespace {

// A dark desktop theme, as the system would hand it to the program.
QPalette Dark_system_palette()
{
    // Starts from a palette derived from a light text colour and a dark window colour, then
    // overwrites the background roles with a darker grey and the text roles with near-white, as a
    // dark theme would.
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
    // QColor lightness runs from 0 to 255; above 180 counts as light. For example, the dark
    // theme's backgrounds at 40 to 48 fall well below it, while its 235 text falls above.
    return c.lightness() > 180;
}

} // namespace

TEST(Desktop, under_a_dark_system_theme_the_screens_and_dialogs_keep_the_programs_light_look)
{
    // The system palette is saved and put back at the end. The inner braces destroy the driver
    // before the palette is restored.
    const QPalette system_palette = QApplication::palette();
    QApplication::setPalette(Dark_system_palette());
    {
        Screen_driver d;
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Scope");
        const QPalette ours = ui::Program_palette();
        for (Control c : { Control::grade_button, Control::quit_exercise_button, Control::answer_list,
                 Control::notebook, Control::Scope_Vertical_Gain_Radiogroup }) {
            QWidget* w = d.find(c);
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->objectName().toStdString());
            // Under the dark theme each control must keep a light button background with dark
            // button text and window text.
            EXPECT_TRUE(Light(w->palette().color(QPalette::Button)));
            EXPECT_FALSE(Light(w->palette().color(QPalette::ButtonText)));
            EXPECT_FALSE(Light(w->palette().color(QPalette::WindowText)));
            // As drawn: the middle of the control is not dark.
            const QImage drawn = w->grab().toImage();
            // The control is rendered as drawn and a pixel 3 px in from the right edge at
            // mid-height is sampled. This catches a style that paints dark even when the palette
            // is light.
            EXPECT_TRUE(Light(drawn.pixelColor(drawn.width() - 3, drawn.height() / 2)));
        }
        // A dialog of the program looks the same.
        Press(d.app().workbench(), Qt::Key_F1);
        ui::Help_dialog* help = Open_help(d.app().workbench());
        ASSERT_NE(help, nullptr);
        // A dialog must carry the program's own palette exactly, not the dark system one.
        EXPECT_EQ(help->palette().color(QPalette::Window), ours.color(QPalette::Window));
        EXPECT_EQ(help->palette().color(QPalette::Base), ours.color(QPalette::Base));
        EXPECT_EQ(help->palette().color(QPalette::Text), ours.color(QPalette::Text));
        help->reject();
    }
    QApplication::setPalette(system_palette);
}

TEST(Desktop, full_screen_at_first_start_then_the_window_keeps_its_size_and_place_between_runs)
{
    // XDG_CONFIG_HOME must be set so QSettings writes into the tests' own folder. The settings are
    // cleared first, so the first run below behaves like a first start.
    const QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config_home.isEmpty()) << "the tests keep their settings in a folder of their own";
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).clear();
    // Each run builds a fresh application with seed 7, turns on remember_between_runs before
    // start, hands it to the student lambda, and destroys it when run returns. The next run reads
    // whatever that run left in the settings.
    const auto run = [](const std::function<void(ui::Application&)>& student) {
        Seeded_random random(7);
        ui::Application app(random);
        app.placement().remember_between_runs();
        app.start();
        QApplication::processEvents();
        student(app);
        QApplication::processEvents();
    };

    // With no stored settings the program starts full screen. F11 switches to a window, which is
    // then resized and moved to values the next run must restore.
    run([](ui::Application& app) {
        EXPECT_TRUE(app.placement().full_screen());
        EXPECT_TRUE(app.window().windowFlags() & Qt::FramelessWindowHint);
        Press(app.splash(), Qt::Key_F11);
        app.window().resize(700, 500);
        app.window().move(40, 30);
    });
    const QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    // The settings file must sit under the test's config home, in the folder and file named after
    // the organization and application.
    EXPECT_EQ(settings.fileName(), config_home + QStringLiteral("/Velmora/Velmora.conf"));
    EXPECT_TRUE(QFile::exists(settings.fileName()));

    // The second run must restore the 700x500 window at 40,30. Its F11 returns to full screen,
    // which the third run must remember.
    run([](ui::Application& app) {
        EXPECT_FALSE(app.placement().full_screen());
        EXPECT_FALSE(app.window().windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(app.window().size(), QSize(700, 500));
        EXPECT_EQ(app.window().pos(), QPoint(40, 30));
        Press(app.splash(), Qt::Key_F11);
    });
    run([](ui::Application& app) { EXPECT_TRUE(app.placement().full_screen()); });

    // A remembered size the screen cannot hold (another screen's, or an
    // edited file's) is not taken again: the window gets a default one.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).setValue(QStringLiteral("window/size"), QSize(99999, 99999));
    // Both keys are written directly into the settings, so the next run starts windowed with a
    // size no screen can hold.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).setValue(QStringLiteral("window/full_screen"), false);
    run([](ui::Application& app) {
        const QSize free_area = QGuiApplication::primaryScreen()->availableGeometry().size();
        EXPECT_FALSE(app.placement().full_screen());
        EXPECT_LE(app.window().width(), free_area.width());
        EXPECT_LE(app.window().height(), free_area.height());
    });
    // After that run, the stored size must no longer be the impossible one: the size the window
    // actually had was written back.
    EXPECT_NE(QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).value(QStringLiteral("window/size")).toSize(),
        QSize(99999, 99999)) << "the size the window really had is remembered instead";
}
