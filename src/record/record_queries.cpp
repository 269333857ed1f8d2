// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_queries.h"

#include "exercise/certificate_texts.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace velmora::record {

namespace {

// The attempt's columns, with its score and graded supplies summed.
const QString Attempt_columns = QStringLiteral("SELECT ") + Attempt_start_row_columns
    + QStringLiteral(", a.student_name, a.ended_at, a.ending, a.seconds_on_task, "
                     "(SELECT coalesce(sum(g.points), 0) FROM graded_supplies g WHERE g.attempt = a.id), "
                     "(SELECT count(*) FROM graded_supplies g WHERE g.attempt = a.id) FROM attempts a ");

// An invalid time becomes a null of the integer type, so the filter's "? IS NULL" test holds and
// that side stays open; a valid one becomes milliseconds since 1970, as the record stores times.
QVariant Millis_or_null(const QDateTime& t)
{
    return t.isValid() ? QVariant(t.toMSecsSinceEpoch()) : QVariant(QMetaType(QMetaType::LongLong));
}

// A failure is only logged, and every caller then answers with no rows, so a failed query looks
// like an empty answer.
bool Run(QSqlQuery& q)
{
    if (q.exec())
        return true;
    qWarning("Velmora results record: %s", qPrintable(q.lastError().text()));
    return false;
}

// Runs the query and reads each row of its answer.
template <class Row, class Read> std::vector<Row> Collect(QSqlQuery& q, Read read)
{
    std::vector<Row> rows;
    if (!Run(q))
        return rows;
    while (q.next())
        rows.push_back(read(q));
    return rows;
}

std::vector<Attempt_row> Attempt_rows(QSqlQuery& q)
{
    // Columns 0 to 8 are the start row's nine, read by Attempt_start_row_at; 9 to 14 follow
    // Attempt_columns, whose score is summed from graded_supplies when the query runs.
    return Collect<Attempt_row>(q, [](const QSqlQuery& q) {
        Attempt_row r;
        static_cast<Attempt_start_row&>(r) = Attempt_start_row_at(q, 0);
        r.student_name = q.value(9).toString();
        r.ended_at = Utc_time(q.value(10));
        r.ending = q.value(11).toString();
        r.seconds_on_task = q.value(12).toInt();
        r.score = q.value(13).toInt();
        r.supplies_graded = q.value(14).toInt();
        return r;
    });
}

} // namespace

Student_summary Student_summary_at(const QSqlQuery& q)
{
    // A null in column 4 means no completed attempt, so best_score stays empty instead of reading
    // as 0.
    Student_summary s { q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
        std::nullopt, q.value(5).toInt(), q.value(6).toLongLong() };
    if (!q.value(4).isNull())
        s.best_score = q.value(4).toInt();
    return s;
}

Fault_difficulty Fault_difficulty_at(const QSqlQuery& q)
{
    // Reads five columns; mean_probes stays 0 for the caller to set.
    return { q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
        0 };
}

Part_confusion Part_confusion_at(const QSqlQuery& q)
{
    return { q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() };
}

// Each value appears twice, once for the null test and once for the comparison, so six values are
// bound; with no from time, "NULL IS NULL" makes the first clause true.
const QString Filter_condition = QStringLiteral(
    "(? IS NULL OR a.started_at >= ?) AND (? IS NULL OR a.started_at < ?) AND (? IS NULL OR a.exercise = ?)");

void Bind_filter(QSqlQuery& q, const Results_filter& f)
{
    const QVariant from = Millis_or_null(f.from);
    const QVariant to = Millis_or_null(f.to);
    const QVariant exercise = f.exercise.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(f.exercise);
    // The order must match Filter_condition's placeholders: from, from, to, to, exercise,
    // exercise.
    for (const QVariant& v : { from, from, to, to, exercise, exercise })
        q.addBindValue(v);
}

QString Record_code(const QUuid& attempt)
{
    return QString::fromStdString(Record_code_of(attempt.toString(QUuid::WithoutBraces).toStdString()));
}

std::vector<Attempt_row> Record_queries::attempts_of_student(const QString& name) const
{
    QSqlQuery q(db_);
    // IS rather than = lets the null bound for an empty name match attempts whose student_name is
    // null; a.id orders attempts that started in the same millisecond.
    q.prepare(Attempt_columns + QStringLiteral("WHERE a.student_name IS ? ORDER BY a.started_at, a.id"));
    q.addBindValue(name.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(name));
    return Attempt_rows(q);
}

std::vector<Attempt_row> Record_queries::attempts(const Results_filter& filter) const
{
    QSqlQuery q(db_);
    q.prepare(
        Attempt_columns + QStringLiteral("WHERE ") + Filter_condition + QStringLiteral(" ORDER BY a.started_at, a.id"));
    Bind_filter(q, filter);
    return Attempt_rows(q);
}

std::vector<Supply_row> Record_queries::graded_supplies_of(const QUuid& attempt) const
{
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT ") + Supply_row_columns
        + QStringLiteral(" FROM graded_supplies g JOIN attempts a ON a.id = g.attempt WHERE a.uuid = ? "
                         "ORDER BY g.problem"));
    // The uuid column holds the 16 RFC 4122 bytes, so the id is bound as those bytes.
    q.addBindValue(attempt.toRfc4122());
    return Collect<Supply_row>(q, [](const QSqlQuery& row) { return Supply_row_at(row, 0); });
}

std::vector<Part_confusion> Record_queries::part_confusion(const Results_filter& filter) const
{
    QSqlQuery q(db_);
    // json_each gives one row per part in parts_chosen, and the WHERE keeps those other than the
    // faulty part: faulty part 7 with [4,7] counts one confusion of 4 for 7.
    q.prepare(QStringLiteral("SELECT g.supply_type, g.faulty_part, c.value, count(*) "
                             "FROM graded_supplies g JOIN attempts a ON a.id = g.attempt, json_each(g.parts_chosen) c "
                             "WHERE c.value <> g.faulty_part AND ")
        + Filter_condition
        + QStringLiteral(" GROUP BY g.supply_type, g.faulty_part, c.value "
                         "ORDER BY count(*) DESC, g.supply_type, g.faulty_part, c.value"));
    Bind_filter(q, filter);
    return Collect<Part_confusion>(q, Part_confusion_at);
}

std::vector<Attempt_row> Record_queries::attempts_with_record_code(const QString& code) const
{
    QString hex = code.trimmed();
    hex.remove(u'-');
    if (!QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{8}$")).match(hex).hasMatch())
        return {};
    QSqlQuery q(db_);
    // "3F2A-91C0" without its dash is eight hex digits, the four bytes 3F 2A 91 C0, compared with
    // the blob's first four bytes; fromHex reads either case.
    q.prepare(Attempt_columns + QStringLiteral("WHERE substr(a.uuid, 1, 4) = ? ORDER BY a.started_at"));
    q.addBindValue(QByteArray::fromHex(hex.toLatin1()));
    return Attempt_rows(q);
}

} // namespace velmora::record
