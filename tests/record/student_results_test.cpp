// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/student_results.h"
#include "record_fixture.h"

#include <QThread>

#include <tuple>

namespace velmora::testing {
namespace {

Graded_supply Graded(const std::string& attempt, int problem, int fault, std::vector<int> chosen, int probes)
{
    Graded_supply g { attempt, problem, "bridge", fault, fault, chosen, 0, chosen.back() == fault, 0, {}, 0 };
    g.wrong_tries = static_cast<int>(chosen.size()) - (g.right ? 1 : 0);
    g.points = g.right ? 13 - 3 * g.wrong_tries : 0;
    for (int p = 0; p < probes; ++p)
        g.probes.push_back({ 10 + p, 1 });
    return g;
}

std::string Attempt(record::Local_record& r, std::initializer_list<std::tuple<int, std::vector<int>, int>> supplies,
    const char* name)
{
    const std::string id = r.new_attempt_id();
    r.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
    int problem = 0;
    for (const auto& [fault, chosen, probes] : supplies)
        r.supply_graded(Graded(id, ++problem, fault, chosen, probes));
    r.attempt_ended({ id, Attempt_ending::Completed, 60 });
    if (name)
        r.student_named({ id, name });
    // The next attempt begins later: names are listed by when they were last used.
    QThread::msleep(3);
    return id;
}

TEST(Student_results, a_students_missed_faults_come_most_missed_first_and_only_hers)
{
    Record_file file;
    auto r = file.open();
    // Ada: D1 (fault 8) missed twice, C1 (5) found after a wrong try, the
    // switch (1) found at once; Grace misses the switch.
    Attempt(*r, { { 8, { 9, 3, 1 }, 4 }, { 5, { 2, 5 }, 2 }, { 1, { 1 }, 1 } }, "Ada");
    Attempt(*r, { { 8, { 9, 2, 3 }, 6 }, { 1, { 1 }, 0 } }, "Ada");
    Attempt(*r, { { 1, { 2, 3, 4 }, 0 } }, "Grace");
    Attempt(*r, { { 6, { 2, 3, 4 }, 0 } }, nullptr);

    std::vector<std::tuple<int, int, int, int, double>> ada;
    for (const auto& f : record::Faults_missed_by(r->database(), QStringLiteral("Ada")))
        ada.emplace_back(f.fault_code, f.graded, f.missed, f.wrong_tries, f.mean_probes);
    // fault, graded, missed, wrong tries, probes per grade; the switch, always found at once, is not there
    EXPECT_EQ(ada, (std::vector<std::tuple<int, int, int, int, double>> { { 8, 2, 2, 6, 5.0 }, { 5, 1, 0, 1, 2.0 } }));
    const auto grace = record::Faults_missed_by(r->database(), QStringLiteral("Grace"));
    ASSERT_EQ(grace.size(), 1u);
    EXPECT_EQ(grace[0].fault_code, 1);
    const auto unnamed = record::Faults_missed_by(r->database(), QString());
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].fault_code, 6);
    EXPECT_TRUE(record::Faults_missed_by(r->database(), QStringLiteral("Ada'; --")).empty());

    // The name used last first; each name once.
    EXPECT_EQ(record::Student_names(r->database()), (QStringList { QStringLiteral("Grace"), QStringLiteral("Ada") }));
    Attempt(*r, { { 1, { 1 }, 0 } }, "Ada");
    EXPECT_EQ(record::Student_names(r->database()), (QStringList { QStringLiteral("Ada"), QStringLiteral("Grace") }));
}

} // namespace
} // namespace velmora::testing
