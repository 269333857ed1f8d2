// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_access.h"
#include "exercise/board_controls.h"
#include "screen_driver.h"

#include "circuit/fault_explanations.h"
#include "exercise/session_debrief.h"
#include "instruments/test_points.h"
#include "ui/debrief_panel.h"
#include "ui/design_stage.h"
#include "ui/widgets.h"

#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

// Every variable of the exercise, the random source and the timers, written
// out so that a difference shows where it is.
std::string Exercise_state(Screen_driver& d)
{
    Session& t = d.session();
    using A = Test_access;
    std::ostringstream s;
    s.precision(17);
    s << A::supply_type(t) << ' ' << A::using_voltmeter(t) << ' ' << A::practising(t) << " problem "
      << A::current_problem(t) << " faults";
    for (auto code : A::faults(t))
        s << ' ' << code;
    s << " kinds " << A::fault_kinds(t) << ' ' << A::problems_drawn(t) << " points " << A::points(t) << " total "
      << A::total(t) << " wrong " << A::wrong_tries(t) << " seconds " << A::seconds_on_task(t) << " probe "
      << A::probed_point(t) << ' ' << A::voltmeter_row(t) << ' ' << A::ohmmeter_on(t) << ' ' << A::probe_tip(t).left
      << ',' << A::probe_tip(t).top << ' ' << A::last_charged(t).left << ',' << A::last_charged(t).top << " scope "
      << A::trace_vertical(t) << ' ' << A::trace_horizontal(t) << ' ' << A::gain(t);
    const auto& p = A::parameters(t);
    s << " parts " << p.Line_voltage << ' ' << p.Secondary_rating << ' ' << p.Secondary_voltage << ' '
      << p.Ripple_voltage << ' ' << p.Regulator_voltage << ' ' << p.Primary_ohms << ' ' << p.Secondary_ohms << ' '
      << p.Resistor_ohms;
    for (double ohms : p.Diode_forward_ohms)
        s << ' ' << ohms;
    s << " table";
    for (int row : { DC_row, AC_row })
        for (int point = 1; point <= Test_point_count; ++point)
            s << ' ' << A::table(t).at(row, point);
    for (auto shape : A::table(t).Trace_shape)
        s << ' ' << shape;
    s << " meters " << A::voltmeter_text(t) << '|' << A::ohmmeter_text(t) << '|'
      << A::voltmeter_shown(t) << '|' << A::ohmmeter_part(t) << " log " << t.probe_log().fault_code();
    for (const auto& r : t.probe_log().readings())
        s << ' ' << r.point << '/' << r.row << '/' << r.shown;
    s << " random " << d.random().state();
    for (QTimer* timer : { d.app().workbench().drift_timer(), d.app().workbench().on_task_timer() })
        s << " timer " << timer->isActive() << ' ' << timer->interval();
    for (Control c : { Control::User_Score_top_line, Control::User_Score_second_line, Control::User_Score_third_line,
             Control::User_Score_line_four, Control::User_Score_line_five, Control::Voltmeter_Display,
             Control::ohmmeter_display, Control::next_supply_button })
        s << " [" << d.text(c) << ']';
    for (Control c : { Control::Score_page_text_cover_panel, Control::graded_supply_cover,
             Control::right_answer_arrow, Control::grade_button })
        s << ' ' << !d.find(c)->isHidden();
    s << " selected " << d.app().panel().selected_item(Control::answer_list);
    return s.str();
}

QPushButton* Explain_button(Screen_driver& d)
{
    return d.app().workbench().design_root()->findChild<QPushButton*>(QStringLiteral("Explain_button"));
}

ui::Debrief_panel* Panel(Screen_driver& d)
{
    return d.app().workbench().debrief();
}

// A key pressed by the student goes to the window, which hands it to the
// control that has the focus.
void Press(Screen_driver& d, Qt::Key key)
{
    QWidget* focus = d.app().workbench().focusWidget();
    QTest::keyClick(focus ? focus : &d.app().workbench(), key);
    d.settle();
}

void Grade_wrong_three_times(Screen_driver& d)
{
    const int answer = d.session().fault_code() == 6 ? 7 : d.session().fault_code();
    for (int i = 0; i < 3; ++i) {
        d.click_radio_item(Control::answer_list, answer == 1 ? 1 : 0);
        d.click(Control::grade_button);
    }
}

