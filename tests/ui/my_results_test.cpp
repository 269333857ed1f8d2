// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_support.h"
#include "record/record_fixture.h"
#include "screen_driver.h"

#include "circuit/fault_explanations.h"
#include "exercise/certificate_texts.h"
#include "exercise/debrief.h"
#include "exercise/fault_sequence.h"
#include "record/record_queries.h"
#include "support/test_access.h"
#include "ui/certificate_screen.h"
#include "ui/chart_kit.h"
#include "ui/my_results_screen.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

// The screens with a real results record behind them, as the program has.
struct Recorded_screens {
    explicit Recorded_screens(const QLocale& locale = QLocale::system())
        : d(QSize(640, 480), 12345, locale)
    {
        d.session().set_results(record.get());
        d.app().use_record(record.get(), 0);
    }
    velmora::testing::Record_file file;
    std::unique_ptr<record::Local_record> record = file.open();
    Screen_driver d;

    ui::My_results_screen& page() { return d.app().my_results(); }
    QWidget* find(const char* name) { return d.find(page(), QString::fromLatin1(name)); }
    void open_my_results()
    {
        // The window has the keyboard again once a message before has gone.
        d.app().window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.app().window()));
        d.click(d.find(d.app().menu(), QStringLiteral("my_results_button")));
        ASSERT_EQ(d.page_shown(), Page::My_results);
    }
};

// The key goes to whatever has the focus in the window.
void Press(Screen_driver& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = &d.app().window();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key, modifiers);
    d.settle();
}

QString Cell(const QStandardItemModel* model, int row, int column)
{
    return model->item(row, column)->text();
}

// "12:34" or "1:02:03" back to seconds.
int Seconds(const QString& shown)
{
    int seconds = 0;
    for (const QString& part : shown.split(u':'))
        seconds = seconds * 60 + part.toInt();
    return seconds;
}

// The chart the page draws (through the charts' module).
QChart* Chart_of(const ui::My_results_screen& page)
{
    auto* view = qobject_cast<QChartView*>(page.chart_view());
    EXPECT_NE(view, nullptr) << "no chart: " << page.chart_view()->property("text").toString().toStdString();
    return view ? view->chart() : nullptr;
}

QLineSeries* Series(QChart* chart, const char* name)
{
    if (!chart)
        return nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->objectName() == QLatin1String(name))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

// Every point of the chart against the table's rows of the exercise it
// shows, oldest first: the table lists the newest first.
void Expect_chart_matches_table(ui::My_results_screen& page)
{
    const QString exercise = page.exercise_box()->currentText();
    const QStandardItemModel* table = page.attempts_model();
    std::vector<int> rows;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        if (Cell(table, row, 1) == exercise)
            rows.push_back(row);
    QLineSeries* score = Series(Chart_of(page), "score_series");
    QLineSeries* time = Series(Chart_of(page), "time_series");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(time, nullptr);
    ASSERT_EQ(score->count(), static_cast<int>(rows.size())) << exercise.toStdString();
    ASSERT_EQ(time->count(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int at = static_cast<int>(i);
        EXPECT_EQ(score->at(at).x(), at + 1);
        EXPECT_EQ(score->at(at).y(), Cell(table, rows[i], 2).toInt()) << exercise.toStdString() << " attempt " << i + 1;
        EXPECT_NEAR(time->at(at).y(), Seconds(Cell(table, rows[i], 3)) / 60.0, 1e-9);
    }
}

// Plays an exercise at the screens: the right part on every supply, one
// wrong try on the second, a probe of the first supply's tell-tale on the
// first; then the certificate with the student's name, printed (saved as a
// PDF, there being no printer).
struct Played {
    int score = 0;
    int first_fault = 0;
    std::string record_code_shown;
};

Played Play_bridge_exercise(Screen_driver& d, const QString& name, std::uint32_t seconds)
{
    Played played;
    d.start("Bridge_Trouble_with_Voltmeter");
    Session& t = d.session();
    for (int problem = 1; problem <= 10; ++problem) {
        const int fault = t.fault_code();
        if (problem == 1) {
            played.first_fault = fault;
            t.probe(Tell_tale_readings("bridge", fault).front().point);
        }
        if (problem == 2)
            d.click_radio_item(Control::answer_list, Answer_item_of(fault) % 11);
        if (problem == 2)
            d.click(Control::grade_button);
        d.click_radio_item(Control::answer_list, Answer_item_of(fault) - 1);
        d.click(Control::grade_button);
        if (problem == 10)
            Test_access::seconds_on_task(t) = seconds;
        d.click(Control::next_supply_button);
    }
    EXPECT_EQ(d.page_shown(), Page::Certificate);
    played.score = t.scorecard().total();
    played.record_code_shown = d.text(Control::Label_record_code);
    velmora::testing::Name_box(d)->setText(name);
    d.click(Control::OK_to_print_certificate);
    velmora::testing::Close_messages();
    EXPECT_EQ(d.page_shown(), Page::Menu);
    return played;
}

} // namespace

