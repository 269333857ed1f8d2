// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/session.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>

namespace velmora::ui {

// The certificate's client area as the layout was drawn: 408 x 408 design
// units, each a ninety-sixth of an inch on paper, whatever the screen's scale.
constexpr int Certificate_side = 408;
constexpr double Design_units_per_inch = 96.0;

struct Print_result {
    Print_outcome outcome = Print_outcome::Failed;
    QString file; // the PDF written when no printer took the job
    QString message; // what the student is told; empty when printed
};

// Draws the certificate's client area (a widget laid out in design units)
// onto one page at its design size, in the middle of the sheet (as near it
// as the printable area allows), made smaller only where the printable area
// is smaller. Text and lines stay text and lines, and pictures are drawn
// from their artwork at the page's resolution. False when the page could
// not be drawn on.
bool Render_certificate(QPagedPaintDevice& page, QWidget& client);

// The system's usual paper: Letter where US measures are used, otherwise A4.
QPageSize Usual_paper();

// The certificate as a one-page PDF document on that paper.
QByteArray Certificate_pdf(QWidget& client, const QPageSize& paper = Usual_paper());

// The user's documents folder; empty when the system has none (no home
// folder is set).
QString Documents_folder();

// Writes all bytes into an open file, checking every write and the flush to
// the disk; the system's reason when any of it failed, otherwise empty.
QString Write_whole(QFileDevice& file, const QByteArray& bytes);

struct Saved_file {
    QString file; // where the file now is; empty when it could not be saved
    QString error; // the system's reason when it could not
};

// Saves the bytes as a new file in the folder (made when missing), named
// `stem` + ".pdf", or `stem` + " (2).pdf" and so on when that name is taken.
// The bytes go to a temporary file beside it, which takes the final name only
// once complete and on disk and never in place of another file: a failed or
// interrupted save leaves nothing under the final name, and two programs
// saving at the same moment keep both files.
Saved_file Save_new_pdf(const QString& folder, const QString& stem, const QByteArray& bytes);

// Removes the temporaries of certificate saves in the folder that an earlier
// run, killed while saving, left behind (see Sweep_leftovers).
void Sweep_unfinished_saves(const QString& folder);

// The certificate saved as a PDF in the folder because `reason` (no printer,
// or a failed job), with the message for the student.
Print_result Save_certificate(QWidget& client, const QString& folder, const QDateTime& now, const QString& reason);

// Prints the certificate on the default printer when there is one, otherwise
// (or when that job fails) saves it as a PDF in the documents folder, named by
// the date and time.
Print_result Print_certificate(QWidget& client, const QDateTime& now);

} // namespace velmora::ui
