// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_support.h"
#include "screen_driver.h"
#include "support/test_access.h"

#include "ui/certificate_screen.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;
using namespace velmora::testing;


// 3725 seconds is traced through the time label as 3600 + 120 + 5, giving 1 hours, 2 minutes and 5
// seconds. The score of 0 shows that a zero total is still printed with the maximum of 130.
TEST(Certificate_screen, shows_the_exercise_score_and_time_over_the_finished_workbench)
{
    Screen_driver d;
    Open_certificate(d, "Fullwave_Trouble_with_Scope", 0, 3725);
    const auto text = [&](Control c) { return d.text(c); };
    EXPECT_EQ(text(Control::Label_Instrument_and_PS_Type), "Full-wave power supply with an Oscilloscope");
    EXPECT_EQ(text(Control::Label_Score_for_exercise), "Score for the exercise is 0 points of 130 maximum.");
    EXPECT_EQ(text(Control::Label_time_on_task), "Time on task was 1 hours, 2 minutes, and 5 seconds.");
    // rfind with start 0 is a prefix test, because the date and the time of day themselves change
    // from run to run.
    EXPECT_EQ(text(Control::Label_Date).rfind("Exercise was completed on ", 0), 0u);
    EXPECT_EQ(text(Control::Label_Time_of_day_completed).rfind("Exercise was completed at ", 0), 0u);
    EXPECT_FALSE(d.app().workbench().isVisible()) << "a picture of it lies behind the certificate";
    // The certificate sits at its own place on the page, at the workbench's scale.
    EXPECT_EQ(d.app().certificate().form().geometry(), QRect(167, 12, 408, 408));
    EXPECT_EQ(d.app().window().windowTitle(), QStringLiteral("Certificate Printing"));
}

// With the name box empty, each OK press only changes the prompt's colour. Three presses give
// blue, then red, then blue again, and no file is saved.
TEST(Certificate_screen, ok_without_a_name_only_turns_the_prompt_blue_red_blue)
{
    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 99, 59);
    const QStringList before = Saved_certificates();
    QWidget* prompt = d.find(Control::Memo_Please_type_your_name);
    // The red of text is a dark red, readable on silver and paper.
    for (const QColor expected : {QColor(0, 0, 255), QColor(160, 0, 0), QColor(0, 0, 255)}) {
        d.click(Control::OK_to_print_certificate);
        EXPECT_EQ(prompt->palette().color(QPalette::WindowText), expected);
    }
    EXPECT_TRUE(d.app().certificate().isVisible());
    EXPECT_EQ(Saved_certificates(), before);
}

TEST(Certificate_screen, without_a_printer_the_certificate_is_saved_as_pdf_and_the_menu_returns)
{
    Screen_driver d;
    Open_certificate(d, "Halfwave_Trouble_with_Voltmeter", 117, 4000);
    const QStringList before = Saved_certificates();
    const QString name = QStringLiteral("Aurelia Montgomery-Fitzwilliam Ravensbyx"); // 40 characters
    ASSERT_EQ(name.size(), 40);
    // Three extra characters are typed past a 40-character name. The box must stop at 40 and keep
    // only the name.
    QTest::keyClicks(Name_box(d), name + QStringLiteral("XYZ"));
    EXPECT_EQ(Name_box(d)->text(), name);
    d.click(Control::OK_to_print_certificate);

    // Exactly one new certificate must appear. It is found as the name present after the click but
    // absent before.
    const QStringList after = Saved_certificates();
    ASSERT_EQ(after.size(), before.size() + 1);
    QString file;
    for (const QString& f : after)
        if (!before.contains(f))
            file = QDir(Documents()).filePath(f);
    QWidget* message = Message("Certificate_saved_message");
    ASSERT_NE(message, nullptr);
    // The message shows the path with the platform's native separators.
    EXPECT_TRUE(qobject_cast<QMessageBox*>(message)->text().contains(QDir::toNativeSeparators(file)));
    EXPECT_FALSE(d.app().certificate().isVisible());
    EXPECT_TRUE(d.app().menu().isVisible());

    QProcess pdftotext;
    // pdftotext with the argument "-" writes the text of the saved PDF to standard output, and
    // that output is read back below.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The text extractor folds runs of spaces; the box itself holds them exactly.
    EXPECT_EQ(Name_box(d)->text(), QStringLiteral("Awarded to:   ") + name);
    // The pattern uses \s+ because the extractor may fold the spaces that the box holds.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Awarded to:\\s+") + name))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Score for the exercise is 117 points of 130 maximum.")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Exercise was completed on ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Half-wave power supply with a Voltmeter")));
    // The buttons were hidden for the print and are not on paper.
    EXPECT_FALSE(printed.contains(QStringLiteral("Quit without printing")));

    // On paper the certificate has its design size whatever the screen: the
    // score and time lines, 20 design units apart, stand 20/96 inch (15
    // points) apart.
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ASSERT_TRUE(boxes.waitForFinished(30000));
    const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
    const auto top_of = [&](const QString& word) {
        // Takes yMin from the first word element whose text is exactly the given word. It returns
        // -1 when there is none, and the ASSERT_GT checks below catch that.
        const auto m = QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>%1<").arg(word)).match(words);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double score_top = top_of(QStringLiteral("Score"));
    const double time_top = top_of(QStringLiteral("Time"));
    ASSERT_GT(score_top, 0);
    ASSERT_GT(time_top, 0);
    // A tolerance of half a point allows for rounding in the bounding boxes that pdftotext
    // reports.
    EXPECT_NEAR(time_top - score_top, 20.0 / 96 * 72.0, 0.5);
    Close_messages();
}

// Text is pasted through the clipboard with Ctrl+V, so the box's filtering is tested on pasted
// input and not only on typed keys.
TEST(Certificate_screen, names_of_any_script_keep_at_most_forty_characters_and_no_control_characters)
{
    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Scope", 50, 100);
    QLineEdit* box = Name_box(d);
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {QStringLiteral("Zoë Ångström-Núñez"), QStringLiteral("Zoë Ångström-Núñez")},
        {QStringLiteral("שרה כהן"), QStringLiteral("שרה כהן")},
        {QStringLiteral("Ana \U0001F600 Lee"), QStringLiteral("Ana \U0001F600 Lee")},
        {QStringLiteral("Ana\tLee\u0001\u0007"), QStringLiteral("AnaLee")},
        {QString(10000, QLatin1Char('w')), QString(40, QLatin1Char('w'))},
        // An emoji cut in half at the limit is dropped whole.
        {QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F600"), QString(39, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        box->clear();
        QApplication::clipboard()->setText(c.pasted);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.kept) << c.pasted.left(20).toStdString();
        // QString::size counts UTF-16 units, so this bound holds even for names outside the Basic
        // Multilingual Plane.
        EXPECT_LE(box->text().size(), 40);
    }
    d.click(Control::Quit_without_printing);
    EXPECT_TRUE(d.app().menu().isVisible());
    EXPECT_FALSE(d.app().workbench().isVisible());
}

