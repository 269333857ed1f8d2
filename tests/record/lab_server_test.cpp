// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under with_postgres.sh, against a real PostgreSQL server.
#include "record/lab_server.h"
#include "record/results_sender.h"
#include "record_fixture.h"
#include "support/exercise_rig.h"
#include "support/memory_results.h"

#include <QEventLoop>
#include <QSqlError>
#include <QTimer>

#include <cstdlib>
#include <latch>
#include <set>
#include <thread>

namespace velmora::testing {
namespace {

using record::Lab_server;
using record::Local_record;

QString Server() { return qEnvironmentVariable("VELMORA_TEST_SERVER"); }
// Connection options for the test server as the given role.
QString As(const char* role) { return Server() + QStringLiteral(" user=") + QLatin1String(role); }

// The database owner's view of the server, for checking what arrived.
class Server_fixture : public ::testing::Test {
protected:
    // Connects as the database owner and empties the four result tables, so each test counts only
    // its own rows.
    void SetUp() override
    {
        if (Server().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server; run through with_postgres.sh";
        owner_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("owner"));
        owner_.setConnectOptions(As("postgres"));
        ASSERT_TRUE(owner_.open()) << owner_.lastError().text().toStdString();
        exec(QStringLiteral("TRUNCATE velmora.attempt_starts, velmora.graded_supplies, velmora.attempt_ends, "
                            "velmora.attempt_names"));
    }
    // The handle is reset before removeDatabase, so no QSqlDatabase still refers to the "owner"
    // connection when it is removed.
    void TearDown() override
    {
        owner_.close();
        owner_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("owner"));
    }

