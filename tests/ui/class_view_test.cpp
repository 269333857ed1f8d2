// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class view as it is seen: its tables exported as CSV and
// read back against the tables on screen, its chart against its table, a
// record code typed and found.
#include "record/class_record.h"
#include "support/class_data.h"
#include "ui/class_view.h"
#include "ui/table_export.h"

#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QTextDocument>
#include <QBarCategoryAxis>
#include <QColor>
#include <QXmlStreamReader>
#include <QFile>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::testing {
namespace {

// The chart the view draws (through the charts' module); the test stops
// when there is none.
QChart& Chart_of(const ui::Class_view_page& page)
{
    // qobject_cast gives null when the chart view is some other widget, such as a label standing
    // in for the chart; its "text" property goes into the thrown message so the failure says what
    // was shown instead.
    auto* view = qobject_cast<QChartView*>(&page.chart_view());
    if (!view)
        throw std::runtime_error("no chart: " + page.chart_view().property("text").toString().toStdString());
    return *view->chart();
}

using ui::Class_view_page;

// RFC 4180 read back: fields split on commas outside quotes, records on CRLF.
QList<QStringList> Parse_csv(const QByteArray& bytes)
{
    // The three bytes of the UTF-8 byte-order mark are expected first and are dropped before the
    // rest is decoded.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    const QString text = QString::fromUtf8(bytes.mid(3));
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // A small state machine: while `quoted` is true, commas, CR and LF are field text and a
    // doubled quote is one quote, so the cell "He said ""no""" reads back as He said "no".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // One character of lookahead: a quote followed by a quote is an escaped quote, and i
            // skips the second one.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            // A lone LF outside quotes is reported but kept as field text, so parsing goes on to
            // the end.
            EXPECT_NE(c, u'\n') << "a bare line feed outside quotes";
            field += c;
        }
    }
    // Anything left in field or record means the last record had no CRLF; that leftover is never
    // appended to records.
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the last record has no CRLF";
    return records;
}

TEST(Csv_document, quotes_hostile_cells_and_keeps_numbers_plain)
{
    // Texts and numbers are mixed: text cells starting with =, +, - or @ meet the formula guard,
    // while the numbers -3 and 0.1 must stay bare.
    const QList<ui::Csv_row> rows {
        { QStringLiteral("Name"), QStringLiteral("Score") },
        { QStringLiteral("Robert'); DROP TABLE attempts;--"), 42 },
        { QStringLiteral("He said \"no\""), 7.5 },
        { QStringLiteral("Müller, Jürgen"), -3 },
        { QStringLiteral("two\nlines"), 1234567 },
        { QStringLiteral("=HYPERLINK(\"http://x\")"), 0.1 },
        { QStringLiteral("+49 30"), QStringLiteral("-5") },
        { QStringLiteral("@sum"), QStringLiteral(" padded ") },
        { QString(), QStringLiteral("Zoë Şahin Weiß") },
    };
    const QByteArray csv = ui::Csv_document(rows);
    // Fields holding a comma, quote or line feed are quoted with inner quotes doubled; texts
    // starting with =, +, - or @ get a leading apostrophe; " padded " comes out quoted; the empty
    // name leaves the line starting with a comma. The literal is split after \x9E so the hex
    // escape does not swallow the "a" of "ahin".
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Name,Score\r\n"
                                "Robert'); DROP TABLE attempts;--,42\r\n"
                                "\"He said \"\"no\"\"\",7.5\r\n"
                                "\"M\xC3\xBCller, J\xC3\xBCrgen\",-3\r\n"
                                "\"two\nlines\",1234567\r\n"
                                "\"'=HYPERLINK(\"\"http://x\"\")\",0.1\r\n"
                                "'+49 30,'-5\r\n"
                                "'@sum,\" padded \"\r\n"
                                ",Zo\xC3\xAB \xC5\x9E" "ahin Wei\xC3\x9F\r\n";
    EXPECT_EQ(csv, expected);
    // Read back, every text is as it was, save the apostrophe before a formula.
    const QList<QStringList> back = Parse_csv(csv);
    // The line feed in "two\nlines" is inside quotes, so the records still number one per row.
    ASSERT_EQ(back.size(), rows.size());
    EXPECT_EQ(back[4][0], QStringLiteral("two\nlines"));
    EXPECT_EQ(back[3][0], QStringLiteral("Müller, Jürgen"));
    EXPECT_EQ(back[5][0], QStringLiteral("'=HYPERLINK(\"http://x\")"));
}

