// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include "instruments/number_format.h"
#include "ui/about_dialog.h"
#include "ui/builders.h"
#include "ui/design_stage.h"
#include "ui/help_dialog.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

double Luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text a widget shows, as drawn on the window: its
// commonest colour is the ground, the colour farthest from it the ink (the
// middle of a stroke; its antialiased edges lie between the two).
double Drawn_contrast(Screen_driver& d, QWidget* w, QRgb* ink = nullptr)
{
    d.settle();
    QWidget* window = w->window();
    const QImage shot
        = window->grab(QRect(w->mapTo(window, QPoint(0, 0)), w->size())).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++count[shot.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, n] : count)
        if (n > most) {
            most = n;
            ground = colour;
        }
    double best = 1.0;
    for (const auto& [colour, n] : count)
        if (n >= 3 && Contrast(colour, ground) > best) { // a few pixels, not one stray dot
            best = Contrast(colour, ground);
            if (ink)
                *ink = colour;
        }
    return best;
}

} // namespace

// After the third wrong answer the score page speaks in red and the answer
// list, disabled, still names the part the arrow points to: both are read,
// at 4.5:1 or more, and the red is still a red.
TEST(ReadableText, FailedSupplysRedTextAndDisabledAnswerListReachFourAndAHalfToOne)
{
    for (const QSize window : { QSize(640, 480), QSize(1366, 768) }) {
        Screen_driver d(window, 4711);
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        const int wrong = d.session().fault_code() == 1 ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            d.click_radio_item(Control::answer_list, wrong);
            d.click(Control::grade_button);
        }
        ASSERT_FALSE(d.find(Control::answer_list)->isEnabled());
        for (Control c : { Control::User_Score_line_four, Control::User_Score_line_five,
                 Control::User_Score_third_line }) {
            QRgb ink = 0;
            EXPECT_GE(Drawn_contrast(d, d.find(c), &ink), 4.5) << window.width() << " " << static_cast<int>(c);
            EXPECT_GT(qRed(ink), 2 * (qGreen(ink) + qBlue(ink)) + 60) << "no longer red: " << std::hex << ink;
        }
        EXPECT_GE(Drawn_contrast(d, d.find(Control::answer_list)), 4.5) << window.width();
    }
}

// The lesson repeats what the voltmeter showed; that is what its eight
// cells hold only when the widest eight characters fit the display at
// every size, so nothing more is cut when it is drawn.
TEST(ReadableText, VoltmeterDisplayHoldsEightCellsAtEverySize)
{
    for (const QSize window : { QSize(640, 480), QSize(800, 600), QSize(1366, 768), QSize(1920, 1080),
             QSize(2560, 1080), QSize(3840, 2160) }) {
        Screen_driver d(window, 1);
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        const auto* display = d.find_as<QLabel>(Control::Voltmeter_Display);
        // The widest forms of readings under a thousand volts, which is
        // every reading a supply on the bench gives.
        for (const char* text : { "-888.888888888", "888.8888888888", "-0.00888888888", "-8.888888888888E-10" }) {
            const QString shown = QString::fromStdString(Shown_on_display(text));
            EXPECT_LE(display->fontMetrics().horizontalAdvance(shown), display->contentsRect().width())
                << window.width() << "x" << window.height() << " " << shown.toStdString();
        }
    }
}

namespace {

void Press_f1(QWidget& screen)
{
    screen.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&screen, Qt::Key_F1);
    QApplication::processEvents();
}

} // namespace

// Help and About over a screen are set in the screens' type at the screens'
// scale: the same type size to the screen at 1x and at 4.5x, and the tabs'
// titles whole, in either language.
TEST(ReadableText, HelpAndAboutScaleWithTheScreens)
{
    for (const QLocale& locale :
        { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany) })
        for (const QSize window : { QSize(640, 480), QSize(2880, 2160) }) {
            const std::string where = locale.name().toStdString() + " " + std::to_string(window.width());
            Screen_driver d(window, 1, locale);
            d.continue_from_splash();
            const double scale = d.app().menu().scale();
            ASSERT_NEAR(scale, window.height() / 480.0, 0.01);
            Press_f1(d.app().menu());
            auto* help = d.app().menu().window()->findChild<ui::Help_dialog*>();
            ASSERT_NE(help, nullptr) << where;
            help->show();
            QApplication::processEvents();
            const auto* general = help->findChild<QPlainTextEdit*>(QStringLiteral("Help_general_information"));
            ASSERT_NE(general, nullptr);
            // The menu's memos are set in 13 design pixels: so is the help.
            EXPECT_NEAR(QFontInfo(general->font()).pixelSize() / scale, 13.0, 0.6) << where;
            EXPECT_EQ(general->font().family(), ui::Ui_font(13).family()) << where;

            const auto* tabs = help->findChild<QTabWidget*>(QStringLiteral("Help_pages"));
            const QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << where << " tab " << i;
                EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                    << where << " " << bar->tabText(i).toStdString();
            }

            QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("About_button")), Qt::LeftButton);
            auto* about = help->findChild<ui::About_dialog*>();
            ASSERT_NE(about, nullptr);
            const auto* about_text = about->findChild<QLabel*>(QStringLiteral("About_text"));
            EXPECT_NEAR(QFontInfo(about_text->font()).pixelSize() / scale, 13.0, 0.6) << where;
            about->reject();
            help->reject();
            QApplication::processEvents();
        }
}

