// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's questions asked of a lab server. The server keeps an
// attempt's start, its graded supplies, its end and its name as rows of
// their own; scores are summed from the graded supplies here, as the
// teacher's role reads them.
#include "record/class_record.h"

#include "record/lab_server.h"
#include "record/number_lists.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace velmora::record {

namespace {

// The filter as a condition on attempt_starts `s`; Bind_server_filter binds
// its values in order.
const char* const Server_filter = "(?::timestamptz IS NULL OR s.started_at >= ?::timestamptz) "
                                  "AND (?::timestamptz IS NULL OR s.started_at < ?::timestamptz) "
                                  "AND (?::text IS NULL OR s.exercise = ?::text)";

// A null string, not an empty one, so that the filter's "IS NULL" tests hold when a bound is
// unset.
QVariant Text_or_null(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// Each value is bound twice because each condition first tests it for null, then compares against
// it. Example: from set, to unset, exercise "x" binds from, from, null, null, "x", "x".
void Bind_server_filter(QSqlQuery& q, const Results_filter& f)
{
    // UTC ISO text with milliseconds, which the statement casts with ::timestamptz.
    const QVariant from = Text_or_null(f.from.isValid() ? f.from.toUTC().toString(Qt::ISODateWithMs) : QString());
    const QVariant to = Text_or_null(f.to.isValid() ? f.to.toUTC().toString(Qt::ISODateWithMs) : QString());
    const QVariant exercise = Text_or_null(f.exercise);
    for (const QVariant& v : { from, from, to, to, exercise, exercise })
        q.addBindValue(v);
}

// A null column, such as ended_at for an attempt with no end row, gives an invalid time.
QDateTime Utc_of(const QVariant& v)
{
    return v.isNull() ? QDateTime() : v.toDateTime().toUTC();
}

// An attempt with its end, its name and its score summed from its supplies.
const char* const Attempt_select
    = "SELECT s.id::text, s.login_user, s.host, s.exercise, s.supply_type, s.using_voltmeter, s.practice, "
      "s.program_version, s.started_at, coalesce(n.student_name, ''), e.ended_at, coalesce(e.ending, ''), "
      "coalesce(e.seconds_on_task, 0), coalesce(g.score, 0), coalesce(g.supplies, 0) "
      "FROM velmora.attempt_starts s "
      "LEFT JOIN velmora.attempt_ends e ON e.attempt_id = s.id "
      "LEFT JOIN velmora.attempt_names n ON n.attempt_id = s.id "
      "LEFT JOIN LATERAL (SELECT sum(points)::integer AS score, count(*)::integer AS supplies "
      "FROM velmora.graded_supplies WHERE attempt_id = s.id) g ON true ";

// Reads Attempt_select's fifteen columns by position; a change to that select's columns must
// change these indexes too.
Attempt_row Attempt_at(const QSqlQuery& q)
{
    Attempt_row r;
    // The id is cast to text in the select, so it is parsed from its string form here.
    r.id = QUuid::fromString(q.value(0).toString());
    r.login_user = q.value(1).toString();
    r.host = q.value(2).toString();
    r.exercise = q.value(3).toString();
    r.supply_type = q.value(4).toString();
    r.using_voltmeter = q.value(5).toBool();
    r.practice = q.value(6).toBool();
    r.program_version = q.value(7).toString();
    r.started_at = Utc_of(q.value(8));
    r.student_name = q.value(9).toString();
    r.ended_at = Utc_of(q.value(10));
    r.ending = q.value(11).toString();
    r.seconds_on_task = q.value(12).toInt();
    r.score = q.value(13).toInt();
    r.supplies_graded = q.value(14).toInt();
    return r;
}

QString Next_connection_name()
{
    // Atomic, so records opened at the same time on different threads still get distinct names;
    // QSqlDatabase keeps its connections by name.
    static std::atomic<int> made { 0 };
    return QStringLiteral("velmora-class-server-%1").arg(++made);
}

class Server_class_record final : public Class_record {
public:
    // Each record adds a named connection of its own; problem_ stays empty only when the driver
    // loads and the connection opens.
    explicit Server_class_record(const QString& conninfo)
        : conninfo_(conninfo)
        , connection_(Next_connection_name())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        if (!db.isValid()) {
            problem_ = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql).");
            return;
        }
        db.setConnectOptions(Connection_options(conninfo));
        if (!db.open())
            problem_ = db.lastError().text();
    }