// A class of twelve in a record of its own, its view in German.
class Class_view_screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale is German for the whole test, so numbers shown on screen use decimal
        // commas, and the QLocale built later in expect_export_matches_screen is German too.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        path_ = dir_.filePath(QStringLiteral("results.sqlite"));
        // The record file lives in this test's own temporary directory, so tests never share data.
        ASSERT_TRUE(test::Fill_local_record(path_, { 12, 6, 2 }));
        page_ = std::make_unique<Class_view_page>(record::Open_local_class_record(path_));
        page_->resize(640, 480);
        // Shown and events processed so the view is laid out and its tables filled before a test
        // reads them.
        page_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The page goes before the default locale is reset to C, so later tests do not inherit
        // German.
        page_.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Every cell of the table on screen against the CSV read back: texts as
    // shown, numbers as the shown number in plain form.
    void expect_export_matches_screen(Class_view_page::Tab tab)
    {
        // Each failure is tagged with the tab's number.
        SCOPED_TRACE(int(tab));
        const QTableView& view = page_->table(tab);
        const QAbstractItemModel& shown = *view.model();
        // The model behind the view is exported and parsed back, so the CSV holds one header
        // record plus one per model row.
        const QList<QStringList> csv = Parse_csv(ui::Csv_document(ui::Rows_of(shown)));
        ASSERT_EQ(csv.size(), shown.rowCount() + 1);
        ASSERT_GT(shown.rowCount(), 0);
        const QLocale german;
        for (int c = 0; c < shown.columnCount(); ++c)
            EXPECT_EQ(csv[0][c], shown.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < shown.rowCount(); ++r) {
            ASSERT_EQ(csv[r + 1].size(), shown.columnCount());
            for (int c = 0; c < shown.columnCount(); ++c) {
                const QString on_screen = shown.data(shown.index(r, c)).toString();
                const QString exported = csv[r + 1][c];
                bool shown_is_number = false;
                // Screen text is read as a German number: "7,5" gives 7.5, and the exported cell
                // must then read as 7.5 through C parsing and hold no comma. Texts that are not
                // numbers must match exactly.
                const double number = german.toDouble(on_screen, &shown_is_number);
                if (shown_is_number) {
                    bool plain = false;
                    EXPECT_DOUBLE_EQ(exported.toDouble(&plain), number) << on_screen.toStdString();
                    EXPECT_TRUE(plain) << exported.toStdString();
                    EXPECT_FALSE(exported.contains(u',')) << exported.toStdString();
                } else {
                    EXPECT_EQ(exported, on_screen);
                }
            }
        }
    }

    // The temporary directory lasts as long as the fixture and takes the record file with it.
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<Class_view_page> page_;
};

