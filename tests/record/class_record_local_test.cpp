// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/debrief.h"
#include "record/class_record.h"
#include "record_fixture.h"
#include "support/class_data.h"

namespace velmora::testing {
namespace {

// A fault whose lesson names a tell-tale reading, and a place no lesson of
// that fault names.
struct Fault_with_tell_tale {
    // The supply type used by every tally entry and packed text below.
    QString type = QStringLiteral("bridge");
    // Zero means no code from 1 to 11 had a tell-tale reading; the test asserts it did not stay
    // zero.
    int code = 0;
    Reading_place tell;
    Reading_place other;
};

// Picks the first code from 1 to 11 that has tell-tale readings. Its first place becomes the
// tell-tale, and the lowest point from 1 to 24 on row 1 that is missing from the list becomes the
// other place. If every such point is listed, other keeps its default.
Fault_with_tell_tale Some_fault()
{
    Fault_with_tell_tale f;
    for (int code = 1; code <= 11; ++code) {
        const auto places = Tell_tale_readings("bridge", code);
        if (places.empty())
            continue;
        f.code = code;
        f.tell = places.front();
        for (int point = 1; point <= 24; ++point)
            if (std::find(places.begin(), places.end(), Reading_place { point, 1 }) == places.end()) {
                f.other = { point, 1 };
                break;
            }
        return f;
    }
    return f;
}

// Three supplies of one fault. The first finds the tell-tale on its third probe: the other place
// and the tell-tale point on the wrong row come before it and do not count, and the readings after
// it add probes but not to the count up to the tell-tale. So graded is 3, right is 2, probes are 4
// + 2 + 1 = 7, found is 2, the mean is (3 + 1) / 2 = 2 and the share is 2/3.
TEST(Diagnosis_tally, counts_probes_up_to_the_first_tell_tale_reading_and_only_matching_rows)
{
    const Fault_with_tell_tale f = Some_fault();
    ASSERT_NE(f.code, 0);
    // The tell-tale point read on the other row does not count.
    const int wrong_row = f.tell.row == 1 ? 2 : 1;
    record::Diagnosis_tally tally;
    // Found on the third probe, then read again.
    tally.add(f.type, f.code, true, { f.other.point, f.tell.point, f.tell.point, f.tell.point },
        { f.other.row, wrong_row, f.tell.row, f.tell.row });
    // Never found.
    tally.add(f.type, f.code, false, { f.other.point, f.tell.point }, { f.other.row, wrong_row });
    // Found at once.
    tally.add(f.type, f.code, true, { f.tell.point }, { f.tell.row });
    const auto faults = tally.faults();
    ASSERT_EQ(faults.size(), 1u);
    const record::Fault_diagnosis& d = faults.front();
    EXPECT_EQ(d.graded, 3);
    EXPECT_EQ(d.right, 2);
    EXPECT_EQ(d.probes, 7);
    EXPECT_EQ(d.found_tell_tale, 2);
    EXPECT_DOUBLE_EQ(d.mean_probes_to_tell_tale(), (3 + 1) / 2.0);
    EXPECT_DOUBLE_EQ(d.tell_tale_share(), 2 / 3.0);

    // The same supplies as the queries pack them into one text each.
    const auto list = [](std::initializer_list<int> n) {
        QStringList parts;
        for (int v : n)
            parts << QString::number(v);
        return u'[' + parts.join(u',') + u']';
    };
    record::Diagnosis_tally packed;
    // Packed layout: type|code|right as 1 or 0|points list|rows list.
    const QString head = f.type + QStringLiteral("|%1|").arg(f.code);
    packed.add_packed(head + QStringLiteral("1|") + list({ f.other.point, f.tell.point, f.tell.point, f.tell.point })
        + u'|' + list({ f.other.row, wrong_row, f.tell.row, f.tell.row }));
    packed.add_packed(head + QStringLiteral("0|") + list({ f.other.point, f.tell.point }) + u'|'
        + list({ f.other.row, wrong_row }));
    // A single probe is written as bare numbers without brackets and must still parse.
    packed.add_packed(head + QStringLiteral("1|%1|%2").arg(f.tell.point).arg(f.tell.row));
    const auto again = packed.faults();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.front().graded, 3);
    EXPECT_EQ(again.front().right, 2);
    EXPECT_EQ(again.front().probes, 7);
    // Probes up to the tell-tale, summed over the supplies that found it: 3 + 1 = 4.
    EXPECT_EQ(again.front().probes_to_tell_tale, 4);
}

// Three graded supplies worth 4, 8 and 12 points make the attempt's score 24. The score must agree
// in the attempts table and in the completed-scores answer.
TEST(Class_record_local, keeps_each_attempts_score_as_the_sum_of_its_graded_supplies)
{
    Record_file file;
    {
        auto record = file.open();
        const std::string id = record->new_attempt_id();
        record->attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
        for (int problem = 1; problem <= 3; ++problem)
            record->supply_graded({ id, problem, "bridge", problem, problem, { problem }, 0, true, problem * 4, {}, 0 });
        record->attempt_ended({ id, Attempt_ending::Completed, 100 });
    }
    EXPECT_EQ(file.value(QStringLiteral("SELECT score FROM attempts")).toInt(), 4 + 8 + 12);
    EXPECT_EQ(file.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 2);
    // The index covers the student's attempts, their scores and times.
    EXPECT_TRUE(file.value(QStringLiteral("SELECT count(*) FROM pragma_index_info('attempts_by_student') "
                                          "WHERE name IN ('student_name', 'exercise', 'ended_at', 'score', "
                                          "'seconds_on_task')"))
                    .toInt()
        == 5);
    // Opened again through the class-record interface, so the answer comes from the stored file
    // and not from the writer.
    const auto answer = record::Open_local_class_record(file.path)->completed_scores({});
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer.front().score, 24);
}

