// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/lab_server.h"

#include "record/local_record.h"
#include "record/number_lists.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <functional>

namespace velmora::record {

namespace {

QString Next_connection_name()
{
    static std::atomic<int> made { 0 };
    return QStringLiteral("velmora-lab-server-%1").arg(++made);
}

QString Timestamp(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QString Uuid_text(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

// Rows of one table, inserted in as few statements as the server takes:
// PostgreSQL allows 65,535 parameters in one statement.
template <class Row>
bool Insert_rows(QSqlDatabase& db, const QString& head, const QString& row_pattern, int columns,
    const QString& conflict, const std::vector<Row>& rows, const std::function<void(QSqlQuery&, const Row&)>& bind,
    QString& problem)
{
    const std::size_t per_statement = static_cast<std::size_t>(60'000 / columns);
    for (std::size_t first = 0; first < rows.size(); first += per_statement) {
        const std::size_t count = std::min(per_statement, rows.size() - first);
        QStringList patterns;
        for (std::size_t i = 0; i < count; ++i)
            patterns << row_pattern;
        QSqlQuery q(db);
        if (!q.prepare(head + patterns.join(u',') + QStringLiteral(" ON CONFLICT ") + conflict
                + QStringLiteral(" DO NOTHING"))) {
            problem = q.lastError().text();
            return false;
        }
        for (std::size_t i = first; i < first + count; ++i)
            bind(q, rows[i]);
        if (!q.exec()) {
            problem = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

QString Connection_options(const QString& conninfo)
{
    QString options = conninfo.trimmed();
    if (!options.contains(u'='))
        options = QStringLiteral("service=") + options;
    if (!options.contains(QRegularExpression(QStringLiteral("(^|\\s)connect_timeout\\s*="))))
        options += QStringLiteral(" connect_timeout=5");
    return options;
}

Lab_server::Lab_server(const QString& conninfo)
    : connection_(Next_connection_name())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
    if (!db.isValid()) {
        problem_ = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql).");
        return;
    }
    db.setConnectOptions(Connection_options(conninfo));
}

Lab_server::~Lab_server()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void Lab_server::fail(const QString& why)
{
    problem_ = why;
    // A failed statement may mean a lost connection: start afresh next time.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isOpen()) {
        db.rollback();
        db.close();
    }
}

bool Lab_server::connect()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.isValid())
        return false;
    if (db.isOpen())
        return true;
    if (!db.open()) {
        problem_ = db.lastError().text();
        return false;
    }
    problem_.clear();
    return true;
}

bool Lab_server::deliver(const Outbox_batch& batch)
{
    if (batch.empty())
        return true;
    if (!connect())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // A connection the server dropped (a restart) still looks open: begin
    // on a fresh one.
    if (!db.transaction()) {
        db.close();
        if (!connect() || !db.transaction()) {
            fail(db.lastError().text());
            return false;
        }
    }
    QString why;
    // Starts first: the other rows refer to them.
    const bool inserted
        = Insert_rows<Outbox_batch::Start>(db,
              QStringLiteral("INSERT INTO velmora.attempt_starts (id, login_user, host, exercise, supply_type, "
                             "using_voltmeter, practice, program_version, started_at) VALUES "),
              QStringLiteral("(?::uuid, ?, ?, ?, ?, ?, ?, ?, ?::timestamptz)"), 9, QStringLiteral("(id)"),
              batch.starts,
              [](QSqlQuery& q, const Outbox_batch::Start& s) {
                  q.addBindValue(Uuid_text(s.attempt));
                  q.addBindValue(s.login_user);
                  q.addBindValue(s.host);
                  q.addBindValue(s.exercise);
                  q.addBindValue(s.supply_type);
                  q.addBindValue(s.using_voltmeter);
                  q.addBindValue(s.practice);
                  q.addBindValue(s.program_version);
                  q.addBindValue(Timestamp(s.started_at));
              },
              why)
        && Insert_rows<Outbox_batch::Supply>(db,
            QStringLiteral("INSERT INTO velmora.graded_supplies (attempt_id, problem, supply_type, fault_code, "
                           "faulty_part, parts_chosen, wrong_tries, \"right\", points, probe_points, probe_rows, "
                           "ohmmeter_uses, graded_at) VALUES "),
            QStringLiteral("(?::uuid, ?, ?, ?, ?, ?::smallint[], ?, ?, ?, ?::smallint[], ?::smallint[], ?, "
                           "?::timestamptz)"),
            13, QStringLiteral("(attempt_id, problem)"), batch.supplies,
            [](QSqlQuery& q, const Outbox_batch::Supply& g) {
                q.addBindValue(Uuid_text(g.attempt));
                q.addBindValue(g.problem);
                q.addBindValue(g.supply_type);
                q.addBindValue(g.fault_code);
                q.addBindValue(g.faulty_part);
                q.addBindValue(Array_literal(g.parts_chosen));
                q.addBindValue(g.wrong_tries);
                q.addBindValue(g.right);
                q.addBindValue(g.points);
                q.addBindValue(Array_literal(g.probe_points));
                q.addBindValue(Array_literal(g.probe_rows));
                q.addBindValue(g.ohmmeter_uses);
                q.addBindValue(Timestamp(g.graded_at));
            },
            why)
        && Insert_rows<Outbox_batch::End>(db,
            QStringLiteral(
                "INSERT INTO velmora.attempt_ends (attempt_id, ending, ended_at, seconds_on_task) VALUES "),
            QStringLiteral("(?::uuid, ?, ?::timestamptz, ?)"), 4, QStringLiteral("(attempt_id)"), batch.ends,
            [](QSqlQuery& q, const Outbox_batch::End& e) {
                q.addBindValue(Uuid_text(e.attempt));
                q.addBindValue(e.ending);
                q.addBindValue(Timestamp(e.ended_at));
                q.addBindValue(e.seconds_on_task);
            },
            why)
        && Insert_rows<Outbox_batch::Name>(db,
            QStringLiteral("INSERT INTO velmora.attempt_names (attempt_id, student_name) VALUES "),
            QStringLiteral("(?::uuid, ?)"), 2, QStringLiteral("(attempt_id)"), batch.names,
            [](QSqlQuery& q, const Outbox_batch::Name& n) {
                q.addBindValue(Uuid_text(n.attempt));
                q.addBindValue(n.student_name);
            },
            why);
    if (!inserted) {
        fail(why);
        return false;
    }
    if (!db.commit()) {
        fail(db.lastError().text());
        return false;
    }
    return true;
}

Lab_server::Sent Lab_server::send_waiting(Local_record& record, int batch_size)
{
    Sent sent;
    for (;;) {
        const Outbox_batch batch = record.waiting(batch_size);
        if (batch.empty()) {
            sent.all = true;
            return sent;
        }
        // Whatever fails from here leaves the batch in the outbox; sending it
        // again is harmless.
        if (!deliver(batch) || !record.remove_sent(batch))
            return sent;
        sent.results += static_cast<int>(batch.entries.size());
    }
}

} // namespace velmora::record
