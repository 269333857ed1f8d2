// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens look like at scales other than one: the controls keep the
// layout's spacing, covers hide what they cover, and lines keep their colours.
#include "support/test_access.h"
#include "screen_driver.h"

#include "exercise/fault_sequence.h"
#include "ui/debrief_panel.h"
#include "ui/scope_plot.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {
// Windows whose scales are one, a quarter more, one and a half, 1.69, 2.25 and three.
const QSize Window_sizes[]
    = { { 640, 480 }, { 800, 600 }, { 960, 720 }, { 1366, 768 }, { 1920, 1080 }, { 1920, 1440 } };

QImage Grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Is_background(QRgb c, QColor background)
{
    return qRed(c) == background.red() && qGreen(c) == background.green() && qBlue(c) == background.blue();
}

// How far apart two colours are, as WCAG measures it: 1 for the same light, 21 for black on white.
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of places along the weakest side of `frame` where, within `depth`
// pixels inward of its edge, a pixel changed with the focus by 3:1 or more.
double Weakest_side_of_frame(const QImage& without, const QImage& with, QRect frame, int depth)
{
    const auto changed = [&](int x, int y) { return Contrast(without.pixel(x, y), with.pixel(x, y)) >= 3.0; };
    const auto share = [&](int length, auto changed_at) {
        int seen = 0;
        for (int along = 0; along < length; ++along)
            for (int in = 0; in < depth; ++in)
                if (changed_at(along, in)) {
                    ++seen;
                    break;
                }
        return static_cast<double>(seen) / length;
    };
    // The corners belong to both sides they join: each side is judged between them.
    const int w = frame.width() - 2 * depth;
    const int h = frame.height() - 2 * depth;
    const double sides[] = {
        share(w, [&](int a, int i) { return changed(frame.left() + depth + a, frame.top() + i); }),
        share(w, [&](int a, int i) { return changed(frame.left() + depth + a, frame.bottom() - i); }),
        share(h, [&](int a, int i) { return changed(frame.left() + i, frame.top() + depth + a); }),
        share(h, [&](int a, int i) { return changed(frame.right() - i, frame.top() + depth + a); }),
    };
    return *std::min_element(std::begin(sides), std::end(sides));
}
} // namespace

TEST(Scaled_drawing, radio_items_keep_clear_of_each_other_and_their_words_fit_at_every_scale)
{
    for (QSize size : Window_sizes) {
        Screen_driver d(size);
        // The workbench as the student first sees it.
        d.app().panel().show_page(Page::Workbench);
        const double s = d.app().workbench().scale();
        for (Control c :
            { Control::Scope_Vertical_Gain_Radiogroup, Control::answer_list, Control::Scope_AC_DC_Selection }) {
            SCOPED_TRACE(std::string(Control_name(c)) + " at scale " + std::to_string(s));
            auto* group = d.find_as<ui::Radio_group>(c);
            group->set_selected(-1);
            // Every indicator is a white disc; down the column through their
            // centres, each must stand apart, with background between.
            const QImage image = Grab(group);
            QAbstractButton* first = group->item(0);
            const int column = first->x() + static_cast<int>(std::lround(6.5 * s));
            const QColor background = group->palette().color(QPalette::Window);
            int discs = 0;
            bool in_disc = false;
            bool background_since_disc = true;
            // Within the items: the group's etched frame has a white line too.
            QAbstractButton* last = group->item(group->count() - 1);
            for (int y = first->y(); y <= last->geometry().bottom(); ++y) {
                const QRgb pixel = image.pixel(column, y);
                const bool white = pixel == qRgb(255, 255, 255);
                if (white && !in_disc) {
                    EXPECT_TRUE(background_since_disc) << "indicators touch above row " << y;
                    ++discs;
                    background_since_disc = false;
                }
                if (Is_background(pixel, background))
                    background_since_disc = true;
                in_disc = white;
            }
            EXPECT_EQ(discs, group->count());
            for (int i = 0; i < group->count(); ++i) {
                QAbstractButton* item = group->item(i);
                EXPECT_LE(item->fontMetrics().horizontalAdvance(item->text()) + 15 * s, item->width() + 0.5)
                    << item->text().toStdString();
            }
        }
    }
}

