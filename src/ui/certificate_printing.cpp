// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/certificate_printing.h"

#include "ui/design_stage.h"
#include "ui/leftover_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::ui {

namespace {
// The saved certificate's name, before the date and time.
const char* const Certificate_stem = QT_TRANSLATE_NOOP("Velmora", "Velmora certificate ");
} // namespace

bool Render_certificate(QPagedPaintDevice& page, QWidget& client)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    // Widgets rendered straight onto a page may go through a bitmap; recorded
    // as a picture first, they reach the page as text, lines and fills.
    // The screen lays the certificate out at its own scale; the paper takes
    // it back to design units, whatever that scale is.
    const double on_screen = Design_scale(&client);
    const int shown_side = static_cast<int>(std::ceil(Certificate_side * on_screen));
    QPicture picture;
    client.render(&picture, QPoint(0, 0), QRegion(0, 0, shown_side, shown_side), QWidget::DrawChildren);
    // Page dots per design unit, less where the printable area is smaller
    // than the certificate.
    const int dpi = page.logicalDpiX();
    const QPageLayout layout = page.pageLayout();
    const QRect printable = layout.paintRectPixels(dpi);
    const double dots_per_unit = dpi / Design_units_per_inch;
    const double side = Certificate_side * dots_per_unit;
    const double fit = std::min({ 1.0, printable.width() / side, printable.height() / side });
    // In the middle of the sheet, moved only as far as it takes to stay
    // inside the printable area where that lies off centre. The painter
    // starts at the printable area's corner.
    const QRect sheet = layout.fullRectPixels(dpi);
    const double fitted = side * fit;
    const auto centred = [fitted](double sheet_side, double from, double printable_side) {
        return std::clamp((sheet_side - fitted) / 2 - from, 0.0, std::max(0.0, printable_side - fitted));
    };
    painter.translate(centred(sheet.width(), printable.left(), printable.width()),
        centred(sheet.height(), printable.top(), printable.height()));
    // Playing a picture already converts its own dots to the page's.
    const double played = dpi / double(picture.logicalDpiX());
    const double dots_per_shown = dots_per_unit * fit / played / on_screen;
    painter.scale(dots_per_shown, dots_per_shown);
    painter.drawPicture(0, 0, picture);
    return painter.end();
}

QPageSize Usual_paper()
{
    return QPageSize(
        QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QByteArray Certificate_pdf(QWidget& client, const QPageSize& paper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QCoreApplication::translate("Velmora", "Velmora certificate"));
        pdf.setCreator(QStringLiteral("Velmora"));
        pdf.setResolution(1200);
        pdf.setPageLayout(
            QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        if (!Render_certificate(pdf, client))
            return {};
    }
    return bytes;
}

QString Documents_folder()
{
    // Without a home folder the standard place would be made up from the
    // root ("/Documents"): there is none.
    if (qEnvironmentVariableIsEmpty("HOME"))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Write_whole(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    if (!file.flush())
        return file.errorString();
    // A full disk may only show when the data goes to it.
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0 && errno != EINVAL)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

namespace {

// Makes the folder and those it is in where they are missing; the system's
// reason when one cannot be made ("File name too long", "Permission
// denied"...), otherwise empty.
QString Make_folder(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    for (qsizetype end = path.indexOf(QLatin1Char('/'), 1);; end = path.indexOf(QLatin1Char('/'), end + 1)) {
        const QByteArray part = QFile::encodeName(end < 0 ? path : path.left(end));
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
        if (end < 0)
            return {};
    }
}

} // namespace

Saved_file Save_new_pdf(const QString& folder, const QString& stem, const QByteArray& bytes)
{
    if (const QString why = Make_folder(folder); !why.isEmpty())
        return { {}, why };
    if (!QFileInfo(folder).isDir())
        return { {}, QCoreApplication::translate("Velmora", "it is not a folder") };
    const QDir dir(folder);
    QTemporaryFile part(dir.filePath(QStringLiteral(".%1.XXXXXX.part").arg(stem)));
    if (!part.open())
        return { {}, part.errorString() };
    if (const QString why = Write_whole(part, bytes); !why.isEmpty())
        return { {}, why };
    part.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // A hard link never replaces an existing file, so a name another save
    // took in the meantime is skipped, not overwritten; the temporary name
    // goes when `part` does. Where links are not possible, a rename that
    // likewise refuses to replace.
    const QByteArray temporary = QFile::encodeName(part.fileName());
    for (int n = 1; n < 1000; ++n) {
        const QString name
            = dir.filePath(n == 1 ? stem + QStringLiteral(".pdf") : QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
        if (::link(temporary.constData(), QFile::encodeName(name).constData()) == 0)
            return { name, {} };
        if (errno == EEXIST)
            continue;
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (QFile::rename(part.fileName(), name))
            return { name, {} };
        if (!QFileInfo::exists(name))
            return { {}, why };
    }
    return { {}, QCoreApplication::translate("Velmora", "every name for the file is taken") };
}

void Sweep_unfinished_saves(const QString& folder)
{
    // In the program's language and in English: the student may have
    // changed it since.
    QStringList stems;
    for (const QString& stem :
        { QCoreApplication::translate("Velmora", Certificate_stem), QString::fromLatin1(Certificate_stem) })
        stems << QRegularExpression::escape(stem);
    // Named as Save_new_pdf names its temporary.
    Sweep_leftovers(
        folder, QRegularExpression(QStringLiteral(R"(^\.(%1).*\.[A-Za-z0-9]{6}\.part$)").arg(stems.join(QLatin1Char('|')))));
}

Print_result Save_certificate(QWidget& client, const QString& folder, const QDateTime& now, const QString& reason)
{
    const QString retry = QCoreApplication::translate("Velmora", "\n\nTry again, or leave without printing.");
    if (folder.isEmpty())
        return { Print_outcome::Failed, {},
            reason
                + QCoreApplication::translate("Velmora",
                    " The certificate could not be saved either: there is no documents folder to save it in "
                    "(no home folder is set).")
                + retry };
    const QByteArray pdf = Certificate_pdf(client);
    const Saved_file saved = pdf.isEmpty()
        ? Saved_file { {}, QCoreApplication::translate("Velmora", "the page could not be drawn") }
        : Save_new_pdf(folder,
            QCoreApplication::translate("Velmora", Certificate_stem) + now.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")),
            pdf);
    Sweep_unfinished_saves(folder);
    if (!saved.file.isEmpty())
        return { Print_outcome::Saved_as_file, saved.file,
            reason + QCoreApplication::translate("Velmora", " Your certificate was saved as a PDF file:\n\n")
                + QDir::toNativeSeparators(saved.file) };
    return { Print_outcome::Failed, {},
        reason
            + QCoreApplication::translate(
                "Velmora", " The certificate could not be saved either, because the folder\n\n")
            + QDir::toNativeSeparators(folder) + QCoreApplication::translate("Velmora", "\n\ncannot be written: ")
            + saved.error + QStringLiteral(".") + retry };
}

Print_result Print_certificate(QWidget& client, const QDateTime& now)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(QCoreApplication::translate("Velmora", "Velmora certificate"));
        printer.setFullPage(false);
        if (Render_certificate(printer, client) && printer.printerState() != QPrinter::Error)
            return { Print_outcome::Printed, {}, {} };
    }
    return Save_certificate(client, Documents_folder(), now,
        info.isNull() ? QCoreApplication::translate("Velmora", "No printer is available.")
                      : QCoreApplication::translate("Velmora", "The printer did not take the job."));
}

} // namespace velmora::ui