TEST(My_results, a_played_exercise_is_in_the_table_and_opens_supply_by_supply)
{
    Recorded_screens s;
    s.d.continue_from_splash();
    const Played played = Play_bridge_exercise(s.d, QStringLiteral("Ada Lovelace"), 754);
    s.open_my_results();

    // The name last given on a certificate is the student shown.
    EXPECT_EQ(s.page().name_box()->currentText(), QStringLiteral("Ada Lovelace"));
    const QStandardItemModel* table = s.page().attempts_model();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Bridge, voltmeter"));
    EXPECT_EQ(Cell(table, 0, 2), QString::number(played.score));
    EXPECT_LT(played.score, 130); // the wrong try cost points
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("12:34"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("completed"));
    EXPECT_TRUE(Cell(table, 0, 0).startsWith(
        QLocale::system().toString(QDate::currentDate(), ui::Short_date_format(QLocale::system()))))
        << Cell(table, 0, 0).toStdString();
    Expect_chart_matches_table(s.page());

    // The certificate showed the code the record knows the attempt by.
    const auto attempts = record::Record_queries(s.record->database()).attempts_of_student(QStringLiteral("Ada Lovelace"));
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(played.record_code_shown, "Record code: " + record::Record_code(attempts[0].id).toStdString());

    // The wrong try on the second supply is a fault missed at the first try.
    ASSERT_EQ(s.page().faults_model()->rowCount(), 1);
    EXPECT_EQ(Cell(s.page().faults_model(), 0, 2), QStringLiteral("0"));
    EXPECT_EQ(Cell(s.page().faults_model(), 0, 3), QStringLiteral("1"));

    // Enter on the attempt opens its ten supplies.
    s.page().attempts_table()->setFocus();
    Press(s.d, Qt::Key_Return);
    ASSERT_TRUE(s.page().attempt_open());
    const QStandardItemModel* supplies = s.page().supplies_model();
    ASSERT_EQ(supplies->rowCount(), 10);
    EXPECT_EQ(Cell(supplies, 0, 1), QString::fromStdString(Fault_in_plain_words(played.first_fault)));
    EXPECT_EQ(Cell(supplies, 0, 2), QStringLiteral("found at the first try"));
    EXPECT_EQ(Cell(supplies, 1, 2), QStringLiteral("found after one wrong try"));
    EXPECT_EQ(Cell(supplies, 0, 4), QStringLiteral("1"));
    const QString first = s.page().supply_text()->toPlainText();
    EXPECT_TRUE(first.contains(QStringLiteral("Parts chosen, in order: ")
        + QString::fromStdString(Answer_item_name(Answer_item_of(played.first_fault)))))
        << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("(tell-tale)"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QString::fromStdString(Fault_explanation("bridge", played.first_fault))));
    // The second supply's parts in the order they were chosen.
    s.page().supplies_table()->setCurrentIndex(supplies->index(1, 0));
    const QString second = s.page().supply_text()->toPlainText();
    EXPECT_TRUE(second.contains(QStringLiteral("Points probed, in order: none"))) << second.toStdString();
    EXPECT_EQ(second.count(QStringLiteral("→")), 1) << second.toStdString();

    // Escape closes the attempt, and then leaves for the menu.
    Press(s.d, Qt::Key_Escape);
    EXPECT_FALSE(s.page().attempt_open());
    EXPECT_EQ(s.d.page_shown(), Page::My_results);
    Press(s.d, Qt::Key_Escape);
    EXPECT_EQ(s.d.page_shown(), Page::Menu);
}

