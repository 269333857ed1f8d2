// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/student_results.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace velmora::record {

namespace {
// Logs the driver's error and returns false, so the callers return an empty list.
bool Run(QSqlQuery& q)
{
    if (q.exec())
        return true;
    qWarning("Velmora results record: %s", qPrintable(q.lastError().text()));
    return false;
}
} // namespace

// One row per name, ordered by that name's latest start, then by name where those tie.
QStringList Student_names(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT student_name FROM attempts WHERE student_name IS NOT NULL "
                             "GROUP BY student_name ORDER BY max(started_at) DESC, student_name"));
    QStringList names;
    if (Run(q))
        while (q.next())
            names.append(q.value(0).toString());
    return names;
}

// "IS ?" lets an empty name, bound as null, match the unnamed attempts, which "=" never would. In
// SQLite, g.right = 0 yields 1 or 0, so sum counts the supplies not found right. HAVING keeps only
// faults missed at least once or given a wrong try. probe_points are JSON arrays here.
std::vector<Fault_difficulty> Faults_missed_by(const QSqlDatabase& db, const QString& student_name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT g.supply_type, g.fault_code, count(*), sum(g.right = 0), sum(g.wrong_tries), "
        "avg(json_array_length(g.probe_points)) FROM graded_supplies g JOIN attempts a ON a.id = g.attempt "
        "WHERE a.student_name IS ? GROUP BY g.supply_type, g.fault_code HAVING sum(g.right = 0) > 0 OR sum(g.wrong_tries) > 0 "
        "ORDER BY sum(g.right = 0) DESC, sum(g.wrong_tries) DESC, count(*) DESC, g.supply_type, g.fault_code"));
    q.addBindValue(student_name.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(student_name));
    std::vector<Fault_difficulty> faults;
    if (Run(q))
        while (q.next()) {
            Fault_difficulty f = Fault_difficulty_at(q);
            // Column 5 lies beyond what Fault_difficulty_at reads, so it is set afterwards.
            f.mean_probes = q.value(5).toDouble();
            faults.push_back(f);
        }
    return faults;
}

} // namespace velmora::record
