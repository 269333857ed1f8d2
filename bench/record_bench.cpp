// SPDX-License-Identifier: GPL-3.0-or-later
// The results record's costs, as the screens' thread pays them:
// 1. recording a graded supply into the local SQLite record as the program
//    does it, each call timed on its own; target: median under 1 ms; with
//    the time until it is on disk, and synchronous=FULL, for comparison;
// 2. sending 1,000 queued graded supplies (with their 100 attempts' starts
//    and ends) to a lab server in one go; target: under 100 ms. Only when
//    VELMORA_TEST_SERVER names a server prepared with the server schema, as
//    tests/record/with_postgres.sh does.
// Usage: velmora_bench_record [GRADINGS]
#include "record/lab_server.h"
#include "record/local_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

namespace {

struct Stats {
    double median;
    double p90;
    double max;
};

Stats Stats_of(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back() };
}

Graded_supply Supply(const std::string& attempt, int problem)
{
    return { attempt, problem, "bridge", problem, problem, { 2, problem }, 1, true, 7,
        { { 18, 1 }, { 19, 1 }, { 20, 2 }, { 18, 2 } }, 1 };
}

// Each grading timed alone; a new attempt every ten, not timed.
Stats Time_gradings(record::Local_record& record, int gradings, bool until_on_disk)
{
    std::vector<double> ms;
    std::string attempt;
    QElapsedTimer timer;
    for (int i = 0; i < gradings; ++i) {
        const int problem = i % 10 + 1;
        if (problem == 1) {
            attempt = record.new_attempt_id();
            record.attempt_began({ attempt, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
        }
        timer.start();
        record.supply_graded(Supply(attempt, problem));
        if (until_on_disk)
            record.wait_until_on_disk();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return Stats_of(ms);
}

void Queue_results(record::Local_record& record, int attempts)
{
    QSqlQuery(record.database()).exec(QStringLiteral("PRAGMA synchronous=OFF")); // only the queueing is fast here
    for (int a = 0; a < attempts; ++a) {
        const std::string id = record.new_attempt_id();
        record.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
        for (int p = 1; p <= 10; ++p)
            record.supply_graded(Supply(id, p));
        record.attempt_ended({ id, Attempt_ending::Completed, 600 });
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int gradings = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir folder;
    int status = 0;

    std::printf("Recording a graded supply, %d gradings each, ms per call on the calling thread:\n", gradings);
    const struct {
        const char* name;
        const char* synchronous;
        bool until_on_disk;
    } ways[] = {
        { "as the program records (WAL, synchronous=NORMAL, log flushed on its own thread)", "NORMAL", false },
        { "the same, waiting until the flush has put it on disk", "NORMAL", true },
        { "for comparison: synchronous=FULL, the flush on the calling thread", "FULL", false },
    };
    for (const auto& way : ways) {
        record::Local_record record(folder.path()
                + QStringLiteral("/results-%1-%2.sqlite").arg(QLatin1String(way.synchronous)).arg(way.until_on_disk),
            { QStringLiteral("student"), QStringLiteral("lab-07"), QStringLiteral("bench") },
            record::Local_record::Outbox::On);
        QSqlQuery(record.database()).exec(QStringLiteral("PRAGMA synchronous=") + QLatin1String(way.synchronous));
        const Stats s = Time_gradings(record, gradings, way.until_on_disk);
        std::printf("  %s:\n    median %.3f  p90 %.3f  max %.3f\n", way.name, s.median, s.p90, s.max);
        if (&way == &ways[0]) {
            std::printf("    target (median under 1 ms) %s\n", s.median < 1.0 ? "met" : "MISSED");
            if (s.median >= 1.0)
                status = 3;
        }
    }

    const QString server = qEnvironmentVariable("VELMORA_TEST_SERVER");
    if (server.isEmpty()) {
        std::printf("Sending: no server (run through tests/record/with_postgres.sh); skipped.\n");
        return status;
    }
    std::vector<double> ms;
    for (int run = 0; run < 7; ++run) {
        record::Local_record record(folder.path() + QStringLiteral("/outbox-%1.sqlite").arg(run),
            { QStringLiteral("student"), QStringLiteral("lab-07"), QStringLiteral("bench") },
            record::Local_record::Outbox::On);
        Queue_results(record, 100);
        record::Lab_server lab(server + QStringLiteral(" user=lab_machine"));
        if (!lab.connect()) {
            std::printf("Sending: %s\n", qPrintable(lab.problem()));
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const auto sent = lab.send_waiting(record, 2000);
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!sent.all || sent.results != 1200) {
            std::printf("Sending failed: %s\n", qPrintable(lab.problem()));
            return 1;
        }
    }
    const Stats s = Stats_of(ms);
    std::printf("Sending 1,000 queued graded supplies with their 100 starts and ends (1,200 rows, one transaction, "
                "one insert per table), connected, %zu runs: median %.1f ms, max %.1f ms: target %s\n",
        ms.size(), s.median, s.max, s.median < 100 ? "met" : "MISSED");
    if (s.median >= 100)
        status = 3;
    return status;
}