TEST(My_results, the_charts_points_are_the_tables_rows_of_each_exercise)
{
    Recorded_screens s;
    const struct {
        const char* exercise;
        const char* supply;
        bool voltmeter;
        int supplies;
        std::uint32_t seconds;
    } attempts[] = { { "Bridge_Trouble_with_Voltmeter", "bridge", true, 3, 600 },
        { "Halfwave_Trouble_with_Scope", "halfwave", false, 10, 1500 },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 7, 1234 },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 10, 3725 },
        { "Halfwave_Trouble_with_Scope", "halfwave", false, 2, 95 } };
    std::map<QString, int> expected_points;
    for (const auto& a : attempts) {
        const std::string id = s.record->new_attempt_id();
        s.record->attempt_began({ id, a.exercise, a.supply, a.voltmeter, false });
        for (int p = 1; p <= a.supplies; ++p)
            s.record->supply_graded({ id, p, a.supply, 1, 1, { 1 }, 0, true, 13, {}, 0 });
        s.record->attempt_ended({ id, Attempt_ending::Completed, a.seconds });
        s.record->student_named({ id, "Grace" });
    }
    // Another student's attempts are not hers.
    velmora::testing::Record_attempt(*s.record, 4, "Alan");
    s.d.continue_from_splash();
    s.open_my_results();
    // The name last given first.
    EXPECT_EQ(s.page().name_box()->currentText(), QStringLiteral("Alan"));
    // Her name typed over his, key by key.
    QLineEdit* typed = s.page().name_box()->lineEdit();
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("Grace"));
    EXPECT_EQ(typed->text(), QStringLiteral("Grace"));
    ASSERT_EQ(s.page().attempts_model()->rowCount(), 5);
    // The newest first.
    EXPECT_EQ(Cell(s.page().attempts_model(), 0, 2), QStringLiteral("26"));
    EXPECT_EQ(Cell(s.page().attempts_model(), 1, 3), QStringLiteral("1:02:05"));
    ASSERT_EQ(s.page().exercise_box()->count(), 2);
    for (int i = 0; i < s.page().exercise_box()->count(); ++i) {
        s.page().exercise_box()->setCurrentIndex(i);
        Expect_chart_matches_table(s.page());
    }
    // The other student again.
    s.page().name_box()->setCurrentText(QStringLiteral("Alan"));
    ASSERT_EQ(s.page().attempts_model()->rowCount(), 1);
    Expect_chart_matches_table(s.page());
}

// More faults than the table shows give it a scroll bar; every column stays in
// sight beside it, the last one whole.
TEST(My_results, every_column_of_a_scrolling_table_is_in_sight)
{
    Recorded_screens s;
    const std::string id = s.record->new_attempt_id();
    s.record->attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
    for (int fault = 1; fault <= 10; ++fault) {
        // Each fault found after one wrong try: a row of its own.
        Graded_supply g { id, fault, "bridge", fault, Answer_item_of(fault), {}, 1, true, 10, {}, 0 };
        g.parts_chosen = { Answer_item_of(fault) % 11 + 1, Answer_item_of(fault) };
        s.record->supply_graded(g);
    }
    s.record->attempt_ended({ id, Attempt_ending::Completed, 1200 });
    s.record->student_named({ id, "Ada Lovelace" });
    s.d.continue_from_splash();
    s.open_my_results();
    QTableView* table = s.page().faults_table();
    ASSERT_EQ(s.page().faults_model()->rowCount(), 10);
    ASSERT_TRUE(table->verticalScrollBar()->isVisible());
    const int columns = s.page().faults_model()->columnCount();
    const QRect last = table->visualRect(s.page().faults_model()->index(0, columns - 1));
    EXPECT_EQ(table->horizontalHeader()->length(), table->viewport()->width())
        << "the last column ends where the scroll bar begins";
    EXPECT_LT(last.right(), table->viewport()->width());
    // The wrong tries are drawn where the student looks: dark text in the
    // last cell of the first row.
    const QImage shown = table->viewport()->grab(last).toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100;
    EXPECT_GT(dark, 4) << "the number of wrong tries is drawn";
}