    // The inner scope releases this handle before removeDatabase, which Qt expects to find no
    // handle to the connection still in use.
    ~Server_class_record() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }

    QString where() const override { return conninfo_; }
    QString problem() const override { return problem_; }

    // The exercises of non-practice attempts, each once and in order.
    QStringList exercises() const override
    {
        QSqlQuery q = query(
            "SELECT DISTINCT exercise FROM velmora.attempt_starts WHERE NOT practice ORDER BY exercise", nullptr);
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    // max over ARRAY[start in ms, score] compares element by element, so it picks the latest
    // attempt, and [2] takes its score. Example: starts at 1000 ms with score 5 and at 2000 ms
    // with score 3 give [2000, 3], so 3. Columns are read by position in Student_summary_at.
    std::vector<Student_summary> student_summaries(const Results_filter& filter) const override
    {
        // From the summaries the server keeps as rows arrive, through
        // their covering index.
        QSqlQuery q = query(
            "SELECT s.student_name, s.exercise, count(*), count(*) FILTER (WHERE s.ending = 'completed'), "
            "max(s.score) FILTER (WHERE s.ending = 'completed'), "
            "(max(ARRAY[extract(epoch FROM s.started_at) * 1000, s.score]))[2]::integer, sum(s.seconds_on_task) "
            "FROM velmora.attempt_summaries s WHERE NOT s.practice AND %1 "
            "GROUP BY s.student_name, s.exercise ORDER BY s.student_name COLLATE \"C\", s.exercise COLLATE \"C\"",
            &filter);
        std::vector<Student_summary> rows;
        while (q.next())
            rows.push_back(Student_summary_at(q));
        return rows;
    }

    // One row per exercise and score, counting the completed non-practice attempts with that
    // score.
    std::vector<Score_count> completed_scores(const Results_filter& filter) const override
    {
        QSqlQuery q = query("SELECT s.exercise, s.score, count(*) FROM velmora.attempt_summaries s "
                            "WHERE NOT s.practice AND s.ending = 'completed' AND %1 "
                            "GROUP BY s.exercise, s.score ORDER BY s.exercise COLLATE \"C\", s.score",
            &filter);
        std::vector<Score_count> counts;
        while (q.next())
            counts.push_back({ q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt() });
        return counts;
    }

    // Ordered by the share of supplies not found right, then by mean wrong tries. The float8 casts
    // prevent integer division: 3 of 4 would otherwise give 0 instead of 0.75.
    std::vector<Fault_difficulty> hardest_faults(const Results_filter& filter) const override
    {
        QSqlQuery q = query(
            "SELECT g.supply_type, g.fault_code, count(*), count(*) FILTER (WHERE NOT g.\"right\"), "
            "sum(g.wrong_tries) "
            "FROM velmora.graded_supplies g JOIN velmora.attempt_starts s ON s.id = g.attempt_id WHERE %1 "
            "GROUP BY g.supply_type, g.fault_code "
            "ORDER BY (count(*) FILTER (WHERE NOT g.\"right\"))::float8 / count(*) DESC, "
            "sum(g.wrong_tries)::float8 / count(*) DESC, g.supply_type COLLATE \"C\", g.fault_code",
            &filter);
        std::vector<Fault_difficulty> rows;
        while (q.next())
            rows.push_back(Fault_difficulty_at(q));
        return rows;
    }

    // Each supply comes packed into one '|'-separated text, with right as 0 or 1 and the lists
    // comma-joined; Diagnosis_tally parses the texts and counts them, so the field order must
    // match what add_packed reads.
    std::vector<Fault_diagnosis> diagnosis(const Results_filter& filter) const override
    {
        QSqlQuery q = query("SELECT g.supply_type || '|' || g.fault_code || '|' || g.\"right\"::integer || '|' || "
                            "array_to_string(g.probe_points, ',') || '|' || array_to_string(g.probe_rows, ',') "
                            "FROM velmora.graded_supplies g JOIN velmora.attempt_starts s ON s.id = g.attempt_id "
                            "WHERE %1",
            &filter);
        Diagnosis_tally tally;
        while (q.next())
            tally.add_packed(q.value(0).toString());
        return tally.faults();
    }

    // Unnests each chosen part and keeps those other than the faulty one, counting how often a
    // part was blamed instead; a supply with no parts chosen yields no rows.
    std::vector<Part_confusion> part_confusion(const Results_filter& filter) const override
    {
        QSqlQuery q = query("SELECT g.supply_type, g.faulty_part, c.part, count(*) "
                            "FROM velmora.graded_supplies g JOIN velmora.attempt_starts s ON s.id = g.attempt_id "
                            "CROSS JOIN LATERAL unnest(g.parts_chosen) AS c(part) "
                            "WHERE c.part <> g.faulty_part AND %1 "
                            "GROUP BY g.supply_type, g.faulty_part, c.part "
                            "ORDER BY count(*) DESC, g.supply_type COLLATE \"C\", g.faulty_part, c.part",
            &filter);
        std::vector<Part_confusion> rows;
        while (q.next())
            rows.push_back(Part_confusion_at(q));
        return rows;
    }

    // The name is bound first because its placeholder comes before Server_filter's. Through
    // coalesce, an empty name matches the attempts that have no name row.
    std::vector<Attempt_row> attempts_of_student(const QString& name, const Results_filter& filter) const override
    {
        QSqlQuery q(db());
        q.prepare(QString::fromLatin1(Attempt_select)
            + QStringLiteral("WHERE coalesce(n.student_name, '') = ?::text AND NOT s.practice AND ")
            + QString::fromLatin1(Server_filter) + QStringLiteral(" ORDER BY s.started_at, s.id"));
        q.addBindValue(name);
        Bind_server_filter(q, filter);
        return attempts(q);
    }

    // The lists arrive as comma text for Number_list; rows come in problem order, and the result
    // is empty if the query fails.
    std::vector<Supply_row> graded_supplies_of(const QUuid& attempt) const override
    {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT problem, supply_type, fault_code, faulty_part, array_to_string(parts_chosen, ','), wrong_tries, "
            "\"right\", points, array_to_string(probe_points, ','), array_to_string(probe_rows, ','), ohmmeter_uses, "
            "graded_at FROM velmora.graded_supplies WHERE attempt_id = ?::uuid ORDER BY problem"));
        // Without braces, for the ::uuid cast.
        q.addBindValue(attempt.toString(QUuid::WithoutBraces));
        std::vector<Supply_row> rows;
        if (!exec(q))
            return rows;
        while (q.next())
            rows.push_back({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
                Number_list(q.value(4).toString()), q.value(5).toInt(), q.value(6).toBool(), q.value(7).toInt(),
                Number_list(q.value(8).toString()), Number_list(q.value(9).toString()), q.value(10).toInt(),
                Utc_of(q.value(11)) });
        return rows;
    }

    // A record code is eight hex digits in either case, with dashes allowed anywhere; anything
    // else returns empty without querying.
    std::vector<Attempt_row> attempts_with_record_code(const QString& code) const override
    {
        QString hex = code.trimmed();
        hex.remove(u'-');
        if (hex.size() != 8 || !std::all_of(hex.begin(), hex.end(), [](QChar c) { return c.isDigit() ||
                QStringLiteral("abcdefABCDEF").contains(c); }))
            return {};
        hex = hex.toLower();
        // The ids that start with the code: a range of the primary key.
        QSqlQuery q(db());
        q.prepare(QString::fromLatin1(Attempt_select)
            + QStringLiteral("WHERE s.id BETWEEN ?::uuid AND ?::uuid ORDER BY s.started_at"));
        // Example: "1A2B-3C4D" becomes "1a2b3c4d", and the range runs from 1a2b3c4d-0000-… to
        // 1a2b3c4d-ffff-…, covering every id that begins with those digits.
        q.addBindValue(hex + QStringLiteral("-0000-0000-0000-000000000000"));
        q.addBindValue(hex + QStringLiteral("-ffff-ffff-ffff-ffffffffffff"));
        return attempts(q);
    }