TEST(DebriefScreen, OpensAfterGradingShowsTheLessonAndChangesNothing)
{
    Screen_driver d(QSize(1280, 960), 4711);
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    EXPECT_FALSE(Explain_button(d)->isVisible()); // nothing graded yet

    for (int point : { 18, 8, 20 })
        d.click(Test_point_hotspot(point));
    Grade_wrong_three_times(d);
    ASSERT_TRUE(Explain_button(d)->isVisible());
    EXPECT_EQ(Explain_button(d)->accessibleName(), QStringLiteral("Explain"));
    EXPECT_TRUE(Explain_button(d)->focusPolicy() & Qt::TabFocus);

    // Tab reaches it from the next-supply button beside it.
    d.find(Control::next_supply_button)->setFocus();
    Press(d, Qt::Key_Tab);
    EXPECT_TRUE(Explain_button(d)->hasFocus());

    const std::string before = Exercise_state(d);
    d.click(Explain_button(d));
    ui::Debrief_panel* panel = Panel(d);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->accessibleName().isEmpty());
    // The focus goes to the lesson's text, so a screen reader reads it out.
    auto* text = panel->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"));
    EXPECT_TRUE(text->hasFocus());
    EXPECT_FALSE(text->accessibleName().isEmpty());
    EXPECT_FALSE(panel->probe_table()->accessibleName().isEmpty());
    // At this window's scale the text and the table fill the panel's width
    // and stand inside it, one above the other.
    EXPECT_TRUE(panel->rect().contains(text->geometry()));
    EXPECT_TRUE(panel->rect().contains(panel->probe_table()->geometry()));
    EXPECT_GT(text->width(), panel->width() * 9 / 10);
    EXPECT_LE(text->geometry().bottom(), panel->probe_table()->geometry().top());

    // The fault in words, the probes in the order probed, the tell-tale rings.
    const int fault = d.session().probe_log().fault_code();
    auto* title = panel->findChild<QLabel*>(QStringLiteral("Debrief_fault"));
    EXPECT_EQ(title->text().toStdString(), Fault_in_plain_words(fault));
    QTableWidget* table = panel->probe_table();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Top of C1"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Secondary lead S1"));
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("U1 output"));
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("DC"));
    EXPECT_EQ(table->item(2, 2)->text().toStdString(), d.session().probe_log().readings()[2].shown);
    std::set<int> ringed;
    for (const auto& place : Tell_tale_readings("bridge", fault))
        ringed.insert(place.point);
    ASSERT_EQ(panel->markers().size(), ringed.size());
    for (QWidget* ring : panel->markers()) {
        EXPECT_TRUE(ring->isVisible());
        const auto around = std::find_if(ringed.begin(), ringed.end(), [&](int point) {
            // Around the test point as it is drawn, at the window's scale.
            return ring->geometry().contains(d.find(Test_point_hotspot(point))->geometry());
        });
        ASSERT_NE(around, ringed.end()) << "a ring around no tell-tale point";
        ringed.erase(around);
    }
    EXPECT_EQ(Exercise_state(d), before);

    // Escape closes it and gives the focus back to the button.
    Press(d, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->markers().empty());
    EXPECT_TRUE(Explain_button(d)->hasFocus());
    EXPECT_EQ(Exercise_state(d), before);

    // From the keyboard alone: the button opens it, the close button shuts it.
    Press(d, Qt::Key_Space);
    ASSERT_TRUE(panel->isVisible());
    d.click(panel->findChild<QPushButton*>(QStringLiteral("Debrief_close_button")));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Exercise_state(d), before);

    // The next supply goes on as if the lesson had never been opened.
    d.click(Control::next_supply_button);
    EXPECT_EQ(Test_access::current_problem(d.session()), 2);
    EXPECT_FALSE(Explain_button(d)->isVisible());
}

TEST(DebriefScreen, ClosesWhenTheExerciseIsLeftAndPracticeHasNone)
{
    Screen_driver d(QSize(640, 480), 99);
    d.continue_from_splash();
    d.start("Halfwave_Trouble_with_Scope");
    d.click(Test_point_hotspot(15));
    d.click_radio_item(Control::answer_list, d.session().fault_code() == 6 ? 6 : d.session().fault_code() - 1);
    d.click(Control::grade_button);
    d.click(Explain_button(d));
    ASSERT_TRUE(Panel(d)->isVisible());
    EXPECT_EQ(Panel(d)->probe_table()->rowCount(), 1);

    d.answer_next_dialog(QMessageBox::Yes);
    d.click(Control::quit_exercise_button);
    d.start("Halfwave_Practice_with_Scope");
    EXPECT_FALSE(Panel(d)->isVisible());
    EXPECT_TRUE(Panel(d)->markers().empty());
    EXPECT_FALSE(Explain_button(d)->isVisible());
    // Even pressed, the button does nothing in practice.
    Explain_button(d)->click();
    EXPECT_FALSE(Panel(d)->isVisible());
}

