// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_support.h"
#include "screen_driver.h"

#include "ui/certificate_printing.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;
using namespace velmora::testing;

namespace {
// The background picture's outer border line: 2 units wide, its outer edge
// 385 x 390 units from (15, 10) of the client area, in dark blue.
const QRectF Border_in_units(15, 10, 385, 390);
const QColor Border_colour(0x1d, 0x3a, 0x66);

bool Is_border(QRgb p)
{
    return std::abs(qRed(p) - Border_colour.red()) < 40 && std::abs(qGreen(p) - Border_colour.green()) < 40
        && std::abs(qBlue(p) - Border_colour.blue()) < 40;
}

// The border as found on the rendered page: the box of its pixels, and
// whether every side is drawn along all of its length.
struct Border {
    QRect box;
    bool whole = false;
};

Border Find_border(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
            && Is_border(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    };
    Border b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(x, y))
                b.box |= QRect(x, y, 1, 1);
    if (b.box.width() < 20 || b.box.height() < 20)
        return b;
    // Each side: a border pixel within a few pixels of the box's edge, at
    // every place along it but the rounded corners; and the box clear of
    // the page's edges, where a cut certificate would end.
    const auto side_drawn = [&](bool vertical, int edge, int inward) {
        const int length = vertical ? b.box.height() : b.box.width();
        for (int along = length / 20; along < length - length / 20; ++along) {
            bool found = false;
            for (int depth = 0; depth < 4 && !found; ++depth) {
                const int across = edge + inward * depth;
                found = vertical ? at(across, b.box.top() + along) : at(b.box.left() + along, across);
            }
            if (!found)
                return false;
        }
        return true;
    };
    b.whole = b.box.left() > 0 && b.box.top() > 0 && b.box.right() < image.width() - 1
        && b.box.bottom() < image.height() - 1 && side_drawn(true, b.box.left(), 1)
        && side_drawn(true, b.box.right(), -1) && side_drawn(false, b.box.top(), 1)
        && side_drawn(false, b.box.bottom(), -1);
    return b;
}

// Every line of the certificate on the page, wholly inside it.
void Expect_every_line_on_the_page(Screen_driver& d, const Pdf_page& page, const QString& name)
{
    QStringList lines = { QStringLiteral("Velmora Troubleshooting Exercise:"), QStringLiteral("Awarded to: ") + name };
    for (Control c : { Control::Label_Instrument_and_PS_Type, Control::Label_Score_for_exercise,
             Control::Label_time_on_task, Control::Label_Date, Control::Label_Time_of_day_completed })
        lines << QString::fromStdString(d.text(c));
    const QRectF paper(QPointF(0, 0), page.size);
    for (const QString& line : lines) {
        const QRectF box = Find_line(page, line);
        EXPECT_FALSE(box.isEmpty()) << "not printed: " << line.toStdString();
        EXPECT_TRUE(paper.contains(box)) << "off the page: " << line.toStdString();
    }
}

struct Screen_case {
    QSize window;
    double scale;
};
} // namespace