private:
    // false: never opens here; it returns the connection that the constructor opened.
    QSqlDatabase db() const { return QSqlDatabase::database(connection_, false); }

    // On failure, logs the error and returns false; the callers then return empty results.
    bool exec(QSqlQuery& q) const
    {
        if (q.exec())
            return true;
        qWarning("Velmora class view, lab server: %s", qPrintable(q.lastError().text()));
        return false;
    }

    // The statement, its %1 the filter when one is given, run forward only.
    QSqlQuery query(const char* sql, const Results_filter* filter) const
    {
        // Only statements given a filter have a %1 and placeholders. If execution fails the query
        // is not active, so the caller's next() loop yields no rows.
        QSqlQuery q(db());
        q.setForwardOnly(true);
        QString text = QString::fromLatin1(sql);
        if (filter)
            text = text.arg(QString::fromLatin1(Server_filter));
        q.prepare(text);
        if (filter)
            Bind_server_filter(q, *filter);
        exec(q);
        return q;
    }

    std::vector<Attempt_row> attempts(QSqlQuery& q) const
    {
        std::vector<Attempt_row> rows;
        if (!exec(q))
            return rows;
        while (q.next())
            rows.push_back(Attempt_at(q));
        return rows;
    }

    QString conninfo_;
    QString connection_;
    QString problem_;
};

} // namespace

// Always returns a record; problem() tells whether the connection opened.
std::unique_ptr<Class_record> Open_server_class_record(const QString& conninfo)
{
    return std::make_unique<Server_class_record>(conninfo);
}

} // namespace velmora::record