TEST(Class_record_local, answers_agree_with_the_attempts_they_were_made_from)
{
    Record_file file;
    ASSERT_TRUE(test::Fill_local_record(file.path, { 12, 6, 2 }));
    const auto record = record::Open_local_class_record(file.path);
    ASSERT_TRUE(record->problem().isEmpty());
    EXPECT_EQ(record->exercises().size(), 6);
    // Every completed attempt is counted once, at its own score.
    int completed = 0;
    qint64 score_sum = 0;
    // Each entry stands for c.attempts attempts at c.score. The weighted sum must therefore equal
    // the points summed straight from the graded supplies of completed attempts.
    for (const record::Score_count& c : record->completed_scores({})) {
        completed += c.attempts;
        score_sum += qint64(c.score) * c.attempts;
    }
    EXPECT_EQ(completed, file.value(QStringLiteral("SELECT count(*) FROM attempts WHERE ending = 'completed'")).toInt());
    EXPECT_EQ(score_sum,
        file.value(QStringLiteral("SELECT sum(g.points) FROM graded_supplies g JOIN attempts a ON a.id = g.attempt "
                                  "WHERE a.ending = 'completed'"))
            .toLongLong());
    // The filter by exercise and by date narrows each answer.
    record::Results_filter one;
    one.exercise = test::Class_exercise(2);
    for (const record::Student_summary& s : record->student_summaries(one))
        EXPECT_EQ(s.exercise, one.exercise);
    record::Results_filter none;
    // A start date later than every filled attempt leaves nothing to summarise or diagnose.
    none.from = QDateTime(QDate(2030, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_TRUE(record->student_summaries(none).empty());
    EXPECT_TRUE(record->diagnosis(none).empty());
    int graded = 0;
    for (const record::Fault_diagnosis& d : record->diagnosis({}))
        graded += d.graded;
    // With no filter, each graded supply counts once: 12 × 6 × 2 × 10 = 1440.
    EXPECT_EQ(graded, 12 * 6 * 2 * 10);
}

} // namespace
} // namespace velmora::testing