TEST(My_results, the_keyboard_reaches_every_control_in_order_and_each_has_a_name)
{
    Recorded_screens s;
    velmora::testing::Record_attempt(*s.record, 10, "Ada");
    s.d.continue_from_splash();
    s.open_my_results();
    QWidget* focused = s.d.app().window().focusWidget();
    ASSERT_EQ(focused, s.page().attempts_table());
    // Round the page by Tab: every control once, and back to the start.
    const std::vector<QWidget*> order = { s.page().attempts_table(), s.page().faults_table(),
        s.find("open_attempt_button"), s.find("print_certificate_again_button"), s.find("back_to_menu_button"),
        s.page().name_box(), s.page().exercise_box(), s.page().attempts_table() };
    for (std::size_t i = 1; i < order.size(); ++i) {
        Press(s.d, Qt::Key_Tab);
        QWidget* now = s.d.app().window().focusWidget();
        // An editable box's line takes the keys for its box.
        if (now && now->parentWidget() == s.page().name_box())
            now = s.page().name_box();
        EXPECT_EQ(now, order[i]) << "step " << i << ": " << (now ? now->objectName().toStdString() : "nothing");
        ASSERT_NE(order[i], nullptr);
        EXPECT_FALSE(order[i]->accessibleName().isEmpty()) << order[i]->objectName().toStdString();
    }
    // Opened, the attempt keeps the keys to itself.
    Press(s.d, Qt::Key_Return);
    ASSERT_TRUE(s.page().attempt_open());
    for (int i = 0; i < 6; ++i) {
        Press(s.d, Qt::Key_Tab);
        QWidget* now = s.d.app().window().focusWidget();
        EXPECT_TRUE(s.find("attempt_panel")->isAncestorOf(now)) << (now ? now->objectName().toStdString() : "nothing");
    }
    // Closed, the keys are back on the attempts; four Tabs on is the way back.
    Press(s.d, Qt::Key_Escape);
    ASSERT_EQ(s.d.app().window().focusWidget(), s.page().attempts_table());
    for (int i = 0; i < 4; ++i)
        Press(s.d, Qt::Key_Tab);
    Press(s.d, Qt::Key_Space);
    EXPECT_EQ(s.d.page_shown(), Page::Menu);
}

TEST(My_results, a_completed_attempt_prints_its_certificate_again_with_its_own_date_and_code)
{
    Recorded_screens s;
    const std::string id = velmora::testing::Record_attempt(*s.record, 10, "Ada Lovelace");
    // Completed on an earlier day.
    const QDateTime then(QDate(2026, 3, 9), QTime(14, 25, 7));
    s.file.look([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE attempts SET started_at = ?, ended_at = ?"));
        q.addBindValue(then.addSecs(-900).toUTC().toMSecsSinceEpoch());
        q.addBindValue(then.toUTC().toMSecsSinceEpoch());
        EXPECT_TRUE(q.exec());
    });
    s.d.continue_from_splash();
    s.open_my_results();
    const QStringList before = velmora::testing::Saved_certificates();
    auto* print = qobject_cast<QPushButton*>(s.find("print_certificate_again_button"));
    ASSERT_TRUE(print->isEnabled());
    s.d.click(print);
    ASSERT_NE(velmora::testing::Message("Certificate_saved_message"), nullptr);
    velmora::testing::Close_messages();
    QStringList saved = velmora::testing::Saved_certificates();
    for (const QString& old : before)
        saved.removeAll(old);
    ASSERT_EQ(saved.size(), 1);
    const auto page = velmora::testing::Read_pdf_page(velmora::testing::Documents() + u'/' + saved.front());
    const Session::Completion_stamp stamp = ui::Completion_stamp_of(then);
    for (const std::string& line : { Completed_on_line(stamp.date_text), Completed_at_line(stamp.time_text),
             Score_line(30), Time_on_task_line(77),
             Record_code_line(record::Record_code(QUuid::fromString(QString::fromStdString(id))).toStdString()) })
        EXPECT_FALSE(velmora::testing::Find_line(page, QString::fromStdString(line)).isEmpty()) << line;
    EXPECT_FALSE(velmora::testing::Find_line(page, QStringLiteral("Ada Lovelace")).isEmpty());
    // The page of the live certificate is untouched.
    EXPECT_FALSE(s.d.find(Control::OK_to_print_certificate)->isHidden());
    EXPECT_EQ(s.d.page_shown(), Page::My_results);

    // A quit attempt has no certificate to print.
    velmora::testing::Record_attempt(*s.record, 3, "Ada Lovelace", Attempt_ending::Quit);
    s.d.click(s.find("back_to_menu_button"));
    s.open_my_results();
    ASSERT_EQ(s.page().attempts_model()->rowCount(), 2);
    EXPECT_EQ(Cell(s.page().attempts_model(), 0, 4), QStringLiteral("quit"));
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(s.page().print_again(0));
}

