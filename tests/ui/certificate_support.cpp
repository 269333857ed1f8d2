// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_access.h"
#include "certificate_support.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::testing {

// Moves past the splash and starts the exercise, then forces it to a finished state. The score and
// time are set before the next-supply click that brings up the certificate. The score is stored in
// 16 bits.
void Open_certificate(Screen_driver& d, const char* exercise, int score, std::uint32_t seconds)
{
    d.continue_from_splash();
    d.start(exercise);
    Session& t = d.session();
    Test_access::finish_with_tenth_supply(t);
    Test_access::total(t) = static_cast<std::int16_t>(score);
    Test_access::seconds_on_task(t) = seconds;
    d.click(Control::next_supply_button);
    ASSERT_TRUE(d.app().certificate().isVisible());
}

QLineEdit* Name_box(Screen_driver& d)
{
    return d.find_as<QLineEdit>(Control::User_name_edit_box);
}

QString Documents()
{
    // This is the documents folder as Qt reports it for the platform, which is the same folder the
    // program saves certificates to.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QStringList Saved_certificates()
{
    // Returns only file names, not paths, for regular files that match the certificate pattern.
    // Callers join them to Documents() when they need the path.
    return QDir(Documents()).entryList({ QStringLiteral("Velmora certificate *.pdf") }, QDir::Files);
}

// Only a visible top-level widget counts, so a message that has been closed is not found again.
// The result is nullptr when none matches.
QWidget* Message(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Closes every top-level widget whose name starts with Certificate_. Pending events are then
// processed so the closes take effect before the test goes on.
void Close_messages()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("Certificate_")))
            w->close();
    QApplication::processEvents();
}

namespace {
// Waits up to 60 seconds. A timeout or a non-zero exit adds a non-fatal test failure with the
// program's standard error, and whatever standard output there was is still returned.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}
} // namespace

Pdf_page Read_pdf_page(const QString& file)
{
    // -bbox writes an HTML listing of words with their boxes. -f 1 -l 1 limits it to the first
    // page.
    const QString xml = QString::fromUtf8(Run(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            file, QStringLiteral("-") }));
    Pdf_page page;
    // When no page element is found, page.size keeps its default value.
    const auto size = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")).match(xml);
    if (size.hasMatch())
        page.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        // Turns the XML escapes in the word text back into their characters, so the text can be
        // compared with plain strings.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        page.words.push_back({ text,
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())) });
    }
    return page;
}

QRectF Find_line(const Pdf_page& page, const QString& line)
{
    // The line is split on spaces, and runs of spaces count as one. Each start position is tried
    // in turn, and the first run of consecutive words that all match gives the result.
    const QStringList wanted = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (std::size_t start = 0; start + static_cast<std::size_t>(wanted.size()) <= page.words.size(); ++start) {
        QRectF box;
        bool all = true;
        for (qsizetype i = 0; i < wanted.size() && all; ++i) {
            const Pdf_word& w = page.words[start + static_cast<std::size_t>(i)];
            all = w.text == wanted[i];
            // The union of the words' boxes is the box of the whole line. A failed start discards
            // its box.
            box |= w.box;
        }
        if (all)
            return box;
    }
    // An empty rectangle means the line was not found.
    return {};
}

QImage Render_pdf_page(const QString& file, int dots_per_inch, const QRect& crop)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // -singlefile writes stem.png with no page number added, which is the name loaded below.
    QStringList arguments = { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dots_per_inch),
        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile") };
    // The crop is in pixels at the chosen resolution. An empty rectangle renders the whole page.
    if (!crop.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
                  << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
                  << QStringLiteral("-H") << QString::number(crop.height());
    Run(QStringLiteral("pdftoppm"), arguments << file << stem);
    // A null image results if pdftoppm wrote nothing.
    return QImage(stem + QStringLiteral(".png"));
}

std::vector<Pdf_image> Pdf_images(const QString& file)
{
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = QString::fromUtf8(Run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), file }))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<Pdf_image> images;
    // The first two lines of the listing, the header and its rule, are skipped. Fields 12 and 13
    // are the x-ppi and y-ppi columns, and rows with fewer than 14 fields are ignored.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 14)
            images.push_back({ f[12].toInt(), f[13].toInt() });
    }
    return images;
}

} // namespace velmora::testing
