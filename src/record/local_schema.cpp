// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/local_schema.h"

#include <QSqlError>
#include <QStringList>
#include <QSqlQuery>

#include <array>

namespace velmora::record {

namespace {

// Forward-only steps: step i brings version i to i + 1. A released step is
// never changed; a change of schema is a new step at the end.
const std::array<const char*, Local_schema_version> Steps { {
    // 1: attempts, their graded supplies, and the outbox for a lab server.
    // Times are milliseconds since 1970 (UTC). An attempt's id is its
    // 16-byte UUID; the local integer key keeps the graded supplies small.
    R"(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (0);
CREATE TABLE attempts (
    id INTEGER PRIMARY KEY,
    uuid BLOB NOT NULL UNIQUE CHECK (length(uuid) = 16),
    student_name TEXT,
    login_user TEXT NOT NULL,
    host TEXT NOT NULL,
    exercise TEXT NOT NULL,
    supply_type TEXT NOT NULL,
    using_voltmeter INTEGER NOT NULL,
    practice INTEGER NOT NULL,
    program_version TEXT NOT NULL,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    ending TEXT CHECK (ending IN ('completed', 'quit')),
    seconds_on_task INTEGER
);
CREATE INDEX attempts_by_student ON attempts (student_name, exercise, ended_at, seconds_on_task);
CREATE INDEX attempts_by_start ON attempts (started_at);
CREATE TABLE graded_supplies (
    attempt INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,
    problem INTEGER NOT NULL CHECK (problem BETWEEN 1 AND 10),
    supply_type TEXT NOT NULL,
    fault_code INTEGER NOT NULL,
    faulty_part INTEGER NOT NULL,
    parts_chosen TEXT NOT NULL,
    wrong_tries INTEGER NOT NULL,
    right INTEGER NOT NULL,
    points INTEGER NOT NULL CHECK (points BETWEEN 0 AND 13),
    probe_points TEXT NOT NULL,
    probe_rows TEXT NOT NULL,
    ohmmeter_uses INTEGER NOT NULL,
    graded_at INTEGER NOT NULL,
    PRIMARY KEY (attempt, problem)
) WITHOUT ROWID;
CREATE INDEX graded_supplies_by_fault ON graded_supplies (supply_type, fault_code, right, wrong_tries);
CREATE TABLE outbox (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 4),
    attempt INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,
    problem INTEGER
);
CREATE INDEX outbox_by_attempt ON outbox (attempt);
)",
    // 2: the class view's covering index of a student's attempts, which needs
    // the attempt's score as a column; the filter's and the ending's columns
    // at its end spare every look-up of the table. The score stays a sum of the graded
    // supplies: a trigger adds each supply's points as it is written.
    R"(
ALTER TABLE attempts ADD COLUMN score INTEGER NOT NULL DEFAULT 0;
UPDATE attempts SET score = (SELECT coalesce(sum(g.points), 0) FROM graded_supplies g WHERE g.attempt = attempts.id);
CREATE TRIGGER attempt_score_from_supplies AFTER INSERT ON graded_supplies
BEGIN
    UPDATE attempts SET score = score + NEW.points WHERE id = NEW.attempt;
END;
DROP INDEX attempts_by_student;
CREATE INDEX attempts_by_student
    ON attempts (student_name, exercise, ended_at, score, seconds_on_task, ending, started_at, practice);
DROP INDEX graded_supplies_by_fault;
CREATE INDEX graded_supplies_by_fault ON graded_supplies (supply_type, fault_code, right, wrong_tries, points);
)",
} };

// The script's statements; a trigger's body, whose statements end in
// semicolons too, stays with its CREATE TRIGGER up to its END.
QStringList Statements(const QString& script)
{
    QStringList statements;
    QString trigger;
    for (const QString& part : script.split(u';', Qt::SkipEmptyParts)) {
        const QString piece = part.trimmed();
        if (piece.isEmpty())
            continue;
        if (!trigger.isEmpty() || piece.startsWith(QStringLiteral("CREATE TRIGGER"), Qt::CaseInsensitive)) {
            trigger += part + u';';
            if (piece.compare(QStringLiteral("END"), Qt::CaseInsensitive) == 0) {
                trigger.chop(1);
                statements << trigger;
                trigger.clear();
            }
            continue;
        }
        statements << part;
    }
    return statements;
}

bool Run_script(QSqlDatabase& db, const QString& script, QString& problem)
{
    QSqlQuery q(db);
    for (const QString& statement : Statements(script)) {
        if (!q.exec(statement)) {
            problem = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

int Schema_version_of(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) || !q.next())
        return -1;
    if (q.value(0).toInt() == 0)
        return 0;
    if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QString Migrate(QSqlDatabase& db)
{
    int version = Schema_version_of(db);
    if (version < 0)
        return QStringLiteral("the file is not a Velmora results record");
    while (version < Local_schema_version) {
        QString problem;
        if (!db.transaction())
            return db.lastError().text();
        if (!Run_script(db, QString::fromUtf8(Steps[static_cast<std::size_t>(version)]), problem)) {
            db.rollback();
            return problem;
        }
        QSqlQuery bump(db);
        bump.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
        bump.addBindValue(version + 1);
        if (!bump.exec() || !db.commit()) {
            db.rollback();
            return bump.lastError().text();
        }
        ++version;
    }
    return {};
}

} // namespace velmora::record
