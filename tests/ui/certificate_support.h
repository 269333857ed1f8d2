// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "screen_driver.h"

#include <QLineEdit>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::testing {

// Plays the exercise state to its end and opens the certificate the way the
// "Score Printing" button does.
void Open_certificate(Screen_driver& d, const char* exercise, int score, std::uint32_t seconds);
QLineEdit* Name_box(Screen_driver& d);

QString Documents();
QStringList Saved_certificates();
// The visible message window of that object name, if any.
QWidget* Message(const char* name);
void Close_messages();

// What a PDF's first page holds, as poppler's tools read it: its size and
// its words with their boxes, in points from the top left.
struct Pdf_word {
    QString text;
    QRectF box;
};
struct Pdf_page {
    QSizeF size;
    std::vector<Pdf_word> words;
};
Pdf_page Read_pdf_page(const QString& file);
// The words of `line`, one after another on the page, in one box; empty when
// they are not there.
QRectF Find_line(const Pdf_page& page, const QString& line);
// The first page rendered at the given resolution; only the part `crop`
// (in pixels at that resolution) when one is given.
QImage Render_pdf_page(const QString& file, int dots_per_inch, const QRect& crop = {});
// Every picture embedded in the PDF, with its resolution on the page.
struct Pdf_image {
    int x_ppi;
    int y_ppi;
};
std::vector<Pdf_image> Pdf_images(const QString& file);

} // namespace velmora::testing
