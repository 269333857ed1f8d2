// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_rows.h"

#include "record/number_lists.h"

#include <QSqlQuery>
#include <QVariant>

namespace velmora::record {

namespace {
// A null column reads as an invalid QDateTime, as for an attempt never ended; stored milliseconds
// are read as UTC.
QDateTime Utc(const QVariant& millis)
{
    return millis.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(millis.toLongLong(), Qt::UTC);
}
} // namespace

QDateTime Utc_time(const QVariant& millis)
{
    return Utc(millis);
}

const QString Attempt_start_row_columns = QStringLiteral(
    "a.uuid, a.login_user, a.host, a.exercise, a.supply_type, a.using_voltmeter, a.practice, a.program_version, "
    "a.started_at");

// first is the index of the first of the nine columns, so the row can follow other columns in a
// SELECT; their order must be that of Attempt_start_row_columns.
Attempt_start_row Attempt_start_row_at(const QSqlQuery& q, int first)
{
    const auto at = [&](int column) { return q.value(first + column); };
    return { QUuid::fromRfc4122(at(0).toByteArray()), at(1).toString(), at(2).toString(), at(3).toString(),
        at(4).toString(), at(5).toBool(), at(6).toBool(), at(7).toString(), Utc(at(8)) };
}

const QString Supply_row_columns = QStringLiteral(
    "g.problem, g.supply_type, g.fault_code, g.faulty_part, g.parts_chosen, g.wrong_tries, g.right, g.points, "
    "g.probe_points, g.probe_rows, g.ohmmeter_uses, g.graded_at");

Supply_row Supply_row_at(const QSqlQuery& q, int first)
{
    const auto at = [&](int column) { return q.value(first + column); };
    // Same column order as Supply_row_columns; the three list columns, parts chosen and the two
    // probe lists, are parsed from their JSON text by Number_list.
    return { at(0).toInt(), at(1).toString(), at(2).toInt(), at(3).toInt(), Number_list(at(4).toString()),
        at(5).toInt(), at(6).toBool(), at(7).toInt(), Number_list(at(8).toString()), Number_list(at(9).toString()),
        at(10).toInt(), Utc(at(11)) };
}

} // namespace velmora::record
