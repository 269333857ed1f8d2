// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/local_record.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora::testing {

inline record::Machine_identity Test_machine()
{
    return { QStringLiteral("student7"), QStringLiteral("lab-07"), QStringLiteral("1.0.0") };
}

// A fresh record file in a temporary folder, removed afterwards.
struct Record_file {
    QTemporaryDir folder;
    QString path = folder.path() + QStringLiteral("/results.sqlite");

    std::unique_ptr<record::Local_record> open(record::Local_record::Outbox outbox = record::Local_record::Outbox::Off)
    {
        return std::make_unique<record::Local_record>(path, Test_machine(), outbox);
    }

    // A plain connection of the test's own, to look at the file as it is.
    template <class Use>
    void look(Use use) const
    {
        const QString name = QStringLiteral("look-") + path;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            use(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QVariant value(const QString& sql) const
    {
        QVariant v;
        look([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            if (q.next())
                v = q.value(0);
        });
        return v;
    }

    QByteArray hash() const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
};

// A graded supply with every field set apart from the defaults.
inline Graded_supply Sample_supply(const std::string& attempt, int problem)
{
    return { attempt, problem, "fullwave", 4, 4, { 2, 9, 4 }, 2, true, 3, { { 18, 1 }, { 19, 2 }, { 18, 2 } }, 2 };
}

// Records an attempt at the bridge with `supplies` graded supplies, ended
// and, when a name is given, named. Returns its id.
inline std::string Record_attempt(record::Local_record& record, int supplies, const std::string& name = {},
    Attempt_ending ending = Attempt_ending::Completed)
{
    const std::string id = record.new_attempt_id();
    record.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
    for (int problem = 1; problem <= supplies; ++problem)
        record.supply_graded(Sample_supply(id, problem));
    if (name.empty())
        return id;
    record.attempt_ended({ id, ending, 77 });
    record.student_named({ id, name });
    return id;
}

// What a newer program might leave: one attempt with a graded supply, the
// schema version raised, everything checkpointed into the file.
inline void Make_record_of_a_newer_program(Record_file& file, int version)
{
    Record_attempt(*file.open(), 1);
    file.look([version](QSqlDatabase& db) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(version)));
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE future_things (x)")));
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    });
}

} // namespace velmora::testing