// The lesson of `fault` on the supply of the exercise under way, after the
// student probed the top of the filter capacitor.
void Open_lesson(Screen_driver& d, int fault)
{
    Session& t = d.session();
    Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))]
        = static_cast<std::int16_t>(fault);
    Test_access::set_up_supply(t);
    t.probe(18);
    Panel(d)->open(Debrief_of_current_supply(t));
    d.settle();
}

// The text without a scroll bar, the table with room for its first row, and
// a tell-tale row in bold as large as the others (which take the table's font).
void Expect_lesson_whole(Screen_driver& d, const std::string& where)
{
    const auto* text = Panel(d)->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"));
    const QTableWidget* table = Panel(d)->probe_table();
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0)
        << where << ": " << text->document()->size().height() << " in " << text->viewport()->height();
    EXPECT_GE(table->viewport()->height(), table->rowHeight(0))
        << where << ": a row of " << table->rowHeight(0) << " in " << table->viewport()->height();
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->item(0, column)->font().bold()) {
            EXPECT_EQ(table->item(0, column)->font().pointSizeF(), table->font().pointSizeF()) << where;
        }
    }
}

// German says the same in more words: every lesson of every fault, in either
// language and at the smallest and a large window, shows whole.
TEST(DebriefScreen, EveryLessonShowsWholeInEitherLanguage)
{
    for (const QLocale& locale :
        { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany) })
        for (const QSize window : { QSize(640, 480), QSize(1920, 1080) }) {
            Screen_driver d(window, 2024, locale);
            d.continue_from_splash();
            for (const char* exercise :
                { "Bridge_Trouble_with_Voltmeter", "Bridge_Trouble_with_Scope", "Fullwave_Trouble_with_Voltmeter",
                    "Fullwave_Trouble_with_Scope", "Halfwave_Trouble_with_Voltmeter", "Halfwave_Trouble_with_Scope" }) {
                d.start(exercise);
                for (int fault : Fault_codes_drawn(d.session().supply_type())) {
                    Open_lesson(d, fault);
                    Expect_lesson_whole(d,
                        locale.name().toStdString() + " " + std::to_string(window.width()) + " " + exercise + " fault "
                            + std::to_string(fault));
                    Panel(d)->close_debrief();
                }
                d.answer_next_dialog(QMessageBox::Yes);
                d.click(Control::quit_exercise_button);
            }
        }
}

// The window changes size with the lesson open: the lesson is laid out
// again at the new scale, still whole.
TEST(DebriefScreen, KeepsTheLessonWholeWhenTheWindowChangesSize)
{
    Screen_driver d(QSize(640, 480), 2024, QLocale(QLocale::German, QLocale::Germany));
    d.continue_from_splash();
    d.start("Fullwave_Trouble_with_Scope");
    Open_lesson(d, 8);
    const QTableWidget* table = Panel(d)->probe_table();
    ASSERT_TRUE(table->item(0, 0)->font().bold()); // the capacitor's top is this fault's tell-tale
    const qreal small_text = table->item(0, 0)->font().pointSizeF();

    d.app().workbench().resize(QSize(1920, 1080));
    d.settle();
    ASSERT_GT(Design_scale(Panel(d)), 2.0);
    Expect_lesson_whole(d, "after the resize");
    EXPECT_GT(table->item(0, 0)->font().pointSizeF(), 2 * small_text);
}

} // namespace

namespace {

// The type of every piece of the lesson's text and table, in pixels on the screen.
std::vector<std::pair<QString, int>> Lesson_type_sizes(ui::Debrief_panel* panel)
{
    std::vector<std::pair<QString, int>> sizes;
    const auto* text = panel->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QFont font = fragment.fragment().charFormat().font();
            sizes.emplace_back(fragment.fragment().text().left(30), QFontInfo(font).pixelSize());
        }
    const QTableWidget* table = panel->probe_table();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* item = table->item(row, column))
                sizes.emplace_back(item->text(), QFontInfo(item->font()).pixelSize());
    sizes.emplace_back(QStringLiteral("header"), QFontInfo(table->horizontalHeader()->font()).pixelSize());
    return sizes;
}