    // Runs SQL as the owner. If the connection has dropped, as it does when a test stops and
    // restarts the server, it reopens first, checking with SELECT 1. A failed statement is
    // reported with its SQL, and the query is still returned.
    QSqlQuery exec(const QString& sql)
    {
        if (!owner_.isOpen() || !owner_.exec(QStringLiteral("SELECT 1")).isActive()) {
            owner_.close();
            EXPECT_TRUE(owner_.open());
        }
        QSqlQuery q(owner_);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    // Row count of a velmora table, or -1 when the query returned no row.
    int count(const QString& table)
    {
        QSqlQuery q = exec(QStringLiteral("SELECT count(*) FROM velmora.") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }

    QSqlDatabase owner_;
};

// A student's exercise played through the session into a record whose
// outbox is on: 10 supplies, one named certificate.
struct Played_exercise {
    // Members are built in order: the file before the record that opens it with the outbox on, and
    // the record before told, which is given its pointer.
    Record_file file;
    std::unique_ptr<Local_record> record = file.open(Local_record::Outbox::On);
    Memory_results told { record.get() };
    Seeded_rig rig;

    // The session's results go to told, which keeps them for the checks and was built on the
    // record.
    explicit Played_exercise(std::uint32_t seed) : rig(seed) { rig.t.set_results(&told); }

    void start() { rig.start("Bridge_Trouble_with_Voltmeter"); }
    // Probes one of the points 18 to 21 and then point 20, grades a wrong part first on problems
    // 3, 6 and 9, solves, and moves on to the next supply.
    void play_supply(int problem)
    {
        rig.t.probe(18 + problem % 4);
        rig.t.probe(20);
        if (problem % 3 == 0)
            rig.grade_wrong();
        rig.solve();
        rig.t.next_supply();
    }
    // Prints a certificate under the given name and reports it printed, which ends the attempt and
    // records the name.
    void finish(const std::string& name)
    {
        rig.t.show_certificate("d", "t");
        rig.ui.set_text(Control::User_name_edit_box, name);
        rig.t.print_certificate();
        rig.t.certificate_printed(Print_outcome::Printed);
    }
    void play_whole(const std::string& name)
    {
        start();
        for (int problem = 1; problem <= 10; ++problem)
            play_supply(problem);
        finish(name);
    }
};

// A whole exercise sends 13 results: the start, ten graded supplies, the end and the name. The
// SQL-like name must arrive exactly as written.
TEST_F(Server_fixture, a_whole_exercise_arrives_on_the_server_as_scored)
{
    Played_exercise played(11);
    played.play_whole("Robert'); DROP TABLE attempts;--");

    Lab_server server(As("lab_machine"));
    const auto sent = server.send_waiting(*played.record);
    EXPECT_TRUE(sent.all) << server.problem().toStdString();
    EXPECT_EQ(sent.results, 13);
    EXPECT_EQ(played.record->waiting_to_send(), 0);

    // The attempt id the session reported ties the local results to the server's totals row.
    const QString id = QString::fromStdString(played.told.all<Attempt_start>()[0].attempt_id);
    QSqlQuery totals = exec(QStringLiteral("SELECT student_name, score, supplies_graded, ending, seconds_on_task, "
                                           "login_user, exercise FROM velmora.attempt_totals WHERE attempt_id = '%1'")
                                .arg(id));
    ASSERT_TRUE(totals.next());
    EXPECT_EQ(totals.value(0).toString().toStdString(), "Robert'); DROP TABLE attempts;--");
    // The server's totals must equal the session's own score and time on task.
    EXPECT_EQ(totals.value(1).toInt(), played.rig.t.scorecard().total());
    EXPECT_EQ(totals.value(2).toInt(), 10);
    EXPECT_EQ(totals.value(3).toString(), QStringLiteral("completed"));
    EXPECT_EQ(totals.value(4).toUInt(), played.rig.t.time_on_task().seconds());
    EXPECT_EQ(totals.value(5).toString(), QStringLiteral("student7"));
    EXPECT_EQ(totals.value(6).toString(), QStringLiteral("Bridge_Trouble_with_Voltmeter"));

    // Array columns cast to text come back in braces, such as "{1,2}", which the loop rebuilds
    // from each supply. Rows ordered by problem follow the order in which told stored them.
    QSqlQuery rows = exec(QStringLiteral("SELECT problem, fault_code, faulty_part, parts_chosen::text, wrong_tries, "
                                         "\"right\", points, probe_points::text, probe_rows::text, ohmmeter_uses "
                                         "FROM velmora.graded_supplies ORDER BY problem"));
    for (const Graded_supply& g : played.told.all<Graded_supply>()) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toInt(), g.problem);
        EXPECT_EQ(rows.value(1).toInt(), g.fault_code);
        EXPECT_EQ(rows.value(2).toInt(), g.faulty_part);
        QStringList chosen;
        for (int c : g.parts_chosen)
            chosen << QString::number(c);
        EXPECT_EQ(rows.value(3).toString(), u'{' + chosen.join(u',') + u'}');
        EXPECT_EQ(rows.value(4).toInt(), g.wrong_tries);
        EXPECT_EQ(rows.value(5).toBool(), g.right);
        EXPECT_EQ(rows.value(6).toInt(), g.points);
        QStringList points, setting;
        for (const Probe_step& p : g.probes) {
            points << QString::number(p.point);
            setting << QString::number(p.row);
        }
        EXPECT_EQ(rows.value(7).toString(), u'{' + points.join(u',') + u'}');
        EXPECT_EQ(rows.value(8).toString(), u'{' + setting.join(u',') + u'}');
        EXPECT_EQ(rows.value(9).toInt(), g.ohmmeter_uses);
    }
    EXPECT_FALSE(rows.next());
}

// Three results go out before the server stops: the start and two supplies. Eight more supplies,
// the end and the name then wait, 10 results in all. While the server is away nothing is sent and
// a problem is reported. Once it is back all 10 go, a further send finds none, and each table
// holds exactly one copy.
TEST_F(Server_fixture, results_wait_while_the_server_is_away_and_arrive_once)
{
    Played_exercise played(12);
    Lab_server server(As("lab_machine"));
    played.start();
    played.play_supply(1);
    played.play_supply(2);
    ASSERT_TRUE(server.send_waiting(*played.record).all);

    // Shell commands from the environment stop the server here and start it again later; each must
    // exit with 0.
    ASSERT_EQ(std::system(qPrintable(qEnvironmentVariable("VELMORA_TEST_SERVER_STOP"))), 0);
    for (int problem = 3; problem <= 10; ++problem)
        played.play_supply(problem);
    played.finish("Ada");
    const auto away = server.send_waiting(*played.record);
    EXPECT_FALSE(away.all);
    EXPECT_EQ(away.results, 0);
    EXPECT_FALSE(server.problem().isEmpty());
    EXPECT_EQ(played.record->waiting_to_send(), 10);

    ASSERT_EQ(std::system(qPrintable(qEnvironmentVariable("VELMORA_TEST_SERVER_START"))), 0);
    const auto back = server.send_waiting(*played.record);
    EXPECT_TRUE(back.all) << server.problem().toStdString();
    EXPECT_EQ(back.results, 10);
    EXPECT_EQ(server.send_waiting(*played.record).results, 0);
    EXPECT_EQ(count(QStringLiteral("attempt_starts")), 1);
    EXPECT_EQ(count(QStringLiteral("graded_supplies")), 10);
    EXPECT_EQ(count(QStringLiteral("attempt_ends")), 1);
    EXPECT_EQ(count(QStringLiteral("attempt_names")), 1);
}

// deliver commits a batch without marking the outbox, so all 13 results stay waiting. The resend
// then sends all 13 again, yet each table keeps a single copy.
TEST_F(Server_fixture, a_batch_committed_but_not_confirmed_is_sent_again_harmlessly)
{
    Played_exercise played(13);
    played.play_whole("Grace");
    Lab_server server(As("lab_machine"));
    // The server commits; the answer never reaches the outbox.
    const auto batch = played.record->waiting(1000);
    ASSERT_TRUE(server.deliver(batch)) << server.problem().toStdString();
    EXPECT_EQ(played.record->waiting_to_send(), 13);

    const auto again = server.send_waiting(*played.record);
    EXPECT_TRUE(again.all) << server.problem().toStdString();
    EXPECT_EQ(again.results, 13);
    EXPECT_EQ(played.record->waiting_to_send(), 0);
    EXPECT_EQ(count(QStringLiteral("attempt_starts")), 1);
    EXPECT_EQ(count(QStringLiteral("graded_supplies")), 10);
    EXPECT_EQ(count(QStringLiteral("attempt_names")), 1);
}

// Names with what array literals and SQL give meaning to.
std::string Tricky_name(int m)
{
    // Each name holds a double quote, a backslash, braces, a comma, a single quote, a parenthesis
    // and the word NULL, and m makes every name unique.
    return "Student " + std::to_string(m) + " \"Q\" back\\slash {a,b} 'x'); NULL";
}

// Twenty-five records of ten supplies each are sent at once, each from its own thread. Each thread
// must send 13 results, and every table and every name must arrive once per machine.
TEST_F(Server_fixture, a_lab_of_25_machines_sending_at_once_loses_nothing)
{
    constexpr int Machines = 25;
    std::vector<std::unique_ptr<Record_file>> files;
    for (int m = 0; m < Machines; ++m) {
        files.push_back(std::make_unique<Record_file>());
        Record_attempt(*files.back()->open(Local_record::Outbox::On), 10, Tricky_name(m));
    }
    // Each thread connects first and then waits at the latch, so all 25 sends start together.
    std::latch ready(Machines);
    // -1 marks a thread that never stored its count.
    std::vector<int> sent(Machines, -1);
    std::vector<std::thread> machines;
    for (int m = 0; m < Machines; ++m)
        machines.emplace_back([&, m] {
            // Each thread opens its own record and its own server connection; none of them is
            // shared between threads.
            Local_record record(files[static_cast<std::size_t>(m)]->path, Test_machine(), Local_record::Outbox::On);
            Lab_server server(As("lab_machine"));
            server.connect();
            ready.arrive_and_wait();
            sent[static_cast<std::size_t>(m)] = server.send_waiting(record).results;
        });
    for (auto& t : machines)
        t.join();
    for (int m = 0; m < Machines; ++m)
        EXPECT_EQ(sent[static_cast<std::size_t>(m)], 13) << "machine " << m;
    EXPECT_EQ(count(QStringLiteral("attempt_starts")), Machines);
    EXPECT_EQ(count(QStringLiteral("graded_supplies")), Machines * 10);
    EXPECT_EQ(count(QStringLiteral("attempt_ends")), Machines);
    EXPECT_EQ(count(QStringLiteral("attempt_names")), Machines);
    QSqlQuery names = exec(QStringLiteral("SELECT student_name FROM velmora.attempt_names"));
    std::set<std::string> arrived;
    while (names.next())
        arrived.insert(names.value(0).toString().toStdString());
    // The set holds each name at most once, so this checks that every name arrived; the table
    // count above checks that none arrived twice.
    for (int m = 0; m < Machines; ++m)
        EXPECT_EQ(arrived.count(Tricky_name(m)), 1u) << Tricky_name(m);
}

// A Results_sender given the file path and role must empty the outbox by itself while the event
// loop runs, reporting the waiting count as it changes.
TEST_F(Server_fixture, the_sender_delivers_what_waits_on_its_own_thread)
{
    Played_exercise played(15);
    played.play_whole("Ada");
    ASSERT_EQ(played.record->waiting_to_send(), 13);

    int last_waiting = -1;
    {
        record::Results_sender sender(played.file.path, As("lab_machine"));
        QEventLoop loop;
        QObject::connect(&sender, &record::Results_sender::waiting_changed, &loop,
            [&](int waiting, const QString&) {
                last_waiting = waiting;
                if (waiting == 0)
                    loop.quit();
            });
        // The loop ends at the first report of zero waiting, or after 20 seconds, so a stalled
        // sender fails the test instead of hanging it.
        QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Leaving the block destroyed the sender before these checks.
    EXPECT_EQ(last_waiting, 0);
    EXPECT_EQ(played.record->waiting_to_send(), 0);
    EXPECT_EQ(count(QStringLiteral("graded_supplies")), 10);
    EXPECT_EQ(count(QStringLiteral("attempt_names")), 1);
}

// What a role may do on the server, as the server answers it.
TEST_F(Server_fixture, the_lab_machines_may_only_insert_and_the_teacher_only_read)
{
    // One supply and a certificate put one graded row on the server, which the refused statements
    // below must leave in place.
    Played_exercise played(14);
    played.start();
    played.play_supply(1);
    played.finish("Ada");
    Lab_server server(As("lab_machine"));
    ASSERT_TRUE(server.send_waiting(*played.record).all);

    // Runs one statement as the role, on a connection named after that role, and returns the
    // database's error text, which is empty on success.
    const auto answer = [](const char* role, const QString& sql) {
        const QString name = QStringLiteral("role-") + QLatin1String(role);
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setConnectOptions(As(role));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            if (!q.exec(sql))
                error = q.lastError().databaseText();
            db.close();
        }
        // Removed after the block, once no handle refers to the connection.
        QSqlDatabase::removeDatabase(name);
        return error;
    };
    for (const char* sql : { "SELECT * FROM velmora.attempt_starts", "SELECT login_user FROM velmora.attempt_starts",
             "SELECT student_name FROM velmora.attempt_names", "SELECT points FROM velmora.graded_supplies",
             "SELECT * FROM velmora.attempt_totals", "SELECT seconds_on_task FROM velmora.attempt_ends",
             "UPDATE velmora.graded_supplies SET points = 13", "UPDATE velmora.attempt_names SET student_name = 'x'",
             "DELETE FROM velmora.attempt_ends", "DELETE FROM velmora.attempt_starts",
             "TRUNCATE velmora.graded_supplies" }) {
        SCOPED_TRACE(sql);
        // Reading result columns or the totals view, and any change to the rows, must each be
        // refused to the lab machines.
        EXPECT_TRUE(answer("lab_machine", QString::fromLatin1(sql)).contains(QStringLiteral("permission denied")));
    }
    // The id columns a resend needs, and nothing else.
    EXPECT_EQ(answer("lab_machine", QStringLiteral("SELECT id FROM velmora.attempt_starts")), QString());

    // The teacher may read the totals view but may not insert, update or delete.
    EXPECT_EQ(answer("teacher", QStringLiteral("SELECT * FROM velmora.attempt_totals")), QString());
    for (const char* sql : { "INSERT INTO velmora.attempt_names VALUES (gen_random_uuid(), 'x')",
             "UPDATE velmora.graded_supplies SET points = 13", "DELETE FROM velmora.attempt_starts" }) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(answer("teacher", QString::fromLatin1(sql)).contains(QStringLiteral("permission denied")));
    }
    // The refused UPDATE and DELETE statements left the single graded row in place.
    EXPECT_EQ(count(QStringLiteral("graded_supplies")), 1);
}

// A record made by a newer program is neither sent nor changed: the file hash is the same before
// and after, and the server receives no start.
TEST_F(Server_fixture, a_record_of_a_newer_program_sends_nothing_and_stays_as_it_is)
{
    Record_file file;
    Make_record_of_a_newer_program(file, 2);
    const QByteArray before = file.hash();
    {
        auto record = file.open(Local_record::Outbox::On);
        Lab_server server(As("lab_machine"));
        // The block closes the record before the file is hashed again.
        EXPECT_EQ(server.send_waiting(*record).results, 0);
    }
    EXPECT_EQ(file.hash(), before);
    EXPECT_EQ(count(QStringLiteral("attempt_starts")), 0);
}

} // namespace
} // namespace velmora::testing