TEST(Certificate_screen, an_unwritable_documents_folder_leaves_a_usable_certificate)
{
    const QString documents = Documents();
    const QString parked = documents + QStringLiteral(".parked");
    // The real documents folder is moved aside and a plain file is put at its path, so the save
    // cannot create or use the folder.
    QDir().rename(documents, parked);
    {
        QFile blocker(documents); // a file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 130, 10);
    QTest::keyClicks(Name_box(d), QStringLiteral("Sam"));
    d.click(Control::OK_to_print_certificate);
    QWidget* message = Message("Certificate_not_saved_message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(qobject_cast<QMessageBox*>(message)->text().contains(QStringLiteral("cannot be written")));
    EXPECT_TRUE(d.app().certificate().isVisible());
    // The controls that were hidden for printing are shown again after the failed save.
    for (Control c : {Control::OK_to_print_certificate, Control::Quit_without_printing, Control::Memo_Please_type_your_name})
        EXPECT_FALSE(d.find(c)->isHidden()) << Control_name(c);
    // The typed name survives the failure, so the student does not have to type it again.
    EXPECT_EQ(Name_box(d)->text(), QStringLiteral("Sam"));
    Close_messages();
    d.click(Control::Quit_without_printing);
    EXPECT_TRUE(d.app().menu().isVisible());

    // Removes the blocking file and moves the parked folder back to its place.
    QFile::remove(documents);
    QDir().rename(parked, documents);
}

TEST(Certificate_formats, the_long_time_format_loses_its_time_zone)
{
    const struct {
        const char* locale;
        const char* date;
        const char* time;
    } cases[] = {
        {"en_US", "12/12/26", "4:05:09 PM"},
        {"de_DE", "12.12.26", "16:05:09"},
    };
    const QDateTime when(QDate(2026, 12, 12), QTime(16, 5, 9));
    for (const auto& c : cases) {
        const QLocale locale{QString::fromLatin1(c.locale)};
        EXPECT_EQ(locale.toString(when.date(), QLocale::ShortFormat), QString::fromLatin1(c.date)) << c.locale;
        // U+202F is changed to a plain space so the check does not depend on which space a
        // locale's data puts before AM or PM. The zone must be absent in both locales.
        EXPECT_EQ(locale.toString(when.time(), ui::Long_time_format_without_zone(locale)).replace(QChar(0x202F), QLatin1Char(' ')),
                  QString::fromLatin1(c.time))
            << c.locale;
    }
}

TEST(Certificate_screen, escape_leaves_without_printing)
{
    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Scope", 60, 100);
    const QStringList before = Saved_certificates();
    QTest::keyClicks(Name_box(d), QStringLiteral("Sam"));
    // The window is activated first so that the Escape key reaches it. settle then runs the events
    // the key caused.
    d.app().window().activateWindow();
    QTest::keyClick(Name_box(d), Qt::Key_Escape);
    d.settle();
    EXPECT_FALSE(d.app().certificate().isVisible());
    EXPECT_TRUE(d.app().menu().isVisible());
    EXPECT_EQ(Saved_certificates(), before);
    // The menu is the hub again: the next exercise starts on a usable workbench.
    d.start("Halfwave_Trouble_with_Voltmeter");
    EXPECT_FALSE(d.app().menu().isVisible());
    EXPECT_TRUE(d.app().workbench().isEnabled());
    d.click(Control::top_of_capacitor);
    EXPECT_EQ(Test_access::probed_point(d.session()), 18);
}

TEST(Certificate_formats, the_date_is_the_systems_short_date_or_m_d_yy)
{
    const QDate date(2026, 12, 12);
    const QDate early(2026, 3, 5);
    const struct {
        QLocale locale;
        const char* december;
        const char* march;
    } cases[] = {
        {QLocale::c(), "12/12/26", "3/5/26"},
        {QLocale(QStringLiteral("en_US")), "12/12/26", "3/5/26"},
        {QLocale(QStringLiteral("de_DE")), "12.12.26", "05.03.26"},
    };
    for (const auto& c : cases) {
        const std::string locale = c.locale.name().toStdString();
        EXPECT_EQ(c.locale.toString(date, ui::Short_date_format(c.locale)), QString::fromLatin1(c.december)) << locale;
        EXPECT_EQ(c.locale.toString(early, ui::Short_date_format(c.locale)), QString::fromLatin1(c.march)) << locale;
    }
}
