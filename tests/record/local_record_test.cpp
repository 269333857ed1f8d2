// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/local_schema.h"
#include "record/record_queries.h"
#include "record_fixture.h"
#include "support/exercise_rig.h"
#include "support/memory_results.h"

#include <QProcess>
#include <QSqlError>

namespace velmora::testing {
namespace {

using record::Local_record;

// Plays a whole seeded exercise of ten supplies into a record, then reads it back with the queries
// and checks the stored attempt and each graded supply against the events the in-memory collector
// was given.
TEST(Local_record, a_whole_exercise_is_recorded_as_scored)
{
    Record_file file;
    auto record = file.open();
    // The streamed problem text says why the record cannot be written if this assertion fails.
    ASSERT_TRUE(record->is_writable()) << record->problem().toStdString();
    // Built over the record, told keeps the reported events; all<T>() later gives them back for
    // the field-by-field comparison.
    Memory_results told(record.get());
    Seeded_rig rig(2026);
    rig.t.set_results(&told);
    rig.start("Halfwave_Trouble_with_Voltmeter");
    for (int problem = 1; problem <= 10; ++problem) {
        // The probe point cycles with problem % 3: problem 1 probes 18, problem 2 probes 19,
        // problem 3 probes 17, and so on.
        rig.t.probe(17 + problem % 3);
        // Every even problem gets a wrong grade before it is solved, so five of the ten supplies
        // carry wrong tries.
        if (problem % 2 == 0)
            rig.grade_wrong();
        rig.solve();
        rig.t.next_supply();
    }
    rig.t.show_certificate("13.12.2026", "12:00:00");
    // A name with non-ASCII letters must come back unchanged, because the lookup below asks for
    // exactly this text.
    rig.ui.set_text(Control::User_name_edit_box, "Jürgen Öztürk");
    // The query below expects one attempt under this name, so printing the certificate with the
    // name typed is what names the attempt.
    ASSERT_TRUE(rig.t.print_certificate());
    rig.t.certificate_printed(Print_outcome::Printed);

    const record::Record_queries queries(record->database());
    const auto attempts = queries.attempts_of_student(QStringLiteral("Jürgen Öztürk"));
    ASSERT_EQ(attempts.size(), 1u);
    const auto& a = attempts[0];
    // The stored id is a QUuid; printed without braces it must equal the string id reported when
    // the attempt started.
    EXPECT_EQ(a.id.toString(QUuid::WithoutBraces).toStdString(), told.all<Attempt_start>()[0].attempt_id);
    EXPECT_EQ(a.score, rig.t.scorecard().total());
    // One graded supply for each of the ten loop rounds.
    EXPECT_EQ(a.supplies_graded, 10);
    EXPECT_EQ(a.ending, QStringLiteral("completed"));
    EXPECT_EQ(a.exercise, QStringLiteral("Halfwave_Trouble_with_Voltmeter"));
    // Login user and host come from the fixture's Test_machine, not from the rig.
    EXPECT_EQ(a.login_user, QStringLiteral("student7"));
    EXPECT_EQ(a.host, QStringLiteral("lab-07"));
    EXPECT_EQ(a.seconds_on_task, static_cast<int>(rig.t.time_on_task().seconds()));
    EXPECT_LE(a.started_at, a.ended_at);

    const auto kept = queries.graded_supplies_of(a.id);
    const auto graded = told.all<Graded_supply>();
    // Equal sizes are asserted first so the indexed loop stays in range for both lists.
    ASSERT_EQ(kept.size(), graded.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].problem, graded[i].problem);
        EXPECT_EQ(kept[i].fault_code, graded[i].fault_code);
        EXPECT_EQ(kept[i].faulty_part, graded[i].faulty_part);
        // Parts chosen are kept as a QList, so they are copied into a std::vector to compare with
        // what was reported.
        EXPECT_EQ(std::vector<int>(kept[i].parts_chosen.begin(), kept[i].parts_chosen.end()), graded[i].parts_chosen);
        EXPECT_EQ(kept[i].wrong_tries, graded[i].wrong_tries);
        EXPECT_EQ(kept[i].right, graded[i].right);
        EXPECT_EQ(kept[i].points, graded[i].points);
        // Probe points and rows are parallel lists; asserting the size keeps the inner indexing in
        // range.
        ASSERT_EQ(kept[i].probe_points.size(), static_cast<qsizetype>(graded[i].probes.size()));
        for (std::size_t p = 0; p < graded[i].probes.size(); ++p) {
            EXPECT_EQ(kept[i].probe_points[static_cast<qsizetype>(p)], graded[i].probes[p].point);
            EXPECT_EQ(kept[i].probe_rows[static_cast<qsizetype>(p)], graded[i].probes[p].row);
        }
    }
}

