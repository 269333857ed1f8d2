// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/local_record.h"

#include "record/local_schema.h"
#include "record/number_lists.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVariant>
#include <QtDebug>

#include <atomic>

namespace velmora::record {

namespace {

// Each Local_record gets its own Qt connection name, with a prefix other than the lab server's, so
// the two never meet in Qt's registry.
QString Next_connection_name()
{
    static std::atomic<int> made { 0 };
    return QStringLiteral("velmora-record-%1").arg(++made);
}

qint64 Now()
{
    // Milliseconds since the epoch, the unit of the times this file writes.
    return QDateTime::currentMSecsSinceEpoch();
}

QByteArray Uuid_bytes(const std::string& attempt_id)
{
    // The 16-byte binary form the uuid column holds; waiting() turns it back with fromRfc4122.
    return QUuid::fromString(QString::fromStdString(attempt_id)).toRfc4122();
}

bool Run(QSqlQuery& q, const char* what)
{
    if (q.exec())
        return true;
    qWarning("Velmora results record: %s: %s", what, qPrintable(q.lastError().text()));
    return false;
}

} // namespace

Machine_identity Machine_identity::Of_this_machine()
{
    // USER first, then LOGNAME; both missing leaves the user empty. The version is a null string
    // here and is made empty by the constructor.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    return { user, QSysInfo::machineHostName(), QString() };
}

QString Local_record::Default_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.sqlite");
}

Local_record::Local_record(const QString& path, Machine_identity machine, Outbox outbox)
    : path_(path)
    , connection_(Next_connection_name())
    , machine_(std::move(machine))
    , outbox_(outbox)
{
    // Qt binds a null string as SQL NULL; an unknown user or host is empty.
    for (QString* text : { &machine_.login_user, &machine_.host, &machine_.program_version })
        if (text->isNull())
            *text = QStringLiteral("");
    // A file that exists is first only read: a newer program's record is
    // never opened for writing at all.
    if (QFileInfo::exists(path_) && !open_read_only())
        return;
    // Reached when the file did not exist, or when open_read_only found a version this program
    // knows and closed it again; for a newer version writable_ stays false and the record stays
    // open only for reading.
    if (!QFileInfo::exists(path_) || writable_)
        open_writable();
}

