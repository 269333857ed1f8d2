// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under with_postgres.sh: the class view's questions asked of a lab
// server, read by the teacher's role, answer as the local record does for
// the same class.
#include "record/class_record.h"
#include "record_fixture.h"
#include "support/class_data.h"

#include <QSqlError>

namespace velmora::testing {
namespace {

// Connection options for the test server, taken from the environment; an empty value skips these
// tests.
QString Server() { return qEnvironmentVariable("VELMORA_TEST_SERVER"); }

class Class_record_server : public ::testing::Test {
protected:
    // Each test starts from empty server tables. It fills the same class into a local file and
    // onto the server, then opens both for reading, the server as the teacher.
    void SetUp() override
    {
        if (Server().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server; run through with_postgres.sh";
        {
            // The owner's connection lives inside its own block, so its handle is destroyed before
            // removeDatabase runs, as Qt requires for a clean removal.
            QSqlDatabase owner = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("class-owner"));
            owner.setConnectOptions(Server() + QStringLiteral(" user=postgres"));
            ASSERT_TRUE(owner.open()) << owner.lastError().text().toStdString();
            // The tables are truncated as the postgres user; rows left over from earlier tests
            // would make the two records disagree.
            QSqlQuery(owner).exec(QStringLiteral("TRUNCATE velmora.attempt_starts, velmora.graded_supplies, "
                                                 "velmora.attempt_ends, velmora.attempt_names, velmora.attempt_summaries"));
            owner.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("class-owner"));
        ASSERT_TRUE(test::Fill_local_record(file_.path, size_));
        // The server is filled through the lab machines' role, and the shared size_ keeps it
        // matching the local file.
        ASSERT_TRUE(test::Fill_server(Server() + QStringLiteral(" user=lab_machine"), size_, 26, 40));
        local_ = record::Open_local_class_record(file_.path);
        server_ = record::Open_server_class_record(Server() + QStringLiteral(" user=teacher"));
        // An empty problem text means the teacher's connection opened.
        ASSERT_TRUE(server_->problem().isEmpty()) << server_->problem().toStdString();
    }

    Record_file file_;
    test::Class_size size_ { 15, 6, 2 };
    std::unique_ptr<record::Class_record> local_;
    std::unique_ptr<record::Class_record> server_;
};

// For no filter, a date window and one exercise, every answer must match the local answer element
// by element. Both records must therefore also return rows in the same order.
TEST_F(Class_record_server, answers_every_question_as_the_local_record_does)
{
    record::Results_filter autumn;
    autumn.from = QDateTime(QDate(2026, 9, 20), QTime(0, 0), QTimeZone::utc());
    autumn.to = QDateTime(QDate(2026, 11, 1), QTime(0, 0), QTimeZone::utc());
    record::Results_filter bridge;
    bridge.exercise = test::Class_exercise(2);
    for (const record::Results_filter& f : { record::Results_filter {}, autumn, bridge }) {
        SCOPED_TRACE(f.exercise.toStdString() + " " + f.from.toString().toStdString());
        const auto a = local_->student_summaries(f);
        const auto b = server_->student_summaries(f);
        ASSERT_EQ(a.size(), b.size());
        // A non-empty answer stops the comparison from passing on two empty lists.
        ASSERT_FALSE(a.empty());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].student_name, b[i].student_name);
            EXPECT_EQ(a[i].exercise, b[i].exercise);
            EXPECT_EQ(a[i].attempts, b[i].attempts);
            EXPECT_EQ(a[i].completed, b[i].completed);
            EXPECT_EQ(a[i].best_score, b[i].best_score);
            EXPECT_EQ(a[i].last_score, b[i].last_score);
            EXPECT_EQ(a[i].seconds_on_task, b[i].seconds_on_task);
        }
        const auto sa = local_->completed_scores(f);
        const auto sb = server_->completed_scores(f);
        ASSERT_EQ(sa.size(), sb.size());
        for (std::size_t i = 0; i < sa.size(); ++i)
            EXPECT_TRUE(sa[i].exercise == sb[i].exercise && sa[i].score == sb[i].score
                && sa[i].attempts == sb[i].attempts);
        const auto ha = local_->hardest_faults(f);
        const auto hb = server_->hardest_faults(f);
        ASSERT_EQ(ha.size(), hb.size());
        for (std::size_t i = 0; i < ha.size(); ++i) {
            EXPECT_EQ(ha[i].supply_type, hb[i].supply_type);
            EXPECT_EQ(ha[i].fault_code, hb[i].fault_code);
            EXPECT_EQ(ha[i].missed, hb[i].missed);
            EXPECT_EQ(ha[i].wrong_tries, hb[i].wrong_tries);
        }
        const auto ca = local_->part_confusion(f);
        const auto cb = server_->part_confusion(f);
        ASSERT_EQ(ca.size(), cb.size());
        for (std::size_t i = 0; i < ca.size(); ++i)
            EXPECT_TRUE(ca[i].supply_type == cb[i].supply_type && ca[i].faulty_part == cb[i].faulty_part
                && ca[i].chosen_part == cb[i].chosen_part && ca[i].times == cb[i].times)
                << i;
        const auto da = local_->diagnosis(f);
        const auto db = server_->diagnosis(f);
        ASSERT_EQ(da.size(), db.size());
        for (std::size_t i = 0; i < da.size(); ++i)
            EXPECT_TRUE(da[i].fault_code == db[i].fault_code && da[i].probes == db[i].probes
                && da[i].found_tell_tale == db[i].found_tell_tale
                && da[i].probes_to_tell_tale == db[i].probes_to_tell_tale);
    }
    EXPECT_EQ(local_->exercises(), server_->exercises());
}