TEST(Scaled_drawing, a_locked_answer_list_looks_locked)
{
    Screen_driver d;
    auto* list = d.find_as<ui::Radio_group>(Control::answer_list);
    const auto darkest = [&] {
        const QImage image = Grab(list);
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    list->setEnabled(true);
    EXPECT_LT(darkest(), 40); // black words
    list->setEnabled(false);
    // Dark gray words, never black, and gray rings; the words stay readable
    // on silver (ReadableText measures their contrast).
    EXPECT_GT(darkest(), 60);
}

TEST(Scaled_drawing, the_notebook_hides_the_ohmmeter_beneath_it_without_seams)
{
    for (QSize size : Window_sizes) {
        Screen_driver d(size);
        SCOPED_TRACE(d.app().workbench().scale());
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        auto* tabs = d.find_as<QTabWidget>(Control::notebook);
        ui::Workbench_screen& bench = d.app().workbench();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            const QRect area(tabs->mapTo(&bench, QPoint(0, 0)), tabs->size());
            QWidget* ohmmeter = d.find(Control::ohmmeter_picture);
            ohmmeter->show();
            const QImage with = bench.grab(area).toImage();
            ohmmeter->hide();
            const QImage without = bench.grab(area).toImage();
            EXPECT_TRUE(with == without) << "the ohmmeter shows through page " << page;
            ohmmeter->show();
        }
    }
}

TEST(Scaled_drawing, the_score_cover_leaves_the_memo_lines_whole)
{
    for (QSize size : Window_sizes) {
        Screen_driver d(size);
        SCOPED_TRACE(d.app().workbench().scale());
        d.continue_from_splash();
        d.start("Halfwave_Trouble_with_Voltmeter");
        Test_access::faults(d.session())[1] = 1;
        d.click_radio_item(Control::answer_list, 0);
        d.click(Control::grade_button);
        QWidget* cover = d.find(Control::Score_page_text_cover_panel);
        ASSERT_FALSE(cover->isHidden());
        ui::Workbench_screen& bench = d.app().workbench();
        auto* memo = d.find(Control::notebook)->findChild<QLabel*>(QStringLiteral("Memo1"));
        const QRect memo_area(memo->mapTo(&bench, QPoint(0, 0)), memo->size());
        const int cover_top = cover->mapTo(&bench, QPoint(0, 0)).y();
        const QImage image
            = bench.grab(QRect(memo_area.left(), memo_area.top(), memo_area.width(), cover_top - memo_area.top()))
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
        // The row just above the cover crosses no letters; rows above it do.
        const auto has_ink = [&](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
            return false;
        };
        EXPECT_FALSE(has_ink(image.height() - 1));
        bool any_ink = false;
        for (int y = 0; y < image.height(); ++y)
            any_ink = any_ink || has_ink(y);
        EXPECT_TRUE(any_ink) << "the memo's first line is gone too";
    }
}

TEST(Scaled_drawing, the_scope_graticule_keeps_its_colours_at_every_scale)
{
    for (QSize size : Window_sizes) {
        Screen_driver d(size);
        SCOPED_TRACE(d.app().workbench().scale());
        ui::Scope_plot* scope = d.app().workbench().scope();
        for (Colour grid : { Colour::Black, Colour::Green }) {
            scope->clear();
            scope->set_major_grid_colour(grid);
            const QImage image = Grab(scope);
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y));
            const QSet<QRgb> drawn { ui::To_qcolor(grid).rgb(), ui::To_qcolor(Colour::Aqua).rgb(),
                ui::To_qcolor(Colour::Silver).rgb(), qRgb(255, 0, 0) };
            EXPECT_TRUE(colours.contains(ui::To_qcolor(grid).rgb()));
            for (QRgb c : colours)
                EXPECT_TRUE(drawn.contains(c)) << "blended colour " << QColor(c).name().toStdString();
        }
    }
}