// A thorough student: eight readings, some on AC, and three wrong answers
// before the lesson is opened.
void Probe_seven_points_and_fail(Screen_driver& d, int fault)
{
    Session& t = d.session();
    Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))]
        = static_cast<std::int16_t>(fault);
    Test_access::set_up_supply(t);
    for (int point : { 6, 18, 20, 22 })
        d.click(Test_point_hotspot(point));
    d.click_radio_item(Control::Scope_AC_DC_Selection, 1); // U1's output read on AC too
    for (int point : { 4, 9, 24 })
        d.click(Test_point_hotspot(point));
    int wrong = 0;
    for (int item = 1; item <= 11 && wrong < 3; ++item) {
        if (item == d.session().fault_code() || (item == 7 && d.session().fault_code() == 6))
            continue;
        d.click_radio_item(Control::answer_list, item - 1);
        d.click(Control::grade_button);
        ++wrong;
    }
    d.click(Explain_button(d));
}

} // namespace

// Eight readings, three wrong answers and the longest lessons, in either
// language: at 1366x768 and above every row of the table shows without a
// scroll bar, nothing scrolls sideways, and no type is smaller than 9 pixels
// (8 at 640x480, where the rows may scroll).
TEST(DebriefScreen, EveryRowShowsWithoutScrollingInTypeLargeEnoughToRead)
{
    for (const QLocale& locale :
        { QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany) })
        for (const QSize window : { QSize(640, 480), QSize(1366, 768), QSize(2560, 1080) }) {
            Screen_driver d(window, 77, locale);
            d.continue_from_splash();
            for (const char* exercise : { "Bridge_Trouble_with_Voltmeter", "Fullwave_Trouble_with_Scope",
                     "Halfwave_Trouble_with_Voltmeter", "Halfwave_Trouble_with_Scope" }) {
                d.start(exercise);
                const std::vector<int> faults = Fault_codes_drawn(d.session().supply_type());
                for (int fault : faults) {
                    if (fault != faults.front())
                        d.start(exercise);
                    const std::string where = locale.name().toStdString() + " " + std::to_string(window.width())
                        + " " + exercise + " fault " + std::to_string(fault);
                    Probe_seven_points_and_fail(d, fault);
                    ui::Debrief_panel* panel = Panel(d);
                    ASSERT_TRUE(panel->isVisible()) << where;
                    const QTableWidget* table = panel->probe_table();
                    ASSERT_EQ(table->rowCount(), 8) << where;
                    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << where;
                    const auto* text = panel->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"));
                    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << where;
                    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << where;
                    if (window.height() >= 768) {
                        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << where;
                        for (int row = 0; row < table->rowCount(); ++row)
                            for (int column = 0; column < table->columnCount(); ++column)
                                EXPECT_TRUE(table->viewport()->rect().contains(
                                    table->visualItemRect(table->item(row, column))))
                                    << where << " row " << row << " column " << column;
                    }
                    // Every cell's text within its column: nothing cut at the right.
                    for (int row = 0; row < table->rowCount(); ++row)
                        for (int column = 0; column < table->columnCount(); ++column) {
                            const QTableWidgetItem* item = table->item(row, column);
                            // The style draws a cell's text this far in from either side.
                            const int margin
                                = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
                            const QRect cell = table->visualItemRect(item).adjusted(margin, 0, -margin, 0);
                            const QRect needs = QFontMetrics(item->font()).boundingRect(
                                QRect(cell.topLeft(), QSize(cell.width(), 100000)), Qt::TextWordWrap | Qt::AlignLeft,
                                item->text());
                            EXPECT_LE(needs.width(), cell.width()) << where << ": " << item->text().toStdString();
                            EXPECT_LE(needs.height(), cell.height()) << where << ": " << item->text().toStdString();
                        }
                    const int least = window.height() >= 768 ? 9 : 8;
                    for (const auto& [piece, pixels] : Lesson_type_sizes(panel))
                        EXPECT_GE(pixels, least) << where << ": \"" << piece.toStdString() << "\"";
                    Panel(d)->close_debrief();
                    d.answer_next_dialog(QMessageBox::Yes);
                    d.click(Control::quit_exercise_button);
                }
            }
        }
}
