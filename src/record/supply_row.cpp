// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/supply_row.h"

#include "record/number_lists.h"

#include <QSqlQuery>
#include <QVariant>

namespace velmora::record {

// The order must match Supply_row_at's positions 0 to 11.
const QString Supply_row_columns = QStringLiteral(
    "g.problem, g.supply_type, g.fault_code, g.faulty_part, g.parts_chosen, g.wrong_tries, g.right, g.points, "
    "g.probe_points, g.probe_rows, g.ohmmeter_uses, g.graded_at");

// The lists arrive as text for Number_list, and graded_at as milliseconds since 1970, read as UTC.
Supply_row Supply_row_at(const QSqlQuery& q, int first)
{
    const auto at = [&](int column) { return q.value(first + column); };
    return { at(0).toInt(), at(1).toString(), at(2).toInt(), at(3).toInt(), Number_list(at(4).toString()),
        at(5).toInt(), at(6).toBool(), at(7).toInt(), Number_list(at(8).toString()), Number_list(at(9).toString()),
        at(10).toInt(), QDateTime::fromMSecsSinceEpoch(at(11).toLongLong(), Qt::UTC) };
}

} // namespace velmora::record