// A name full of quotes, a semicolon and a comment marker must be stored verbatim, and a second
// name for the same attempt must neither replace it nor add a row.
TEST(Local_record, a_hostile_name_is_stored_as_typed)
{
    Record_file file;
    const std::string hostile = "Robert'); DROP TABLE attempts;--";
    {
        auto record = file.open(Local_record::Outbox::On);
        const std::string id = record->new_attempt_id();
        record->attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
        record->attempt_ended({ id, Attempt_ending::Completed, 600 });
        record->student_named({ id, hostile });
        record->student_named({ id, "a second name is not taken" });
    }
    // Reading the name back also shows the attempts table is still there.
    EXPECT_EQ(file.value(QStringLiteral("SELECT student_name FROM attempts")).toString().toStdString(), hostile);
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM attempts")).toInt(), 1);
}

TEST(Local_record, reopening_keeps_the_results_and_the_schema)
{
    Record_file file;
    // The first record is a temporary that is destroyed at the end of this statement. Without a
    // name, Record_attempt returns after one graded supply.
    const std::string id = Record_attempt(*file.open(), 1);
    auto record = file.open();
    ASSERT_TRUE(record->is_writable());
    record->supply_graded(Sample_supply(id, 2));
    EXPECT_EQ(file.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), record::Local_schema_version);
    // One supply from the first opening and one from the second gives 2.
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM graded_supplies")).toInt(), 2);
    // WAL journal mode is kept in the file itself, so the plain connection sees it too.
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

TEST(Local_record, a_record_of_a_newer_program_is_only_read_and_never_changed)
{
    Record_file file;
    // Raises the schema version to 99 and adds an unknown table, checkpointed so the hash below
    // covers the whole content.
    Make_record_of_a_newer_program(file, 99);
    const QByteArray before = file.hash();
    {
        auto record = file.open(Local_record::Outbox::On);
        EXPECT_TRUE(record->is_open());
        EXPECT_FALSE(record->is_writable());
        EXPECT_TRUE(record->problem().contains(QStringLiteral("newer version of Velmora"))) << record->problem().toStdString();
        // This write is not taken; the supply count at the end stays 1.
        Record_attempt(*record, 1, "Ada");
        // -1 means the record refused to change, unlike 0, which means no student matched.
        EXPECT_EQ(record->forget_student(QStringLiteral("anyone")), -1);
        // Still read: the screens can show what is there.
        EXPECT_EQ(record::Record_queries(record->database()).attempts({}).size(), 1u);
    }
    // The same hash shows that no byte of the file changed.
    EXPECT_EQ(file.hash(), before);
    EXPECT_EQ(file.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 99);
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM graded_supplies")).toInt(), 1);
}

