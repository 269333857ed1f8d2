// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class QSqlQuery;

namespace velmora::record {

// A graded supply as the local record keeps it.
struct Supply_row {
    int problem = 0;
    QString supply_type;
    int fault_code = 0;
    int faulty_part = 0;
    QList<int> parts_chosen;
    int wrong_tries = 0;
    bool right = false;
    int points = 0;
    QList<int> probe_points; // in order, with the row (DC 1, AC 2) of each
    QList<int> probe_rows;
    int ohmmeter_uses = 0;
    QDateTime graded_at; // UTC
};

// The columns of graded_supplies `g` that Supply_row_at reads, in its order.
extern const QString Supply_row_columns;
// The row whose columns start at `first`.
Supply_row Supply_row_at(const QSqlQuery& q, int first);

} // namespace velmora::record
