// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_support.h"
#include "screen_driver.h"

#include "exercise/board_controls.h"
#include "exercise/certificate_texts.h"
#include "exercise/scoring_texts.h"
#include "record/results_setup.h"
#include "support/test_access.h"
#include "ui/about_dialog.h"
#include "ui/art_cache.h"
#include "ui/debrief_panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

// Passed to Screen_driver so the program runs with its German texts and German number formats.
const QLocale German(QLocale::German, QLocale::Germany);

// Reads the shown text of a label, button, plain-text memo or line edit. Any other widget, or a
// null pointer since qobject_cast of null gives null, yields an empty string, so a comparison
// fails instead of crashing.
QString Text_of(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

QString Text_of(Screen_driver& d, Control c)
{
    return Text_of(d.find(c));
}

// Looks up a widget by object name on the given screen. A missing widget is reported with its name
// and gives an empty string.
QString Text_of(Screen_driver& d, ui::Design_stage& screen, const char* name)
{
    QWidget* w = d.find(screen, QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? Text_of(w) : QString();
}

} // namespace

TEST(German_screens, splash_and_menu_speak_german)
{
    // Arguments are window size, seed and locale; the German locale switches the screens' texts to
    // German.
    Screen_driver d(QSize(640, 480), 12345, German);
    EXPECT_EQ(Text_of(d, d.app().splash(), "Agree_Button"), QStringLiteral("WEITER"));
    EXPECT_TRUE(Text_of(d, d.app().splash(), "Memo1").startsWith(QStringLiteral("THEMEN:")));

    d.continue_from_splash();
    ASSERT_TRUE(d.app().menu().isVisible());
    // Object names stay English; only the text the student sees is translated.
    EXPECT_EQ(Text_of(d, d.app().menu(), "Halfwave_Trouble_with_Voltmeter"), QStringLiteral("Einweg-Netzteil"));
    EXPECT_EQ(Text_of(d, d.app().menu(), "Bridge_Practice_with_Scope"), QStringLiteral("Brücken-Netzteil"));
    EXPECT_EQ(d.find(d.app().menu(), QStringLiteral("BitBtn1"))->toolTip(), QStringLiteral("Information"));
    EXPECT_EQ(d.find(d.app().menu(), QStringLiteral("Quit_Return_to_Windows"))->toolTip(),
        QStringLiteral("Programm beenden"));
    EXPECT_TRUE(Text_of(d, d.app().menu(), "Memo2").startsWith(QStringLiteral("AUFGABE WÄHLEN")));
}

TEST(German_screens, workbench_speaks_german_and_reads_with_a_decimal_comma)
{
    Screen_driver d(QSize(640, 480), 12345, German);
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    EXPECT_EQ(Text_of(d, Control::Heading_main_label), QStringLiteral("Fehlersuche: Brücken-Netzteil"));
    EXPECT_EQ(Text_of(d, Control::User_Score_top_line), QStringLiteral("Netzteil 1 von 10 --"));
    EXPECT_EQ(Text_of(d, Control::User_Score_line_four),
        QStringLiteral("Prüfen Sie die Schaltung und wählen Sie das zu ersetzende Bauteil."));
    EXPECT_EQ(Text_of(d, Control::grade_button), QStringLiteral("Auswahl bewerten"));
    EXPECT_EQ(Text_of(d, Control::quit_exercise_button), QStringLiteral("Übung beenden"));
    // The primary voltage is a whole number, so it shows no decimal separator.
    EXPECT_EQ(Text_of(d, Control::Component_spec_1), QStringLiteral("Trafo primär = 120 V AC"));
    EXPECT_EQ(
        d.find(Test_point_hotspot(18))->toolTip(), QStringLiteral("Klicken, um die Messspitze hierhin zu setzen."));
    EXPECT_EQ(d.find(Control::body_of_resistor)->toolTip(), QStringLiteral("Doppelklick zum Ohmmeter-Test von R1."));

    // The tab captions are collected in order and must all be German.
    auto* notebook = d.find_as<QTabWidget>(Control::notebook);
    QStringList tabs;
    for (int i = 0; i < notebook->count(); ++i)
        tabs << notebook->tabText(i);
    EXPECT_EQ(tabs,
        QStringList({ QStringLiteral("Schaltplan"), QStringLiteral("Info"), QStringLiteral("Bauteildaten"),
            QStringLiteral("Punktestand") }));
    // The logic turns the notebook by the page's caption, in the student's language too.
    EXPECT_EQ(notebook->tabText(notebook->currentIndex()), QStringLiteral("Bauteildaten"));

    // The top of the filter capacitor carries well over one volt: its reading has decimals.
    d.click(Test_point_hotspot(18));
    // Test point 18 reads well over one volt, so the voltmeter shows decimals. They must use a
    // comma and no point.
    const QString reading = Text_of(d, Control::Voltmeter_Display);
    EXPECT_TRUE(reading.contains(QLatin1Char(','))) << reading.toStdString();
    EXPECT_FALSE(reading.contains(QLatin1Char('.'))) << reading.toStdString();

    // A wrong answer is told in German, and the notebook still turns to the score page.
    d.click_radio_item(Control::answer_list, 0);
    // The expected message shows that answer item 0 is graded wrong with this seed. Grading still
    // turns the notebook to the score page.
    d.click(Control::grade_button);
    EXPECT_EQ(notebook->tabText(notebook->currentIndex()), QStringLiteral("Punktestand"));
    EXPECT_EQ(Text_of(d, Control::User_Score_line_four),
        QStringLiteral("Leider ist Ihre Auswahl falsch. Versuchen Sie es noch einmal."));
}

TEST(German_screens, certificate_speaks_german)
{
    Screen_driver d(QSize(640, 480), 12345, German);
    // The certificate is opened with a score of 97 and 3725 seconds on task. The seconds split as
    // 3600 + 120 + 5, which gives the 1 hour, 2 minutes and 5 seconds of the time line below.
    velmora::testing::Open_certificate(d, "Halfwave_Trouble_with_Scope", 97, 3725);
    EXPECT_EQ(Text_of(d, Control::Label_Instrument_and_PS_Type), QStringLiteral("Einweg-Netzteil mit Oszilloskop"));
    // The maximum of 130 points comes from the program's own numbers for this exercise, and is
    // worded in German.
    EXPECT_EQ(Text_of(d, Control::Label_Score_for_exercise),
        QStringLiteral("Ergebnis der Übung: 97 von höchstens 130 Punkten."));
    EXPECT_EQ(Text_of(d, Control::Label_time_on_task),
        QStringLiteral("Bearbeitungszeit: 1 Stunde, 2 Minuten und 5 Sekunden."));
    EXPECT_EQ(Text_of(d, Control::Quit_without_printing), QStringLiteral("Nicht drucken"));
    EXPECT_EQ(Text_of(d, Control::Memo_Please_type_your_name),
        QStringLiteral("Bitte tragen Sie oben Ihren Namen ein. Klicken Sie dann auf OK."));
    EXPECT_EQ(d.app().certificate().windowTitle(), QStringLiteral("Urkunde drucken"));
}

TEST(German_screens, english_returns_when_the_german_program_has_ended)
{
    {
        // The German driver lives only in this scope. Once it is destroyed, the English driver
        // that follows must show English texts again.
        Screen_driver german(QSize(640, 480), 12345, German);
    }
    Screen_driver d(QSize(640, 480), 12345, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Text_of(d, d.app().splash(), "Agree_Button"), QStringLiteral("CONTINUE"));
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    EXPECT_EQ(Text_of(d, Control::User_Score_top_line), QStringLiteral("Power supply 1 of 10 --"));
}

TEST(German_screens, words_in_the_artwork_follow_the_language)
{
    // The same title art is rendered at 394x34 under each language. The German bitmap is taken
    // while the German driver is still alive. The two images must differ, so the art carries
    // translated words.
    const QSize size(394, 34);
    QImage german;
    {
        Screen_driver d(QSize(640, 480), 12345, German);
        german = ui::Art_bitmap(QStringLiteral("title_voltmeter_troubleshooting"), size).toImage();
    }
    Screen_driver d(QSize(640, 480), 12345, QLocale(QLocale::English, QLocale::UnitedStates));
    const QImage english = ui::Art_bitmap(QStringLiteral("title_voltmeter_troubleshooting"), size).toImage();
    ASSERT_FALSE(german.isNull());
    ASSERT_FALSE(english.isNull());
    EXPECT_NE(german, english);
}

namespace {

// What the debrief panel shows after explaining: its heading, the lesson text, and each probe
// table row as cell texts.
struct Lesson_on_screen {
    QString title;
    QString text;
    std::vector<QStringList> rows;
};

// A troubleshooting supply with the given fault, probed at `points`, graded
// after three wrong answers and explained.
Lesson_on_screen Lesson_after_grading(Screen_driver& d, const char* exercise, int fault, std::vector<int> points)
{
    // The exercise is started, then the current problem's fault is overwritten with the chosen one
    // and set_up_supply rebuilds the board from it, so later probes read that fault.
    d.continue_from_splash();
    d.start(exercise);
    Test_access::faults(d.session())[static_cast<std::size_t>(Test_access::current_problem(d.session()))]
        = static_cast<std::int16_t>(fault);
    Test_access::set_up_supply(d.session());
    for (int point : points)
        d.click(Test_point_hotspot(point));
    for (int i = 0; i < 3; ++i) {
        // Item 1 is picked for fault 1 and item 0 for any other fault, and the same pick is graded
        // three times before Explain is clicked.
        d.click_radio_item(Control::answer_list, fault == 1 ? 1 : 0);
        d.click(Control::grade_button);
    }
    d.click(d.app().workbench().design_root()->findChild<QPushButton*>(QStringLiteral("Explain_button")));
    ui::Debrief_panel* panel = d.app().workbench().debrief();
    EXPECT_TRUE(panel->isVisible());
    Lesson_on_screen lesson;
    lesson.title = panel->findChild<QLabel*>(QStringLiteral("Debrief_fault"))->text();
    lesson.text = panel->findChild<QTextBrowser*>(QStringLiteral("Debrief_text"))->toPlainText();
    // Every row is copied with one entry per column, and cells without an item become empty
    // strings, so rows keep the table's width.
    const QTableWidget* table = panel->probe_table();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        lesson.rows.push_back(cells);
    }
    return lesson;
}

} // namespace

