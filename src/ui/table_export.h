// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QWidget;

namespace velmora::ui {

// The role under which a table's cell keeps its value for export when the
// screen shows it dressed (a localised decimal, a percentage, a time): an
// int, a double or a string. Without it the shown text is exported.
inline constexpr int Export_role = Qt::UserRole + 40;

// One cell of a table to export: text, or a number written as a plain
// number (no grouping, a point for the decimals).
using Csv_cell = QVariant;
using Csv_row = QList<Csv_cell>;

// The table as CSV for a spreadsheet: RFC 4180 (comma, CRLF after every
// record, a field in double quotes when it holds a comma, a quote, a line
// break or leading or trailing spaces, its quotes doubled), UTF-8 with a
// byte-order mark, so that Excel and LibreOffice Calc both read umlauts
// right. Numbers are written plainly. A text that a spreadsheet would take
// for a formula (starting with =, +, -, @, a tab or a carriage return) gets
// an apostrophe in front, so that a student's name never runs as one.
QByteArray Csv_document(const QList<Csv_row>& rows);

// The model's rows as shown, its header first: each cell's Export_role
// value where it has one, else its shown text.
QList<Csv_row> Rows_of(const QAbstractItemModel& model);

// Asks where to save, then writes; false when cancelled or not written (a
// message says why). `suggested` is the file's name without a folder.
bool Export_table_as_csv(QWidget* parent, const QAbstractItemModel& model, const QString& suggested);
// The widget drawn as it is on screen, into a PNG at twice its size, or an
// SVG (whose text stays text).
bool Save_widget_png(QWidget& widget, const QString& path);
bool Save_widget_svg(QWidget& widget, const QString& path, const QString& title);
// Asks for the file; the format follows the chosen file's ending.
bool Export_picture(QWidget* parent, QWidget& widget, const QString& suggested, const QString& title);

} // namespace velmora::ui
