// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/class_record.h"
#include "record/record_queries.h"
#include "record_fixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace velmora::testing {
namespace {

using record::Record_queries;
using record::Results_filter;

// A small class: Ada twice at the bridge (completed 10, then quit with 13),
// once at practice; Grace once (completed 5); one attempt nobody named.
struct Class_record : ::testing::Test {
    Record_file file;
    // Opened with the outbox off, the default of Record_file::open.
    std::unique_ptr<record::Local_record> record = file.open();
    std::string ada_first;

    // Starts an attempt, stamps each supply with its id, and ends it with 100 seconds on task. A
    // null name leaves the attempt unnamed.
    std::string attempt(const char* exercise, bool practice, std::initializer_list<Graded_supply> supplies,
        Attempt_ending ending, const char* name)
    {
        const std::string id = record->new_attempt_id();
        record->attempt_began({ id, exercise, "bridge", true, practice });
        // Each supply is taken by value because elements of an initializer_list are const and the
        // id must be set.
        for (Graded_supply g : supplies) {
            g.attempt_id = id;
            record->supply_graded(g);
        }
        record->attempt_ended({ id, ending, 100 });
        if (name)
            record->student_named({ id, name });
        return id;
    }

    static Graded_supply supply(int problem, int fault, std::vector<int> chosen, int points, int probes)
    {
        // A supply is right when the last part chosen is the faulty part, so supply(2, 8, {9, 3,
        // 1}, 0, 6) is wrong.
        Graded_supply g { "", problem, "bridge", fault, fault, chosen, 0, chosen.back() == fault, points, {}, 0 };
        // Every choice before the last is a wrong try, and so is the last when it is wrong: {9, 3,
        // 1} for fault 8 gives 3, and {5} for fault 5 gives 0.
        g.wrong_tries = static_cast<int>(chosen.size()) - (g.right ? 1 : 0);
        // Each probe is at point 10 + p in row 1, so only the count of probes matters.
        for (int p = 0; p < probes; ++p)
            g.probes.push_back({ 10 + p, 1 });
        return g;
    }

    void SetUp() override
    {
        // Ada's first attempt id is kept for the record-code test.
        ada_first = attempt("Bridge_Trouble_with_Voltmeter", false,
            { supply(1, 5, { 5 }, 10, 3), supply(2, 8, { 9, 3, 1 }, 0, 6) }, Attempt_ending::Completed, "Ada");
        attempt("Bridge_Trouble_with_Voltmeter", false, { supply(1, 5, { 5 }, 13, 0) }, Attempt_ending::Quit, "Ada");
        attempt("Bridge_Practice_with_Voltmeter", true, {}, Attempt_ending::Quit, "Ada");
        attempt("Bridge_Trouble_with_Voltmeter", false, { supply(1, 8, { 9, 8 }, 5, 1) }, Attempt_ending::Completed,
            "Grace");
        attempt("Bridge_Trouble_with_Scope", false, {}, Attempt_ending::Quit, nullptr);
    }
};

TEST_F(Class_record, a_students_attempts_come_in_order_with_their_scores)
{
    const auto ada = Record_queries(record->database()).attempts_of_student(QStringLiteral("Ada"));
    ASSERT_EQ(ada.size(), 3u);
    EXPECT_EQ(ada[0].score, 10);
    EXPECT_EQ(ada[0].supplies_graded, 2);
    EXPECT_EQ(ada[0].ending, QStringLiteral("completed"));
    EXPECT_EQ(ada[1].score, 13);
    EXPECT_EQ(ada[1].ending, QStringLiteral("quit"));
    EXPECT_TRUE(ada[2].practice);
    // An empty name finds the one attempt that was never named.
    const auto unnamed = Record_queries(record->database()).attempts_of_student(QString());
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].exercise, QStringLiteral("Bridge_Trouble_with_Scope"));
}

TEST_F(Class_record, the_summary_has_best_completed_and_last_score_without_practice)
{
    // Practice is left out, so Ada has 2 attempts, 1 of them completed. Best is 10, from the
    // completed one, though the quit one scored 13. Last is 13, and time is 100 + 100 = 200
    // seconds.
    const auto rows = record::Open_local_class_record(file.path)->student_summaries({});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].student_name, QString()); // not named, first
    // The unnamed attempt only quit, so it has no best score.
    EXPECT_FALSE(rows[0].best_score.has_value());
    const auto& ada = rows[1];
    EXPECT_EQ(ada.student_name, QStringLiteral("Ada"));
    EXPECT_EQ(ada.exercise, QStringLiteral("Bridge_Trouble_with_Voltmeter"));
    EXPECT_EQ(ada.attempts, 2);
    EXPECT_EQ(ada.completed, 1);
    EXPECT_EQ(ada.best_score, 10);
    EXPECT_EQ(ada.last_score, 13);
    EXPECT_EQ(ada.seconds_on_task, 200);
    EXPECT_EQ(rows[2].student_name, QStringLiteral("Grace"));
    EXPECT_EQ(rows[2].best_score, 5);
}