TEST(German_screens, the_lesson_speaks_german_with_decimal_commas)
{
    // An empty ohmmeter_opening marks a fault whose lesson needs no ohmmeter step.
    const struct {
        const char* exercise;
        int fault;
        const char* title;
        const char* tell_tale_opening;
        const char* ohmmeter_opening; // empty where the voltages are enough
    } cases[] = {
        { "Bridge_Trouble_with_Voltmeter", 3, "Trafo: Primärwicklung unterbrochen",
            "Der entscheidende Hinweis: ", "Doppelklicken Sie auf die Primärwicklung" },
        { "Fullwave_Trouble_with_Scope", 5, "Kondensator C1 unterbrochen",
            "Achten Sie am Oszilloskop (DC-Kopplung) auf ", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise);
        Screen_driver d(QSize(640, 480), 12345, German);
        // Probing points 18, 8 and 20 gives three table rows in that order, named in German below.
        const Lesson_on_screen lesson = Lesson_after_grading(d, c.exercise, c.fault, { 18, 8, 20 });
        EXPECT_EQ(lesson.title, QString::fromUtf8(c.title));
        EXPECT_TRUE(lesson.text.contains(QString::fromUtf8(c.tell_tale_opening))) << lesson.text.toStdString();
        // The lesson asks for a double-click exactly when an ohmmeter opening is expected.
        EXPECT_EQ(lesson.text.contains(QStringLiteral("Doppelklicken Sie")), *c.ohmmeter_opening != '\0');
        if (*c.ohmmeter_opening) {
            EXPECT_TRUE(lesson.text.contains(QString::fromUtf8(c.ohmmeter_opening))) << lesson.text.toStdString();
        }
        // The point names where the tell-tale and the table name them.
        EXPECT_TRUE(lesson.text.contains(QString::fromUtf8("„")));
        ASSERT_EQ(lesson.rows.size(), 3u);
        EXPECT_EQ(lesson.rows[0][0], QStringLiteral("Oberes Ende von C1"));
        EXPECT_EQ(lesson.rows[1][0], QString::fromUtf8("Sekundäranschluss S1"));
        EXPECT_EQ(lesson.rows[2][0], QStringLiteral("Ausgang von U1"));

        // Nothing English is left, and every number has a decimal comma.
        QString everything = lesson.title + u'\n' + lesson.text;
        for (const QStringList& row : lesson.rows)
            everything += u'\n' + row.join(u'\t');
        // English words are searched case-insensitively across the title, the text and every table
        // row.
        for (const char* english : { " reads ", " at the ", "working supply", "tell-tale", "look for", " ohms",
                 "ripple", "pulses", "sine", " open", "Top of", "lead", "output" })
            EXPECT_FALSE(everything.contains(QLatin1String(english), Qt::CaseInsensitive))
                << english << " in " << everything.toStdString();
        // A digit, point, digit sequence would be an English decimal, so none may appear. At least
        // one digit, comma, digit sequence must appear.
        EXPECT_FALSE(everything.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << everything.toStdString();
        EXPECT_TRUE(everything.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << everything.toStdString();
    }
}

// German counts take the singular for one, the plural otherwise; English
// keeps its fixed plural ("1 hours").
TEST(German_screens, counts_take_the_german_singular_and_plural)
{
    // 3661 s is 1 h 1 min 1 s and takes every singular. 7322 s is 2 h 2 min 2 s and takes every
    // plural. 59 s gives zeros, which German also counts in the plural.
    const struct {
        std::uint32_t seconds_on_task;
        const char* time_line;
    } times[] = {
        { 3661, "Bearbeitungszeit: 1 Stunde, 1 Minute und 1 Sekunde." },
        { 7322, "Bearbeitungszeit: 2 Stunden, 2 Minuten und 2 Sekunden." },
        { 59, "Bearbeitungszeit: 0 Stunden, 0 Minuten und 59 Sekunden." },
    };
    const struct {
        int total;
        const char* score_line;
    } scores[] = {
        { 1, "Ihre Gesamtpunktzahl: 1 Punkt." },
        { 2, "Ihre Gesamtpunktzahl: 2 Punkte." },
        { 0, "Ihre Gesamtpunktzahl: 0 Punkte." },
    };
    {
        // The text functions are called while the German driver is alive, which is what makes them
        // answer in German.
        Screen_driver d(QSize(640, 480), 12345, German);
        for (const auto& t : times)
            EXPECT_EQ(Time_on_task_line(t.seconds_on_task), t.time_line);
        for (const auto& s : scores)
            EXPECT_EQ(Total_score_text(s.total), s.score_line);
    }
    Screen_driver d(QSize(640, 480), 12345, QLocale(QLocale::English, QLocale::UnitedStates));
    // English keeps its fixed plural even for 1, as shown by "1 hours".
    EXPECT_EQ(Time_on_task_line(3661), "Time on task was 1 hours, 1 minutes, and 1 seconds.");
    EXPECT_EQ(Total_score_text(1), "Your current total score is 1 points.");
}

TEST(German_screens, the_about_box_gives_copyright_and_licence_in_german)
{
    Screen_driver d(QSize(640, 480), 12345, German);
    // The About dialog is built without a parent while the German driver is alive, so its label
    // text is German.
    ui::About_dialog about(nullptr);
    const QString text = about.findChild<QLabel*>(QStringLiteral("About_text"))->text();
    for (const char* german : { "Copyright (C) 2026 Die Velmora-Entwickler",
             "unter den Bedingungen der GNU General Public License, Version 3 oder neuer (" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(german))) << german << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("developers"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("or later"))) << text.toStdString();
}

// The German words of the artwork (the side panel's lesson, the decimal
// comma of the meters drawn in the menu and the splash, the About picture), with the lettering of the
// board and the instruments left as it is printed on real ones.
TEST(German_screens, artwork_words_are_german_and_silkscreens_stay_english)
{
    // translated is true for art whose words are translated and false for the board and instrument
    // lettering, which stays as printed.
    const struct {
        const char* art;
        QSize size;
        bool translated;
    } pictures[] = {
        { "menu_wide_panel", QSize(214, 480), true },
        { "menu_ohmmeter_part", QSize(300, 200), true },
        { "about_picture", QSize(410, 137), true },
        { "splash_bench", QSize(400, 300), true }, // its meter reads 12,6
        { "main_pc_board", QSize(400, 300), false },
        { "Voltmeter_logo", QSize(300, 60), false },
    };
    std::vector<QImage> german;
    {
        Screen_driver d(QSize(640, 480), 12345, German);
        // A value printed in the artwork goes through the Artwork translation context, so its
        // decimal point becomes a comma in German.
        EXPECT_EQ(QCoreApplication::translate("Artwork", "4.70 kΩ"), QString::fromUtf8("4,70 kΩ"));
        for (const auto& p : pictures)
            german.push_back(ui::Art_bitmap(QString::fromLatin1(p.art), p.size).toImage());
    }
    Screen_driver d(QSize(640, 480), 12345, QLocale(QLocale::English, QLocale::UnitedStates));
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        SCOPED_TRACE(pictures[i].art);
        const QImage english = ui::Art_bitmap(QString::fromLatin1(pictures[i].art), pictures[i].size).toImage();
        ASSERT_FALSE(english.isNull());
        // The German and English bitmaps must differ exactly when the picture is marked
        // translated.
        EXPECT_EQ(german[i] != english, pictures[i].translated);
    }
}