// The information panel's heading is whole in German, whose title is long.
TEST(ReadableText, TheMenusInformationHeadingIsWhole)
{
    for (const QSize window : { QSize(640, 480), QSize(1366, 768), QSize(3840, 2160) }) {
        Screen_driver d(window, 1, QLocale(QLocale::German, QLocale::Germany));
        d.continue_from_splash();
        for (const bool general : { true, false }) {
            d.session().show_information(general);
            d.settle();
            const auto* heading = d.app().menu().findChild<QLabel*>(QStringLiteral("Memo_heading_label"));
            ASSERT_NE(heading, nullptr);
            EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->contentsRect().width())
                << window.width() << " " << heading->text().toStdString();
            d.session().close_information();
        }
    }
}

// The panels beyond the design show on a window that holds them whole and
// not at all on one that would cut their words (1024x700 holds a third).
TEST(ReadableText, WideScreenPanelsShowWholeOrNotAtAll)
{
    const struct {
        QSize window;
        bool shown;
    } cases[] = { { QSize(1024, 700), false }, { QSize(1366, 768), true }, { QSize(1920, 1080), true },
        { QSize(2560, 1080), true }, { QSize(640, 480), false } };
    for (const auto& c : cases) {
        Screen_driver d(c.window, 1);
        d.continue_from_splash();
        const auto* panel = d.app().menu().findChild<QWidget*>(QStringLiteral("Menu_wide_panel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), c.shown) << c.window.width() << "x" << c.window.height();
        if (panel->isVisible()) {
            EXPECT_LE(panel->mapTo(&d.app().menu(), QPoint(panel->width() - 1, 0)).x(), d.app().menu().width() + 9);
        }
    }
}

namespace {

// How much of a part of the window is the bare silver of the screens' ground.
double Bare_silver_share(QWidget& screen, const QRect& part)
{
    QApplication::processEvents();
    const QImage shot = screen.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    int silver = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            silver += shot.pixel(x, y) == qRgb(192, 192, 192);
    return silver / double(shot.width() * shot.height());
}

} // namespace

// A 21:9 window shows a wall beyond the scenery and a 5:4 one the bench's
// edge under the workbench, never a band of bare silver.
TEST(Window_shapes, WideAndTallWindowsShowNoBareBands)
{
    {
        Screen_driver d(QSize(2560, 1080), 1);
        d.continue_from_splash();
        ui::Design_stage& menu = d.app().menu();
        const int scenery_end = static_cast<int>(std::ceil(640 * 4.0 / 3.0 * menu.scale()));
        ASSERT_LT(scenery_end + 100, menu.width());
        EXPECT_LT(Bare_silver_share(menu, QRect(scenery_end, 0, menu.width() - scenery_end, menu.height())), 0.05);
        d.start("Bridge_Trouble_with_Voltmeter");
        ui::Design_stage& bench = d.app().workbench();
        EXPECT_LT(Bare_silver_share(bench, QRect(scenery_end, 0, bench.width() - scenery_end, bench.height())), 0.05);
    }
    {
        Screen_driver d(QSize(1280, 1024), 1);
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        ui::Design_stage& bench = d.app().workbench();
        const int design_bottom = static_cast<int>(std::ceil(480 * bench.scale()));
        ASSERT_LT(design_bottom + 20, bench.height());
        EXPECT_LT(Bare_silver_share(bench, QRect(0, design_bottom + 2, bench.width(), bench.height() - design_bottom - 2)),
            0.05);
    }
}

// The quit question's mark grows with the screens, as its words do.
TEST(ReadableText, TheQuitQuestionsMarkScalesWithTheScreens)
{
    for (const QSize window : { QSize(640, 480), QSize(2880, 2160) }) {
        Screen_driver d(window, 1);
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        const double scale = d.app().workbench().scale();
        int mark = 0, words = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            mark = box->iconPixmap().height();
            words = QFontInfo(box->font()).pixelSize();
            box->button(QMessageBox::No)->click();
        });
        d.click(Control::quit_exercise_button);
        EXPECT_NEAR(mark / scale, 32.0, 1.0) << window.width();
        EXPECT_NEAR(words / scale, 11.0, 0.6) << window.width();
    }
}