TEST(Certificate_paper, at_every_screen_scale_the_whole_certificate_is_on_the_page_at_its_design_size)
{
    const Screen_case cases[] = { { { 640, 480 }, 1.0 }, { { 1920, 1080 }, 2.25 }, { { 3840, 2160 }, 4.5 } };
    for (const Screen_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        Screen_driver d(c.window);
        Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 118, 4000);
        ASSERT_DOUBLE_EQ(d.app().certificate().scale(), c.scale);
        const QStringList before = Saved_certificates();
        const QString name = QStringLiteral("Jo Student");
        // Active, with the focus in the name box, as under a window manager:
        // the box shows its text cursor then.
        d.app().certificate().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.app().certificate()));
        QTest::keyClicks(Name_box(d), name);
        // Return in the name box prints, the focus staying in the box.
        QTest::keyClick(Name_box(d), Qt::Key_Return);
        d.settle();
        QString file;
        for (const QString& f : Saved_certificates())
            if (!before.contains(f))
                file = QDir(Documents()).filePath(f);
        QWidget* failed = Message("Certificate_not_saved_message");
        ASSERT_FALSE(file.isEmpty()) << (failed ? qobject_cast<QMessageBox*>(failed)->text().toStdString() : "");
        Close_messages();

        const Pdf_page page = Read_pdf_page(file);
        ASSERT_FALSE(page.size.isEmpty());
        Expect_every_line_on_the_page(d, page, name);

        // The border, whole, of its design size: a unit is 1/96 inch.
        const int dpi = 100;
        const QImage paper = Render_pdf_page(file, dpi);
        ASSERT_FALSE(paper.isNull());
        const Border border = Find_border(paper);
        EXPECT_TRUE(border.whole) << "border found at " << border.box.x() << "," << border.box.y() << " "
                                  << border.box.width() << "x" << border.box.height() << " on a page of "
                                  << paper.width() << "x" << paper.height();
        EXPECT_NEAR(border.box.width(), Border_in_units.width() / 96 * dpi, 3);
        EXPECT_NEAR(border.box.height(), Border_in_units.height() / 96 * dpi, 3);

        // Pictures go as drawings, or at least at print resolution.
        for (const Pdf_image& image : Pdf_images(file)) {
            EXPECT_GE(image.x_ppi, 300);
            EXPECT_GE(image.y_ppi, 300);
        }

        // No text cursor stands before "Awarded to:": no column just left of
        // its first letter is dark from the top of the line to its bottom.
        const QRectF awarded = Find_line(page, QStringLiteral("Awarded"));
        ASSERT_FALSE(awarded.isEmpty());
        const int print_dpi = 300;
        const double px = print_dpi / 72.0;
        const QRect strip(QPoint(static_cast<int>((awarded.left() - 3) * px), static_cast<int>(awarded.top() * px)),
            QPoint(static_cast<int>((awarded.left() + 0.3) * px), static_cast<int>(awarded.bottom() * px)));
        const QImage sharp = Render_pdf_page(file, print_dpi, strip).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sharp.size(), strip.size());
        const int top = 0;
        const int bottom = strip.height() - 1;
        int longest_stroke = 0;
        for (int x = 0; x < strip.width(); ++x) {
            int run = 0;
            for (int y = top; y <= bottom; ++y) {
                run = qGray(reinterpret_cast<const QRgb*>(sharp.constScanLine(y))[x]) < 96 ? run + 1 : 0;
                longest_stroke = std::max(longest_stroke, run);
            }
        }
        EXPECT_LT(longest_stroke, (bottom - top) / 2) << "a vertical line before \"Awarded to:\"";
    }
}

TEST(Certificate_paper, a_page_smaller_than_the_certificate_takes_it_whole_inside_its_printable_area)
{
    Screen_driver d(QSize(1920, 1080));
    Open_certificate(d, "Halfwave_Trouble_with_Scope", 7, 59);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("small.pdf"));
    // A6 with inch-wide margins leaves 2.1 x 3.8 inches, half the
    // certificate's width.
    {
        QPdfWriter pdf(file);
        pdf.setResolution(600);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Inch));
        ASSERT_TRUE(ui::Render_certificate(pdf, d.app().certificate().form()));
    }
    const Pdf_page page = Read_pdf_page(file);
    for (Control c : { Control::Label_Score_for_exercise, Control::Label_time_on_task, Control::Label_Date,
             Control::Label_Time_of_day_completed }) {
        const QRectF box = Find_line(page, QString::fromStdString(d.text(c)));
        EXPECT_FALSE(box.isEmpty()) << Control_name(c);
        // Inside the margins.
        EXPECT_TRUE(QRectF(72, 72, page.size.width() - 144, page.size.height() - 144).contains(box)) << Control_name(c);
    }
    const int dpi = 150;
    const Border border = Find_border(Render_pdf_page(file, dpi));
    EXPECT_TRUE(border.whole);
    EXPECT_GE(border.box.left(), dpi - 2);
    EXPECT_LE(border.box.right(), static_cast<int>(page.size.width() / 72 * dpi) - dpi + 2);
}