TEST_F(Class_record, the_hardest_fault_comes_first_and_confusions_are_counted)
{
    const auto class_record = record::Open_local_class_record(file.path);
    const Record_queries queries(record->database());
    std::vector<std::tuple<int, int, int, int>> faults;
    // Fault 8 is graded twice, once missed with 3 wrong tries and once found after 1, giving 2, 1,
    // 4. Fault 5 is found at once both times, giving 2, 0, 0.
    for (const auto& f : class_record->hardest_faults({}))
        faults.emplace_back(f.fault_code, f.graded, f.missed, f.wrong_tries);
    // fault, graded, missed, wrong tries
    EXPECT_EQ(faults, (std::vector<std::tuple<int, int, int, int>> { { 8, 2, 1, 4 }, { 5, 2, 0, 0 } }));
    std::vector<std::tuple<int, double>> probes;
    for (const auto& d : class_record->diagnosis({}))
        probes.emplace_back(d.fault_code, d.mean_probes());
    // Sorted by fault code, so only the values are checked and not the order the query returns.
    std::sort(probes.begin(), probes.end());
    // fault, probes per grade
    EXPECT_EQ(probes, (std::vector<std::tuple<int, double>> { { 5, 1.5 }, { 8, 3.5 } }));

    std::vector<std::tuple<int, int, int>> confusion;
    for (const auto& c : queries.part_confusion({}))
        confusion.emplace_back(c.faulty_part, c.chosen_part, c.times);
    // faulty part, chosen instead, times
    EXPECT_EQ(confusion, (std::vector<std::tuple<int, int, int>> { { 8, 9, 2 }, { 8, 1, 1 }, { 8, 3, 1 } }));
}

TEST_F(Class_record, filters_narrow_by_exercise_and_time)
{
    const Record_queries queries(record->database());
    // The filter fields are given as from, until, exercise; the scope exercise has one attempt.
    EXPECT_EQ(queries.attempts({ {}, {}, QStringLiteral("Bridge_Trouble_with_Scope") }).size(), 1u);
    const QDateTime tomorrow = QDateTime::currentDateTimeUtc().addDays(1);
    // A start of tomorrow excludes everything, while an end of tomorrow keeps all five attempts.
    EXPECT_TRUE(queries.attempts({ tomorrow, {}, {} }).empty());
    EXPECT_EQ(queries.attempts({ {}, tomorrow, {} }).size(), 5u);
    EXPECT_TRUE(record::Open_local_class_record(file.path)->hardest_faults({ tomorrow, {}, {} }).empty());
    // The scope attempt has no graded supplies, so there is nothing to confuse.
    EXPECT_TRUE(queries.part_confusion({ {}, {}, QStringLiteral("Bridge_Trouble_with_Scope") }).empty());
}

TEST_F(Class_record, a_certificates_record_code_finds_its_attempt)
{
    const Record_queries queries(record->database());
    const QUuid id = QUuid::fromString(QString::fromStdString(ada_first));
    const QString code = record::Record_code(id);
    // A record code is 9 characters with a dash in the middle.
    ASSERT_EQ(code.size(), 9);
    EXPECT_EQ(code[4], u'-');
    // Lookup must accept the code as printed, in lower case, or without its dash.
    for (const QString& typed : { code, code.toLower(), QString(code).remove(u'-') }) {
        const auto found = queries.attempts_with_record_code(typed);
        ASSERT_EQ(found.size(), 1u) << typed.toStdString();
        EXPECT_EQ(found[0].id, id);
    }
    EXPECT_TRUE(queries.attempts_with_record_code(QStringLiteral("XYZ")).empty());
    // Text that is not a code, even with quotes and a comment marker, finds no attempt.
    EXPECT_TRUE(queries.attempts_with_record_code(QStringLiteral("'; DROP TABLE attempts;--")).empty());
}

} // namespace
} // namespace velmora::testing
