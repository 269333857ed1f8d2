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

#include <atomic>
#include <functional>

namespace velmora::record {

namespace {

// Each Lab_server registers its own Qt connection under a fresh name; the counter is atomic so
// servers made on different threads never share one, and the prefix keeps it apart from the local
// record's names.
QString Next_connection_name()
{
    static std::atomic<int> made { 0 };
    return QStringLiteral("velmora-lab-server-%1").arg(++made);
}

// UTC ISO 8601 text with milliseconds, which the server casts to timestamptz.
QString Timestamp(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

QString Uuid_text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

// A column of a batch as a PostgreSQL array literal, bound as one value:
// the server unnests the columns into rows, so a batch of any size is one
// statement with one parameter per column, not one per value.
class Column {
public:
    void add(int number) { elements_ << QString::number(number); }
    void add(bool truth) { elements_ << (truth ? QStringLiteral("t") : QStringLiteral("f")); }
    // Text goes in double quotes, its quotes and backslashes escaped, so
    // that commas, braces and anything else a name holds stay in it.
    void add(const QString& text)
    {
        QString quoted = text;
        // Backslashes are doubled before quotes are escaped; the other order would double the
        // backslash just put before each quote. The name a"b becomes "a\"b".
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        elements_ << u'"' + quoted + u'"';
    }
    // Three numbers give {1,2,3}; a column with no elements gives {}.
    QString literal() const { return u'{' + elements_.join(u',') + u'}'; }

private:
    QStringList elements_;
};

// Inserts the rows of one table in one statement; rows already there stay
// as they are. `select` turns the unnested columns c0, c1, ... into the
// table's columns; `bind` adds one row to the columns.
template <class Row>
bool Insert_rows(QSqlDatabase& db, const QString& insert, const QStringList& column_types, const QString& select,
    const QString& conflict, const std::vector<Row>& rows,
    const std::function<void(std::vector<Column>&, const Row&)>& bind, QString& problem)
{
    // A table with nothing in this batch sends no statement.
    if (rows.empty())
        return true;
    std::vector<Column> columns(static_cast<std::size_t>(column_types.size()));
    for (const Row& row : rows)
        bind(columns, row);
    QStringList unnested;
    QStringList names;
    // For the types uuid and text this builds "?::uuid[], ?::text[]" and the names c0, c1.
    for (qsizetype c = 0; c < column_types.size(); ++c) {
        unnested << QStringLiteral("?::%1[]").arg(column_types[c]);
        names << QStringLiteral("c%1").arg(c);
    }
    QSqlQuery q(db);
    // For those two columns: INSERT ... SELECT c0, c1 FROM unnest(?::uuid[], ?::text[]) AS u(c0,
    // c1) ON CONFLICT (id) DO NOTHING; unnest over several arrays pairs their elements into rows.
    const QString sql = insert + QStringLiteral(" SELECT ") + select + QStringLiteral(" FROM unnest(")
        + unnested.join(QStringLiteral(", ")) + QStringLiteral(") AS u(") + names.join(QStringLiteral(", "))
        + QStringLiteral(") ON CONFLICT ") + conflict + QStringLiteral(" DO NOTHING");
    // Only the reason is set here; ending the transaction is left to the caller.
    if (!q.prepare(sql)) {
        problem = q.lastError().text();
        return false;
    }
    // One bound value per column, in the order of the placeholders.
    for (const Column& column : columns)
        q.addBindValue(column.literal());
    if (!q.exec()) {
        problem = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QString Connection_options(const QString& conninfo)
{
    QString options = conninfo.trimmed();
    // Text without '=' is a service name: "lab" becomes "service=lab connect_timeout=5". The
    // pattern wants the key at the start or after a space, so a given connect_timeout is kept and
    // no second one is added.
    if (!options.contains(u'='))
        options = QStringLiteral("service=") + options;
    if (!options.contains(QRegularExpression(QStringLiteral("(^|\\s)connect_timeout\\s*="))))
        options += QStringLiteral(" connect_timeout=5");
    return options;
}

Lab_server::Lab_server(const QString& conninfo)
    : connection_(Next_connection_name())
{
    // When the PostgreSQL driver cannot be loaded, connect() later finds the connection invalid
    // and returns false, and problem() keeps this message.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
    if (!db.isValid()) {
        problem_ = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql).");
        return;
    }
    // Only the options are set; nothing connects until connect().
    db.setConnectOptions(Connection_options(conninfo));
}

Lab_server::~Lab_server()
{
    {
        // The handle lives in its own block so that no copy remains when removeDatabase drops the
        // connection, which Qt expects.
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
        // Any open transaction ends before the session is closed.
        db.rollback();
        db.close();
    }
}

bool Lab_server::connect()
{
    // An already open connection is taken as good; deliver() finds out otherwise when its
    // transaction cannot begin.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.isValid())
        return false;
    if (db.isOpen())
        return true;
    if (!db.open()) {
        problem_ = db.lastError().text();
        return false;
    }
    // A successful open clears the reason left by an earlier failure.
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
        // Closing lets connect() open a new session; a second failure to begin is reported, and
        // fail() closes the connection again.
        db.close();
        if (!connect() || !db.transaction()) {
            fail(db.lastError().text());
            return false;
        }
    }
    QString why;
    // Starts first: the other rows refer to them.
    using Columns = std::vector<Column>;
    // The tables go in order and && stops at the first failing insert, leaving its reason in why;
    // all run in the one transaction, so a failure commits none of the batch.
    const bool inserted
        = Insert_rows<Outbox_batch::Start>(
              db,
              QStringLiteral("INSERT INTO velmora.attempt_starts (id, login_user, host, exercise, supply_type, "
                             "using_voltmeter, practice, program_version, started_at)"),
              { QStringLiteral("uuid"), QStringLiteral("text"), QStringLiteral("text"), QStringLiteral("text"),
                  QStringLiteral("text"), QStringLiteral("boolean"), QStringLiteral("boolean"), QStringLiteral("text"),
                  QStringLiteral("timestamptz") },
              QStringLiteral("c0, c1, c2, c3, c4, c5, c6, c7, c8"), QStringLiteral("(id)"), batch.starts,
              [](Columns& c, const Outbox_batch::Start& s) {
                  c[0].add(Uuid_text(s.id));
                  c[1].add(s.login_user);
                  c[2].add(s.host);
                  c[3].add(s.exercise);
                  c[4].add(s.supply_type);
                  c[5].add(s.using_voltmeter);
                  c[6].add(s.practice);
                  c[7].add(s.program_version);
                  c[8].add(Timestamp(s.started_at));
              },
              why)
        && Insert_rows<Outbox_batch::Supply>(
            db,
            QStringLiteral("INSERT INTO velmora.graded_supplies (attempt_id, problem, supply_type, fault_code, "
                           "faulty_part, parts_chosen, wrong_tries, \"right\", points, probe_points, probe_rows, "
                           "ohmmeter_uses, graded_at)"),
            { QStringLiteral("uuid"), QStringLiteral("smallint"), QStringLiteral("text"), QStringLiteral("smallint"),
                QStringLiteral("smallint"), QStringLiteral("text"), QStringLiteral("smallint"),
                QStringLiteral("boolean"), QStringLiteral("smallint"), QStringLiteral("text"), QStringLiteral("text"),
                QStringLiteral("smallint"), QStringLiteral("timestamptz") },
            // The lists travel as array literals in a text column of their own.
            QStringLiteral("c0, c1, c2, c3, c4, c5::smallint[], c6, c7, c8, c9::smallint[], c10::smallint[], c11, c12"),
            QStringLiteral("(attempt_id, problem)"), batch.supplies,
            [](Columns& c, const Outbox_batch::Supply& supply) {
                const Supply_row& g = supply.row;
                c[0].add(Uuid_text(supply.attempt));
                c[1].add(g.problem);
                c[2].add(g.supply_type);
                c[3].add(g.fault_code);
                c[4].add(g.faulty_part);
                c[5].add(Array_literal(g.parts_chosen));
                c[6].add(g.wrong_tries);
                // The column "right" is quoted in the insert because RIGHT is an SQL keyword.
                c[7].add(g.right);
                c[8].add(g.points);
                c[9].add(Array_literal(g.probe_points));
                c[10].add(Array_literal(g.probe_rows));
                c[11].add(g.ohmmeter_uses);
                c[12].add(Timestamp(g.graded_at));
            },
            why)
        && Insert_rows<Outbox_batch::End>(
            db, QStringLiteral("INSERT INTO velmora.attempt_ends (attempt_id, ending, ended_at, seconds_on_task)"),
            { QStringLiteral("uuid"), QStringLiteral("text"), QStringLiteral("timestamptz"),
                QStringLiteral("integer") },
            QStringLiteral("c0, c1, c2, c3"), QStringLiteral("(attempt_id)"), batch.ends,
            [](Columns& c, const Outbox_batch::End& e) {
                c[0].add(Uuid_text(e.attempt));
                c[1].add(e.ending);
                c[2].add(Timestamp(e.ended_at));
                c[3].add(e.seconds_on_task);
            },
            why)
        && Insert_rows<Outbox_batch::Name>(
            db, QStringLiteral("INSERT INTO velmora.attempt_names (attempt_id, student_name)"),
            { QStringLiteral("uuid"), QStringLiteral("text") }, QStringLiteral("c0, c1"),
            QStringLiteral("(attempt_id)"), batch.names,
            [](Columns& c, const Outbox_batch::Name& n) {
                c[0].add(Uuid_text(n.attempt));
                c[1].add(n.student_name);
            },
            why);
    if (!inserted) {
        fail(why);
        return false;
    }
    // Only a committed batch counts as delivered; a failed commit also rolls back and closes.
    if (!db.commit()) {
        fail(db.lastError().text());
        return false;
    }
    return true;
}

// Reads, delivers and clears the outbox a batch at a time; results counts outbox entries. If the
// server commits but remove_sent fails, the batch stays and is sent again later, where ON CONFLICT
// DO NOTHING leaves the server's rows as they are.
Lab_server::Sent Lab_server::send_waiting(Local_record& record, int batch_size)
{
    Sent sent;
    for (;;) {
        const Outbox_batch batch = record.waiting(batch_size);
        if (batch.empty()) {
            // Only an empty read marks the outbox as emptied; a return on failure leaves all
            // false.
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