TEST_F(Class_view_screen, every_table_exports_the_rows_and_columns_on_screen)
{
    // One row per student, in the order the teacher sorted them.
    EXPECT_EQ(page_->model(Class_view_page::Students).rowCount(), 12);
    // sortByColumn reorders the model itself, so the export made from the model further down sees
    // the sorted order.
    page_->table(Class_view_page::Students).sortByColumn(3, Qt::DescendingOrder);
    for (auto tab : { Class_view_page::Students, Class_view_page::Scores, Class_view_page::Faults,
             Class_view_page::Diagnosis, Class_view_page::Confusion }) {
        page_->show_tab(tab);
        QCoreApplication::processEvents();
        expect_export_matches_screen(tab);
    }
    // The probe-path table is checked after a student's path has been opened in it.
    page_->open_probe_path(test::Class_student(4), 0, 3);
    expect_export_matches_screen(Class_view_page::Probe_path);
    // The sorted order is what went out.
    const QList<QStringList> students
        = Parse_csv(ui::Csv_document(ui::Rows_of(page_->model(Class_view_page::Students))));
    // Starts at 2 because record 0 is the header; each row's column 3 must be no larger than the
    // row above.
    for (int r = 2; r < students.size(); ++r)
        EXPECT_GE(students[r - 1][3].toDouble(), students[r][3].toDouble());
}

TEST_F(Class_view_screen, the_charts_boxes_are_the_numbers_of_its_table)
{
    page_->show_tab(Class_view_page::Scores);
    QCoreApplication::processEvents();
    const QStandardItemModel& table = page_->model(Class_view_page::Scores);
    // Chart_of throws when the chart view holds no chart, ending the test there.
    ASSERT_EQ(Chart_of(*page_).series().size(), 1);
    auto* boxes = qobject_cast<QBoxPlotSeries*>(Chart_of(*page_).series().front());
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->count(), table.rowCount());
    ASSERT_EQ(table.rowCount(), 6);
    // Under each box its exercise on two lines, the supply above the
    // instrument: the axis draws its labels as rich text.
    auto* under = qobject_cast<QBarCategoryAxis*>(Chart_of(*page_).axes(Qt::Horizontal).value(0));
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(under->count(), table.rowCount());
    int completed = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        QTextDocument label;
        label.setHtml(under->categories()[r]);
        EXPECT_EQ(label.toPlainText().toStdString(),
            table.item(r, 0)->text().replace(QStringLiteral(", "), QStringLiteral("\n")).toStdString());
        const QBoxSet* box = boxes->boxSets()[r];
        EXPECT_EQ(box->label(), table.item(r, 0)->text());
        // The box's five values, low extreme to high extreme, match the export values of columns 2
        // to 6 within 0.05, leaving room for rounding.
        const double five[] = { box->at(QBoxSet::LowerExtreme), box->at(QBoxSet::LowerQuartile),
            box->at(QBoxSet::Median), box->at(QBoxSet::UpperQuartile), box->at(QBoxSet::UpperExtreme) };
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(five[k], table.item(r, 2 + k)->data(ui::Export_role).toDouble(), 0.05) << r << " " << k;
        EXPECT_LE(five[0], five[2]);
        EXPECT_LE(five[2], five[4]);
        // Column 1's export value is the row's count of completed attempts; the sum is compared
        // with the record's own count.
        completed += table.item(r, 1)->data(ui::Export_role).toInt();
    }
    // Every completed attempt of the class is in one box.
    EXPECT_EQ(completed, page_->model(Class_view_page::Students).rowCount() == 12 ? [&] {
        int n = 0;
        for (const auto& c : record::Open_local_class_record(path_)->completed_scores({}))
            n += c.attempts;
        return n;
    }() : -1);
    // Drawn: the chart's pixels are not blank where its boxes stand.
    const QImage drawn = page_->chart_view().grab().toImage();
    int coloured = 0;
    for (int y = 0; y < drawn.height(); y += 2)
        for (int x = 0; x < drawn.width(); x += 2)
            coloured += QColor(drawn.pixel(x, y)).saturation() > 100 ? 1 : 0;
    EXPECT_GT(coloured, 100);
}