TEST(My_results, the_record_status_is_on_the_menu_and_the_page)
{
    Recorded_screens s;
    s.d.continue_from_splash();
    auto* menu_status = qobject_cast<QLabel*>(s.d.find(s.d.app().menu(), QStringLiteral("record_status_label")));
    ASSERT_NE(menu_status, nullptr);
    EXPECT_FALSE(menu_status->isVisible());
    s.d.app().show_record_status(3);
    EXPECT_TRUE(menu_status->isVisible());
    EXPECT_EQ(menu_status->text(), QStringLiteral("3 results waiting to be sent to the class server"));
    s.open_my_results();
    EXPECT_EQ(qobject_cast<QLabel*>(s.find("record_status"))->text(), menu_status->text());
    EXPECT_TRUE(s.find("record_status")->isVisible());
    s.d.app().show_record_status(0);
    EXPECT_FALSE(s.find("record_status")->isVisible());

    // A record of a newer program is read, never written: the student is told.
    velmora::testing::Record_file newer;
    velmora::testing::Make_record_of_a_newer_program(newer, 99);
    auto read_only = newer.open();
    ASSERT_FALSE(read_only->is_writable());
    s.d.app().use_record(read_only.get(), 0);
    EXPECT_TRUE(qobject_cast<QLabel*>(s.find("record_status"))->text().contains(QStringLiteral("newer version")));
    s.d.app().use_record(nullptr, 0);
}

TEST(My_results, the_page_speaks_german)
{
    Recorded_screens s(QLocale(QLocale::German, QLocale::Germany));
    const std::string id = velmora::testing::Record_attempt(*s.record, 2, "Ada");
    s.d.continue_from_splash();
    EXPECT_EQ(s.d.find(s.d.app().menu(), QStringLiteral("my_results_button"))->accessibleName(),
        QStringLiteral("Meine Ergebnisse"));
    s.open_my_results();
    EXPECT_EQ(qobject_cast<QLabel*>(s.find("My_results_heading"))->text(), QStringLiteral("Meine Ergebnisse"));
    EXPECT_EQ(qobject_cast<QPushButton*>(s.find("back_to_menu_button"))->text(), QStringLiteral("&Zurück zum Menü"));
    EXPECT_EQ(s.page().attempts_model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Punkte"));
    EXPECT_EQ(Cell(s.page().attempts_model(), 0, 1), QStringLiteral("Brücke, Voltmeter"));
    EXPECT_EQ(Cell(s.page().attempts_model(), 0, 4), QStringLiteral("abgeschlossen"));
    EXPECT_EQ(qobject_cast<QLabel*>(s.find("faults_missed_label"))->text(),
        QStringLiteral("Fehler, die ich am häufigsten übersehen habe"));
    s.d.app().show_record_status(1);
    EXPECT_EQ(qobject_cast<QLabel*>(s.find("record_status"))->text(),
        QStringLiteral("1 Ergebnis wartet darauf, an den Klassenserver gesendet zu werden"));
    s.page().open_attempt(0);
    EXPECT_TRUE(s.page().supply_text()->toPlainText().startsWith(QStringLiteral("Netzteil 1:")))
        << s.page().supply_text()->toPlainText().toStdString();
}

// The charts come from a module loaded when first needed: one that cannot be
// loaded gives the system's reason, which the page shows in the chart's place.
TEST(Charts_module, one_that_cannot_be_loaded_gives_its_reason)
{
    QString why;
    EXPECT_EQ(ui::Load_chart_kit("libvelmora_no_such_module.so", &why), nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("libvelmora_no_such_module.so"))) << why.toStdString();
    // A library that is not the charts' module.
    EXPECT_EQ(ui::Load_chart_kit("libm.so.6", &why), nullptr);
    EXPECT_TRUE(why.contains(QLatin1String(ui::Chart_kit_entry))) << why.toStdString();
    why.clear();
    EXPECT_NE(ui::Charts(&why), nullptr) << why.toStdString();
}
