// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_export.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

namespace velmora::ui {

namespace {

// Only these six numeric types count as numbers; a bool, a date or a string holding digits is
// written as text.
bool Is_number(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString Field(const QVariant& cell)
{
    // Floating values use up to 15 significant digits in 'g' form with a point, so 0.1 is written
    // as "0.1" rather than with its binary tail; integers go through toString unchanged.
    if (Is_number(cell)) {
        if (cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::Float)
            return QString::number(cell.toDouble(), 'g', 15);
        return cell.toString();
    }
    QString text = cell.toString();
    // The apostrophe check runs before the quoting check, so "=A1" becomes '=A1, and a field "-1,
    // two" becomes "'-1, two" in quotes.
    static const QString formula_starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formula_starts.contains(text.front()))
        text.prepend(u'\'');
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    // Quotes are doubled only once the field is known to need quoting: a"b becomes "a""b".
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

// An empty row list still yields the three byte-order-mark bytes and nothing else.
QByteArray Csv_document(const QList<Csv_row>& rows)
{
    QString text;
    for (const Csv_row& row : rows) {
        QStringList fields;
        for (const Csv_cell& cell : row)
            fields << Field(cell);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // The mark goes once, ahead of all records, not once per row.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QList<Csv_row> Rows_of(const QAbstractItemModel& model)
{
    // The header row comes first even when the model has no rows, so an empty table exports just
    // its column titles.
    QList<Csv_row> rows;
    Csv_row header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    rows << header;
    for (int r = 0; r < model.rowCount(); ++r) {
        Csv_row row;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex at = model.index(r, c);
            const QVariant value = model.data(at, Export_role);
            // Without an Export_role value the shown text is kept as a string, so a displayed "-3"
            // is exported as '-3, not as a number.
            row << (value.isValid() ? value : QVariant(model.data(at, Qt::DisplayRole).toString()));
        }
        rows << row;
    }
    return rows;
}

namespace {

QString Ask_for_file(QWidget* parent, const QString& suggested, const QString& filter)
{
    // getSaveFileName returns an empty string when the dialog is cancelled, which callers take as
    // nothing to do.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Velmora", "Export"),
        folder + u'/' + suggested, filter);
}

bool Write_file(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox::warning(parent, QCoreApplication::translate("Velmora", "Export"),
        QCoreApplication::translate("Velmora", "The file %1 could not be written: %2")
            .arg(path, file.errorString()));
    return false;
}

} // namespace

bool Export_table_as_csv(QWidget* parent, const QAbstractItemModel& model, const QString& suggested)
{
    const QString path
        = Ask_for_file(parent, suggested, QCoreApplication::translate("Velmora", "CSV table (*.csv)"));
    if (path.isEmpty())
        return false;
    return Write_file(parent, path, Csv_document(Rows_of(model)));
}

bool Save_widget_png(QWidget& widget, const QString& path)
{
    // The image is twice the widget's size with a device pixel ratio of 2, so render still paints
    // in the widget's own coordinates but at double resolution; the white fill is the background
    // under any transparent parts.
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    widget.render(&image);
    return image.save(path, "PNG");
}

bool Save_widget_svg(QWidget& widget, const QString& path, const QString& title)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(widget.size());
    // A view box equal to the size maps one SVG unit to one widget pixel.
    svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    widget.render(&painter);
    return painter.end();
}

bool Export_picture(QWidget* parent, QWidget& widget, const QString& suggested, const QString& title)
{
    const QString path = Ask_for_file(parent, suggested,
        QCoreApplication::translate("Velmora", "PNG picture (*.png);;SVG drawing (*.svg)"));
    if (path.isEmpty())
        return false;
    // Any ending other than .svg is saved as PNG, with .png appended when missing: "plot" becomes
    // "plot.png".
    const bool saved = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
        ? Save_widget_svg(widget, path, title)
        : Save_widget_png(widget, path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
                  ? path
                  : path + QStringLiteral(".png"));
    if (!saved)
        QMessageBox::warning(parent, QCoreApplication::translate("Velmora", "Export"),
            QCoreApplication::translate("Velmora", "The file %1 could not be written.").arg(path));
    return saved;
}

} // namespace velmora::ui