TEST_F(Class_view_screen, the_chart_saves_as_a_png_of_its_pixels_and_an_svg_with_its_texts)
{
    page_->show_tab(Class_view_page::Scores);
    QCoreApplication::processEvents();
    QWidget& chart = page_->chart_view();
    const QString png = dir_.filePath(QStringLiteral("scores.png"));
    const QString svg = dir_.filePath(QStringLiteral("scores.svg"));
    ASSERT_TRUE(ui::Save_widget_png(chart, png));
    ASSERT_TRUE(ui::Save_widget_svg(chart, svg, Chart_of(*page_).title()));
    const QImage picture(png);
    // The PNG is expected at twice the widget's size in both width and height.
    EXPECT_EQ(picture.size(), chart.size() * 2);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader drawing(&file);
    QString text;
    bool root_is_svg = false;
    // The SVG is walked as XML: any start element named svg sets the flag, and all character data
    // is gathered one piece per line.
    while (!drawing.atEnd()) {
        drawing.readNext();
        if (drawing.isStartElement() && !root_is_svg && drawing.name() == QStringLiteral("svg"))
            root_is_svg = true;
        if (drawing.isCharacters())
            text += drawing.text().toString() + u'\n';
    }
    EXPECT_FALSE(drawing.hasError()) << drawing.errorString().toStdString();
    EXPECT_TRUE(root_is_svg);
    // The chart's title and its axes' titles stay text in the drawing.
    EXPECT_TRUE(text.contains(Chart_of(*page_).title())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Exercise")));
}

TEST_F(Class_view_screen, a_typed_record_code_finds_its_attempt_and_a_filter_narrows_the_tables)
{
    const auto attempts = record::Open_local_class_record(path_)->attempts_of_student(test::Class_student(5), {});
    ASSERT_FALSE(attempts.empty());
    // The code of the student's last attempt is typed without its dashes and in lower case, so the
    // field must accept it in that form.
    const QString code = record::Record_code(attempts.back().id);
    page_->show_tab(Class_view_page::Record_code);
    auto* edit = page_->findChild<QLineEdit*>(QStringLiteral("Class_code_edit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, QString(code).remove(u'-').toLower());
    QTest::keyClick(edit, Qt::Key_Return);
    const QStandardItemModel& found = page_->model(Class_view_page::Record_code);
    ASSERT_EQ(found.rowCount(), 1);
    EXPECT_EQ(found.item(0, 0)->text(), code);
    EXPECT_EQ(found.item(0, 1)->text(), test::Class_student(5));
    // Column 6's export value must be that attempt's score.
    EXPECT_EQ(found.item(0, 6)->data(ui::Export_role).toInt(), attempts.back().score);

    // A filter with only the exercise set.
    record::Results_filter one;
    one.exercise = test::Class_exercise(1);
    page_->set_filter(one);
    page_->show_tab(Class_view_page::Students);
    // The student table keeps the chosen exercise's best and last score only.
    EXPECT_EQ(page_->model(Class_view_page::Students).columnCount(), 4 + 2);
    page_->show_tab(Class_view_page::Scores);
    EXPECT_EQ(page_->model(Class_view_page::Scores).rowCount(), 1);
}

TEST_F(Class_view_screen, the_keyboard_reaches_every_control_and_each_table_has_a_name)
{
    QSet<QString> reached;
    QWidget* w = page_.get();
    // Follows the focus chain from the page until it comes round again, capped at 200 steps so the
    // loop ends even if it never does; only widgets that take Tab focus are recorded, by object
    // name.
    for (int i = 0; i < 200; ++i) {
        w = w->nextInFocusChain();
        if (w == page_.get())
            break;
        if (w->focusPolicy() & Qt::TabFocus)
            reached << w->objectName();
    }
    for (const char* name : { "Class_view_close", "Class_view_dated", "Class_view_exercise", "Class_view_tabs",
             "Class_students_table", "Class_export_csv" })
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
    // Every tab from 0 to Tab_count - 1 must have a table with an accessible name.
    for (int t = 0; t < Class_view_page::Tab_count; ++t)
        EXPECT_FALSE(page_->table(Class_view_page::Tab(t)).accessibleName().isEmpty()) << t;
    EXPECT_FALSE(page_->chart_view().accessibleName().isEmpty());
}

} // namespace
} // namespace velmora::testing