// A plain text file at the record's path must be reported as a problem and never overwritten.
TEST(Local_record, a_file_that_is_no_record_is_left_alone)
{
    Record_file file;
    {
        QFile f(file.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a student's essay, not a database\n");
    }
    const QByteArray before = file.hash();
    auto record = file.open();
    EXPECT_FALSE(record->is_writable());
    EXPECT_FALSE(record->problem().isEmpty());
    record->attempt_began({ record->new_attempt_id(), "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
    EXPECT_EQ(file.hash(), before);
}

// The outbox queues each result as an entry and hands them out oldest first in batches of a chosen
// size.
TEST(Local_record, the_outbox_keeps_each_result_in_order_until_it_is_sent)
{
    Record_file file;
    auto record = file.open(Local_record::Outbox::On);
    const std::string id = Record_attempt(*record, 2, "Ada", Attempt_ending::Quit);
    // 5 = one start + two supplies + one end + one name.
    EXPECT_EQ(record->waiting_to_send(), 5);

    // A limit of 2 takes the two oldest entries: the start and the first supply.
    const auto first = record->waiting(2);
    ASSERT_EQ(first.entries.size(), 2u);
    ASSERT_EQ(first.starts.size(), 1u);
    ASSERT_EQ(first.supplies.size(), 1u);
    EXPECT_EQ(first.starts[0].id.toString(QUuid::WithoutBraces).toStdString(), id);
    EXPECT_EQ(first.starts[0].login_user, QStringLiteral("student7"));
    const auto& s = first.supplies[0].row;
    EXPECT_EQ(s.problem, 1);
    // These lists and counts are the values Sample_supply sets, so each field is shown to survive
    // the outbox.
    EXPECT_EQ(s.parts_chosen, (QList<int> { 2, 9, 4 }));
    EXPECT_EQ(s.probe_points, (QList<int> { 18, 19, 18 }));
    EXPECT_EQ(s.probe_rows, (QList<int> { 1, 2, 2 }));
    EXPECT_EQ(s.wrong_tries, 2);
    EXPECT_EQ(s.points, 3);
    EXPECT_EQ(s.ohmmeter_uses, 2);

    // Only the entries of the given batch are removed: 5 − 2 leaves 3.
    ASSERT_TRUE(record->remove_sent(first));
    EXPECT_EQ(record->waiting_to_send(), 3);
    // 100 is more than remain, so all three come: the second supply, the end and the name.
    const auto rest = record->waiting(100);
    ASSERT_EQ(rest.supplies.size(), 1u);
    EXPECT_EQ(rest.supplies[0].row.problem, 2);
    ASSERT_EQ(rest.ends.size(), 1u);
    EXPECT_EQ(rest.ends[0].ending, QStringLiteral("quit"));
    // 77 is the time on task that Record_attempt passes when it ends an attempt.
    EXPECT_EQ(rest.ends[0].seconds_on_task, 77);
    ASSERT_EQ(rest.names.size(), 1u);
    EXPECT_EQ(rest.names[0].student_name, QStringLiteral("Ada"));
}

TEST(Local_record, without_a_server_nothing_waits)
{
    Record_file file;
    // With the outbox off, results are recorded but never queued.
    auto record = file.open(Local_record::Outbox::Off);
    Record_attempt(*record, 1, "Ada");
    EXPECT_EQ(record->waiting_to_send(), 0);
    EXPECT_TRUE(record->waiting(10).empty());
}

// Forgetting a student removes their attempts, supplies and queued outbox entries, and nothing of
// anyone else.
TEST(Local_record, forgetting_a_student_deletes_only_their_rows)
{
    Record_file file;
    auto record = file.open(Local_record::Outbox::On);
    for (const char* name : { "Ada", "Grace", "Ada" })
        Record_attempt(*record, 1, name);
    // Ada has two attempts of one supply each, so the count is 2.
    EXPECT_EQ(record->forget_student(QStringLiteral("Ada")), 2);
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM attempts")).toInt(), 1);
    EXPECT_EQ(file.value(QStringLiteral("SELECT student_name FROM attempts")).toString(), QStringLiteral("Grace"));
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM graded_supplies")).toInt(), 1);
    // Each attempt queued 4 entries (start, supply, end, name); of the 12, only Grace's 4 remain.
    EXPECT_EQ(record->waiting_to_send(), 4);
    // An unknown name deletes nothing and returns 0, not -1.
    EXPECT_EQ(record->forget_student(QStringLiteral("Nobody")), 0);
}

// A child process records an attempt and one supply and is then killed, so the supply must already
// be in the file without any clean close.
TEST(Local_record, a_killed_program_keeps_its_last_graded_supply)
{
    Record_file file;
    QProcess child;
    child.start(QStringLiteral(VELMORA_RECORD_WRITER), { file.path });
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Output can come in pieces, so reading goes on until a full line arrives or a 20-second wait
    // finds nothing.
    while (!said.contains('\n') && child.waitForReadyRead(20'000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.startsWith("graded ")) << said.toStdString();
    child.kill(); // SIGKILL: no destructor, no clean close
    ASSERT_TRUE(child.waitForFinished());
    // The crash exit shows that the child ended without closing the record.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    auto record = file.open();
    const record::Record_queries queries(record->database());
    // mid(7) skips the 7 characters of "graded " and leaves the attempt id.
    const QUuid id = QUuid::fromString(QString::fromLatin1(said.mid(7).trimmed()));
    const auto kept = queries.graded_supplies_of(id);
    ASSERT_EQ(kept.size(), 1u);
    // 7 points and parts {3, 5} are what the child passed to supply_graded.
    EXPECT_EQ(kept[0].points, 7);
    EXPECT_EQ(kept[0].parts_chosen, (QList<int> { 3, 5 }));
}

} // namespace
} // namespace velmora::testing