// Student 3's twelve attempts, and the ten supplies of the sixth attempt, must match between the
// records. The sixth attempt must also be found by its record code however that code is typed.
TEST_F(Class_record_server, shows_a_students_supplies_and_finds_an_attempt_by_its_record_code)
{
    const QString student = test::Class_student(3);
    const auto a = local_->attempts_of_student(student, {});
    const auto b = server_->attempts_of_student(student, {});
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id);
        EXPECT_EQ(a[i].score, b[i].score);
        EXPECT_EQ(a[i].started_at, b[i].started_at);
        EXPECT_EQ(a[i].ending, b[i].ending);
    }
    const auto supplies_a = local_->graded_supplies_of(a[5].id);
    const auto supplies_b = server_->graded_supplies_of(a[5].id);
    ASSERT_EQ(supplies_a.size(), 10u);
    ASSERT_EQ(supplies_a.size(), supplies_b.size());
    for (std::size_t i = 0; i < supplies_a.size(); ++i) {
        EXPECT_EQ(supplies_a[i].parts_chosen, supplies_b[i].parts_chosen);
        EXPECT_EQ(supplies_a[i].probe_points, supplies_b[i].probe_points);
        EXPECT_EQ(supplies_a[i].probe_rows, supplies_b[i].probe_rows);
        EXPECT_EQ(supplies_a[i].graded_at, supplies_b[i].graded_at);
    }
    const QString code = record::Record_code(a[5].id);
    // The code as given, in lower case, and with its hyphens removed must each find exactly that
    // attempt.
    for (const QString& typed : { code, code.toLower(), QString(code).remove(u'-') }) {
        const auto found = server_->attempts_with_record_code(typed);
        ASSERT_EQ(found.size(), 1u) << typed.toStdString();
        EXPECT_EQ(found.front().id, a[5].id);
        EXPECT_EQ(found.front().student_name, student);
    }
    // Text shaped like SQL finds nothing, and the call does not fail.
    EXPECT_TRUE(server_->attempts_with_record_code(QStringLiteral("'; DROP")).empty());
}

// Opened with the lab machines' role, the class view comes back empty instead of showing students'
// attempts.
TEST_F(Class_record_server, the_student_role_cannot_read_the_class)
{
    const auto student = record::Open_server_class_record(Server() + QStringLiteral(" user=lab_machine"));
    EXPECT_TRUE(student->student_summaries({}).empty());
    EXPECT_TRUE(student->attempts_of_student(test::Class_student(1), {}).empty());
}

} // namespace
} // namespace velmora::testing
