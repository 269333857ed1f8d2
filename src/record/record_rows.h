// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

class QSqlQuery;
class QVariant;

namespace velmora::record {

// An attempt as it began, as the local record keeps it.
struct Attempt_start_row {
    QUuid id;
    QString login_user;
    QString host;
    QString exercise;
    QString supply_type;
    bool using_voltmeter = true;
    bool practice = false;
    QString program_version;
    QDateTime started_at; // UTC
};

// The columns of attempts `a` that Attempt_start_row_at reads, in its order.
extern const QString Attempt_start_row_columns;
// The row whose columns start at `first`.
Attempt_start_row Attempt_start_row_at(const QSqlQuery& q, int first);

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

// A time the record keeps (milliseconds since 1970) in UTC; invalid for none.
QDateTime Utc_time(const QVariant& millis);

// The columns of graded_supplies `g` that Supply_row_at reads, in its order.
extern const QString Supply_row_columns;
// The row whose columns start at `first`.
Supply_row Supply_row_at(const QSqlQuery& q, int first);

} // namespace velmora::record