// A translation that drops an argument, or brings one the source does not
// have, shows the student a wrong or a missing number; one left unfinished
// shows English.
TEST(German_screens, every_translation_is_finished_and_keeps_the_arguments_of_its_source)
{
    // VELMORA_GERMAN_TS is a path macro given at build time for the German translation source
    // file.
    QFile file(QStringLiteral(VELMORA_GERMAN_TS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << VELMORA_GERMAN_TS;
    QXmlStreamReader xml(&file);
    // Only placeholders %1 to %9 are compared here; %n is checked separately below.
    const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    // The placeholders are returned unique and sorted, so a translation may reorder or repeat them
    // and still match its source.
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.removeDuplicates();
        found.sort();
        return found;
    };
    // context and source hold the latest name and source elements; each translation element is
    // checked against the ones read before it.
    QString context, source;
    int lesson_messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(": ") + source;
            // A type attribute on a translation marks it as not finished, which would leave
            // English on the screen.
            EXPECT_FALSE(xml.attributes().hasAttribute(QStringLiteral("type")))
                << where.toStdString() << " is "
                << xml.attributes().value(QStringLiteral("type")).toString().toStdString();
            // A count's text has one form for each German number: singular and plural.
            QStringList forms;
            // Reads up to the closing translation tag, collecting plain text and each numerusform.
            // The atEnd check stops the loop if the file ends early.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    forms << xml.text().toString();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                if (xml.atEnd())
                    break;
            }
            // For a %n source, whitespace-only text between the numerusform elements is dropped,
            // leaving exactly the two German forms, singular and plural. Any other translation is
            // joined back into one string.
            if (source.contains(QLatin1String("%n"))) {
                forms.removeIf([](const QString& f) { return f.trimmed().isEmpty(); });
                EXPECT_EQ(forms.size(), 2) << where.toStdString();
            } else {
                forms = QStringList { forms.join(QString()) };
            }
            // Each form must be non-empty, use the same placeholders as its source, and contain %n
            // exactly when the source does.
            for (const QString& translation : forms) {
                EXPECT_FALSE(translation.isEmpty()) << where.toStdString();
                EXPECT_EQ(placeholders(translation), placeholders(source))
                    << where.toStdString() << " -> " << translation.toStdString();
                EXPECT_EQ(translation.contains(QLatin1String("%n")), source.contains(QLatin1String("%n")))
                    << where.toStdString() << " -> " << translation.toStdString();
            }
            // The comparison adds 1 for each translation in the Lesson context.
            lesson_messages += context == QLatin1String("Lesson");
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Requires at least one Lesson message, so the lesson texts are present in the file at all.
    EXPECT_GT(lesson_messages, 0); // the lesson's texts are in the file at all
}

TEST(German_screens, results_waiting_for_the_class_server_are_counted_in_german)
{
    // The German driver must be alive for the text function to answer in German. Both the singular
    // and the plural form of the count are checked.
    Screen_driver d(QSize(640, 480), 1, German);
    EXPECT_EQ(record::Waiting_results_text(1),
        QStringLiteral("1 Ergebnis wartet darauf, an den Klassenserver gesendet zu werden"));
    EXPECT_EQ(record::Waiting_results_text(3),
        QStringLiteral("3 Ergebnisse warten darauf, an den Klassenserver gesendet zu werden"));
}