Local_record::~Local_record()
{
    // Pending writes reach the disk before the connection goes; the handle's block ends before
    // removeDatabase so that no copy is left.
    wait_until_on_disk();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase Local_record::database() const
{
    // The connection is found but not reopened if it is closed.
    return QSqlDatabase::database(connection_, false);
}

bool Local_record::connect(const QString& options)
{
    // addDatabase under an existing name replaces that connection, so open_read_only removes its
    // own before open_writable adds one. BUSY_TIMEOUT lets a statement wait up to 5000 ms for
    // another connection's lock.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(options);
    if (db.open())
        return true;
    problem_ = db.lastError().text();
    return false;
}

// Reads the file's version; leaves it open read only when a newer program
// wrote it, and marks it for writing otherwise.
bool Local_record::open_read_only()
{
    {
        if (!connect(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")))
            return false;
        QSqlDatabase db = database();
        const int version = Schema_version_of(db);
        // A negative version means the file is not a Velmora record; the constructor then stops
        // and the file is left as it is.
        if (version < 0) {
            problem_ = QStringLiteral("%1 is not a Velmora results record; it is left as it is.").arg(path_);
            return false;
        }
        if (version > Local_schema_version) {
            // open_ lets reads such as waiting_to_send work, while writable_ stays false, so
            // nothing is written.
            open_ = true;
            problem_ = QStringLiteral("The results record %1 was written by a newer version of Velmora (record "
                                      "version %2, this program knows up to %3). It is only read: new results "
                                      "are not recorded in it.")
                           .arg(path_)
                           .arg(version)
                           .arg(Local_schema_version);
            return true;
        }
        // Same or older version: closed, removed once the block ends, and writable_ tells the
        // constructor to reopen it for writing, where Migrate brings it up to date.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    writable_ = true;
    return true;
}

bool Local_record::open_writable()
{
    // Cleared first: a failure below leaves the record unwritable even though open_read_only had
    // set the flag.
    writable_ = false;
    // Creates the folder for a record that does not exist yet.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!connect(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000")))
        return false;
    QSqlDatabase db = database();
    QSqlQuery q(db);
    // WAL journaling with NORMAL syncing, and foreign key checks, are set before the schema is
    // touched.
    for (const char* pragma : { "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON" }) {
        if (!q.exec(QString::fromLatin1(pragma))) {
            problem_ = q.lastError().text();
            return false;
        }
    }
    if (const QString failed = Migrate(db); !failed.isEmpty()) {
        problem_ = QStringLiteral("The results record %1 could not be prepared: %2").arg(path_, failed);
        return false;
    }
    open_ = true;
    writable_ = true;
    problem_.clear();
    // writable_ becomes true only together with wal_sync_, so every write path guarded by
    // writable_ can call it.
    wal_sync_ = std::make_unique<Wal_sync>(QFileInfo(path_).absoluteFilePath().toStdString());
    return true;
}

void Local_record::wait_until_on_disk()
{
    if (wal_sync_)
        wal_sync_->wait_until_flushed();
}

std::string Local_record::new_attempt_id()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

// `write` returns the attempt's local key, or -1 when it failed.
template <class Write> void Local_record::write_result(Outbox_kind kind, int problem, Write write)
{
    // A record opened only for reading drops results silently.
    if (!writable_)
        return;
    QSqlDatabase db = database();
    // The result's row and its outbox entry share one transaction, so either both are recorded or
    // neither is.
    if (!db.transaction()) {
        qWarning("Velmora results record: %s", qPrintable(db.lastError().text()));
        return;
    }
    const qint64 attempt = write(db);
    bool written = attempt >= 0;
    if (written && outbox_ == Outbox::On) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO outbox (kind, attempt, problem) VALUES (?, ?, ?)"));
        q.addBindValue(static_cast<int>(kind));
        q.addBindValue(attempt);
        // A problem number of 0 or less is stored as NULL, as it is for starts, ends and names.
        q.addBindValue(problem > 0 ? QVariant(problem) : QVariant());
        written = Run(q, "queueing a result");
    }
    if (!written || !db.commit()) {
        db.rollback();
        qWarning("Velmora results record: a result was not recorded");
        return;
    }
    // The sync is asked for only after a commit.
    wal_sync_->request();
}

void Local_record::attempt_began(const Attempt_start& start)
{
    write_result(Outbox_kind::Attempt_start, 0, [&](QSqlDatabase& db) -> qint64 {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO attempts (uuid, login_user, host, exercise, supply_type, using_voltmeter, practice, "
            "program_version, started_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(Uuid_bytes(start.attempt_id));
        q.addBindValue(machine_.login_user);
        q.addBindValue(machine_.host);
        q.addBindValue(QString::fromStdString(start.exercise));
        q.addBindValue(QString::fromStdString(start.supply_type));
        q.addBindValue(start.using_voltmeter ? 1 : 0);
        q.addBindValue(start.practice ? 1 : 0);
        q.addBindValue(machine_.program_version);
        q.addBindValue(Now());
        if (!Run(q, "recording an attempt's start"))
            return -1;
        // The new row's key is cached by attempt id so that later events of this attempt skip the
        // lookup.
        const qint64 id = q.lastInsertId().toLongLong();
        local_ids_.insert(QString::fromStdString(start.attempt_id), id);
        return id;
    });
}

qint64 Local_record::local_id_of(const std::string& attempt_id)
{
    const QString key = QString::fromStdString(attempt_id);
    // Cache first, then the table; -1 when the attempt is in neither, for example an id whose
    // start was never recorded.
    if (const auto found = local_ids_.constFind(key); found != local_ids_.constEnd())
        return *found;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT id FROM attempts WHERE uuid = ?"));
    q.addBindValue(Uuid_bytes(attempt_id));
    if (!Run(q, "finding an attempt") || !q.next())
        return -1;
    const qint64 id = q.value(0).toLongLong();
    local_ids_.insert(key, id);
    return id;
}

void Local_record::supply_graded(const Graded_supply& g)
{
    if (!writable_)
        return;
    const qint64 attempt = local_id_of(g.attempt_id);
    if (attempt < 0)
        return;
    // The probes are split into two lists of the same length, points and rows, stored as text; the
    // class view reads them back pair by pair.
    std::vector<int> points;
    std::vector<int> rows;
    for (const Probe_step& p : g.probes) {
        points.push_back(p.point);
        rows.push_back(p.row);
    }
    // The entry carries g.problem so that waiting() can join this supply by attempt and problem.
    write_result(Outbox_kind::Graded_supply, g.problem, [&](QSqlDatabase& db) -> qint64 {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO graded_supplies (attempt, problem, supply_type, fault_code, faulty_part, parts_chosen, "
            "wrong_tries, right, points, probe_points, probe_rows, ohmmeter_uses, graded_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(attempt);
        q.addBindValue(g.problem);
        q.addBindValue(QString::fromStdString(g.supply_type));
        q.addBindValue(g.fault_code);
        q.addBindValue(g.faulty_part);
        q.addBindValue(Number_list_text(g.parts_chosen));
        q.addBindValue(g.wrong_tries);
        q.addBindValue(g.right ? 1 : 0);
        q.addBindValue(g.points);
        q.addBindValue(Number_list_text(points));
        q.addBindValue(Number_list_text(rows));
        q.addBindValue(g.ohmmeter_uses);
        q.addBindValue(Now());
        return Run(q, "recording a graded supply") ? attempt : -1;
    });
}

// An attempt's row gets what happened once (its end, its name); a second
// telling changes nothing and queues nothing.
void Local_record::complete_attempt(Outbox_kind kind, const std::string& attempt_id, const QString& update,
    const QVariantList& values, const char* what)
{
    if (!writable_)
        return;
    const qint64 attempt = local_id_of(attempt_id);
    if (attempt < 0)
        return;
    write_result(kind, 0, [&](QSqlDatabase& db) -> qint64 {
        QSqlQuery q(db);
        q.prepare(update);
        for (const QVariant& v : values)
            q.addBindValue(v);
        q.addBindValue(attempt);
        // The WHERE clause matches only while the field is NULL; a second telling affects no row
        // and returns -1, so write_result rolls back and no outbox entry is made.
        return Run(q, what) && q.numRowsAffected() == 1 ? attempt : -1;
    });
}

void Local_record::attempt_ended(const Attempt_end& end)
{
    // An end is stored as "completed" or "quit"; its time is taken now, not from the event.
    complete_attempt(Outbox_kind::Attempt_end, end.attempt_id,
        QStringLiteral("UPDATE attempts SET ended_at = ?, ending = ?, seconds_on_task = ? "
                       "WHERE id = ? AND ended_at IS NULL"),
        { Now(), end.ending == Attempt_ending::Completed ? QStringLiteral("completed") : QStringLiteral("quit"),
            static_cast<qint64>(end.seconds_on_task) },
        "recording an attempt's end");
}

void Local_record::student_named(const Student_named& named)
{
    complete_attempt(Outbox_kind::Student_named, named.attempt_id,
        QStringLiteral("UPDATE attempts SET student_name = ? WHERE id = ? AND student_name IS NULL"),
        { QString::fromStdString(named.name) }, "recording the student's name");
}

int Local_record::waiting_to_send() const
{
    // Counts even for a record opened only for reading; 0 when it is not open or when the count
    // fails.
    if (!open_)
        return 0;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM outbox")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

Outbox_batch Local_record::waiting(int most) const
{
    Outbox_batch batch;
    // A record opened only for reading gives an empty batch, which send_waiting takes as an empty
    // outbox.
    if (!writable_)
        return batch;
    QSqlQuery q(database());
    // Column positions: 0 seq, 1 kind, the start's columns from 2 with the attempt id at 2, then
    // ended_at at 11, ending 12, seconds 13, student name 14 and the supply's columns from 15; the
    // indexes below depend on this layout. The LEFT JOIN fills the supply columns only for entries
    // of kind 2 whose problem matches a graded supply of the attempt.
    q.setForwardOnly(true);
    // One pass over the outbox in the order the results happened; each entry
    // reads its row from the tables it stands for.
    q.prepare(
        QStringLiteral("SELECT o.seq, o.kind, %1, a.ended_at, a.ending, a.seconds_on_task, a.student_name, "
                       "%2 FROM outbox o JOIN attempts a ON a.id = o.attempt "
                       "LEFT JOIN graded_supplies g ON o.kind = 2 AND g.attempt = o.attempt AND g.problem = o.problem "
                       "ORDER BY o.seq LIMIT ?")
            .arg(Attempt_start_row_columns, Supply_row_columns));
    // most is the LIMIT: at most that many entries, oldest first.
    q.addBindValue(most);
    if (!Run(q, "reading the outbox"))
        return batch;
    while (q.next()) {
        // Every entry's seq is kept, so remove_sent deletes exactly what was read.
        batch.entries.push_back(q.value(0).toLongLong());
        const QUuid attempt = QUuid::fromRfc4122(q.value(2).toByteArray());
        switch (static_cast<Outbox_kind>(q.value(1).toInt())) {
        case Outbox_kind::Attempt_start:
            batch.starts.push_back(Attempt_start_row_at(q, 2));
            break;
        case Outbox_kind::Graded_supply:
            batch.supplies.push_back({ attempt, Supply_row_at(q, 15) });
            break;
        case Outbox_kind::Attempt_end:
            // An end sends the attempt's end fields as they stand when the outbox is read.
            batch.ends.push_back({ attempt, q.value(12).toString(), Utc_time(q.value(11)), q.value(13).toInt() });
            break;
        case Outbox_kind::Student_named:
            batch.names.push_back({ attempt, q.value(14).toString() });
            break;
        }
    }
    return batch;
}

bool Local_record::remove_sent(const Outbox_batch& batch)
{
    if (!writable_)
        return false;
    QSqlDatabase db = database();
    if (!db.transaction())
        return false;
    // One transaction: either every entry of the batch leaves the outbox or none does, and then
    // the batch is sent again later.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM outbox WHERE seq = ?"));
    for (const qint64 seq : batch.entries) {
        q.addBindValue(seq);
        if (!Run(q, "clearing the outbox")) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit())
        return false;
    wal_sync_->request();
    return true;
}

int Local_record::forget_student(const QString& name)
{
    if (!writable_)
        return -1;
    QSqlQuery q(database());
    // Removes every attempt with exactly this name; unnamed attempts hold NULL, which = never
    // matches.
    q.prepare(QStringLiteral("DELETE FROM attempts WHERE student_name = ?"));
    q.addBindValue(name);
    if (!Run(q, "forgetting a student"))
        return -1;
    // Cached keys may belong to deleted attempts, so the whole cache is dropped.
    local_ids_.clear();
    wal_sync_->request();
    // The count of attempts removed; -1 for a record opened only for reading or a failed delete.
    return q.numRowsAffected();
}

} // namespace velmora::record