namespace {
// Everything on the rendered page that is not white paper.
QRect Ink_box(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 245)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

QString Saved_pdf(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString file = dir.filePath(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return file;
}
} // namespace

TEST(Certificate_paper, the_certificate_is_centred_on_a4_and_on_letter_at_its_design_size)
{
    Screen_driver d(QSize(1366, 768));
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 118, 4000);
    // As it goes to paper: the name in, the buttons and the request gone.
    QTest::keyClicks(Name_box(d), QStringLiteral("Jo Student"));
    ASSERT_TRUE(d.session().print_certificate());
    QTemporaryDir dir;
    const struct {
        const char* name;
        QPageSize paper;
    } papers[] = { { "A4", QPageSize(QPageSize::A4) }, { "Letter", QPageSize(QPageSize::Letter) } };
    for (const auto& p : papers) {
        SCOPED_TRACE(p.name);
        const QString file = Saved_pdf(
            dir, QString::fromLatin1(p.name) + QStringLiteral(".pdf"), ui::Certificate_pdf(d.app().certificate().form(), p.paper));
        ASSERT_FALSE(file.isEmpty());
        const QSizeF points = p.paper.size(QPageSize::Point);
        const Pdf_page page = Read_pdf_page(file);
        EXPECT_NEAR(page.size.width(), points.width(), 1);
        EXPECT_NEAR(page.size.height(), points.height(), 1);

        const int dpi = 100;
        const double mm = dpi / 25.4;
        const QImage paper = Render_pdf_page(file, dpi);
        ASSERT_FALSE(paper.isNull());
        const QRect ink = Ink_box(paper);
        ASSERT_FALSE(ink.isEmpty());
        const int left = ink.left();
        const int right = paper.width() - 1 - ink.right();
        const int top = ink.top();
        const int bottom = paper.height() - 1 - ink.bottom();
        EXPECT_NEAR(left, right, 2 * mm) << "left " << left << " px, right " << right << " px";
        EXPECT_NEAR(top, bottom, 2 * mm) << "top " << top << " px, bottom " << bottom << " px";

        // At its design size, whole, and drawn rather than pasted as a picture.
        const Border border = Find_border(paper);
        EXPECT_TRUE(border.whole);
        EXPECT_NEAR(border.box.width(), Border_in_units.width() / 96 * dpi, 3);
        EXPECT_NEAR(border.box.height(), Border_in_units.height() / 96 * dpi, 3);
        for (const Pdf_image& image : Pdf_images(file)) {
            EXPECT_GE(image.x_ppi, 300);
            EXPECT_GE(image.y_ppi, 300);
        }
    }
}

// Paper shows the artwork the screen shows, in the student's language.
TEST(Certificate_paper, a_german_certificate_prints_the_german_title_artwork)
{
    Screen_driver d(QSize(1366, 768), 12345, QLocale(QLocale::German, QLocale::Germany));
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 118, 4000);
    QTest::keyClicks(Name_box(d), QStringLiteral("Jo Student"));
    ASSERT_TRUE(d.session().print_certificate());
    QTemporaryDir dir;
    const QString file
        = Saved_pdf(dir, QStringLiteral("Urkunde.pdf"), ui::Certificate_pdf(d.app().certificate().form()));
    ASSERT_FALSE(file.isEmpty());
    const Pdf_page page = Read_pdf_page(file);
    EXPECT_FALSE(Find_line(page, QStringLiteral("URKUNDE")).isEmpty());
    EXPECT_TRUE(Find_line(page, QStringLiteral("CERTIFICATE")).isEmpty());
}