TEST(Scaled_drawing, hints_and_questions_are_lettered_at_the_screens_scale)
{
    Screen_driver d(QSize(1920, 1080));
    const double s = d.app().workbench().scale();
    ASSERT_DOUBLE_EQ(s, 2.25);
    EXPECT_NEAR(QFontInfo(QToolTip::font()).pixelSize(), 11 * s, 1.0);
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    int lettering = 0;
    QTimer::singleShot(0, [&lettering] {
        auto* box = QApplication::activeModalWidget();
        if (!box)
            return;
        lettering = QFontInfo(box->font()).pixelSize();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    d.click(Control::quit_exercise_button);
    EXPECT_NEAR(lettering, 11 * s, 1.0);
    EXPECT_FALSE(d.app().menu().isVisible()); // Escape answered "No"
}

TEST(Scaled_drawing, the_scope_trace_is_smooth_at_the_devices_resolution)
{
    Screen_driver d(QSize(1920, 1440));
    const double s = d.app().workbench().scale();
    ASSERT_DOUBLE_EQ(s, 3.0);
    ui::Scope_plot* scope = d.app().workbench().scope();
    scope->clear();
    // A shallow slope, 10 design pixels of rise over 200 across, drawn as a
    // trace is: a sample for every pixel column.
    scope->move_to(0, 10);
    for (int i = 1; i <= 200; ++i)
        scope->line_to(i / 2.0, 10 + i / 40.0);
    const QImage image = Grab(scope);
    // The trace's centre row in each device column, weighted by how much of
    // the trace's blue lies over the aqua plot.
    double previous = -1;
    for (int design_x = 62; design_x <= 138; ++design_x) {
        if (design_x % 20 <= 2 || design_x % 20 >= 18) {
            previous = -1; // the major grid lines
            continue;
        }
        for (int column = qRound(design_x * s); column < qRound((design_x + 1) * s); ++column) {
            double weight = 0;
            double sum = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QRgb c = image.pixel(column, y);
                if (qRed(c) == 0 && qBlue(c) == 255 && qGreen(c) < 255) {
                    weight += 255 - qGreen(c);
                    sum += (255 - qGreen(c)) * (y + 0.5);
                }
            }
            ASSERT_GT(weight, 0) << "no trace in column " << column;
            const double centre = sum / weight;
            // Rounded to design pixels, the centre would jump by three device
            // pixels at each step; drawn at device resolution it glides.
            if (previous >= 0) {
                EXPECT_LT(std::abs(centre - previous), 0.75) << "column " << column;
            }
            previous = centre;
        }
    }
}

// The controls that hold text or pages show the keyboard focus as every
// button does: a frame all round, which stands out from what it is drawn on by
// at least 3:1, on every side, at every scale. A tint or a thin line on one
// side is not enough for a student who cannot see colours well.
TEST(Scaled_drawing, text_boxes_and_the_notebook_frame_the_keyboard_focus_all_round)
{
    enum class Where { information_text, lesson_text, notebook_tab };
    const struct {
        const char* name;
        Where where;
    } controls[] = {
        { "the menu's information text", Where::information_text },
        { "the lesson's text", Where::lesson_text },
        { "the notebook's tab", Where::notebook_tab },
    };
    for (const auto& c : controls)
        for (QSize size : { QSize(640, 480), QSize(1366, 768), QSize(1920, 1440) }) {
            SCOPED_TRACE(c.name);
            Screen_driver d(size);
            SCOPED_TRACE(d.app().workbench().scale());
            d.continue_from_splash();
            QWidget* control = nullptr;
            QRect frame;
            if (c.where == Where::information_text) {
                d.click(d.find(d.app().menu(), QStringLiteral("BitBtn1")));
                control = d.find(Control::general_information_memo);
            } else {
                d.start("Bridge_Trouble_with_Voltmeter");
                if (c.where == Where::lesson_text) {
                    d.session().probe(18);
                    d.app().panel().select_item(Control::answer_list, Answer_item_of(d.session().fault_code()) - 1);
                    d.session().grade_selected_part();
                    d.click(d.find(d.app().workbench(), QStringLiteral("Explain_button")));
                    control = d.app().workbench().debrief()->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"));
                } else {
                    auto* tabs = d.find_as<QTabWidget>(Control::notebook);
                    control = tabs->tabBar();
                    frame = tabs->tabBar()->tabRect(tabs->currentIndex());
                }
            }
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(control->isVisible());
            if (frame.isNull())
                frame = control->rect();
            control->window()->activateWindow();
            d.settle();
            control->clearFocus();
            d.settle();
            ASSERT_FALSE(control->hasFocus());
            const QImage without = Grab(control);
            control->setFocus(Qt::TabFocusReason);
            d.settle();
            ASSERT_TRUE(control->hasFocus());
            const QImage with = Grab(control);
            const int line = ui::Device_line_width(control);
            // The frame lies on the edge, inside the control's own border.
            EXPECT_GE(Weakest_side_of_frame(without, with, frame, 4 * line + 2), 0.3);
        }
}

// A scroll bar's arrows grow with it: at every scale the arrow is about half
// as wide as its button, as it is at one.
TEST(Scaled_drawing, scroll_bar_arrows_are_drawn_at_the_screens_scale)
{
    for (QSize size : { QSize(640, 480), QSize(1366, 768), QSize(1920, 1440) }) {
        Screen_driver d(size);
        SCOPED_TRACE(d.app().menu().scale());
        d.continue_from_splash();
        // The instructions: light words on a dark page, the scroll bar's buttons light.
        d.click(d.find(d.app().menu(), QStringLiteral("BitBtn3")));
        auto* memo = d.find_as<QPlainTextEdit>(Control::operating_instructions_memo);
        ASSERT_NE(memo, nullptr);
        QScrollBar* bar = memo->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        for (const QStyle::SubControl button : { QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine }) {
            const QRect place = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, button, bar);
            ASSERT_FALSE(place.isEmpty());
            // Inside the button's outline: its face, and the arrow on it.
            const int margin = place.width() / 8;
            const QImage shown = Grab(bar).copy(place.adjusted(margin, margin, -margin, -margin));
            const QRgb face = shown.pixel(1, 1);
            int left = shown.width(), right = -1;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (Contrast(shown.pixel(x, y), face) >= 3.0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, left) << "no arrow stands out from the button";
            EXPECT_GE(right - left + 1, place.width() * 2 / 5)
                << "arrow " << right - left + 1 << " px in a button " << place.width() << " px wide";
        }
    }
}
