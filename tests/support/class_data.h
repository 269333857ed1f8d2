// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's results made up for the class view's tests, screenshots and
// benchmark: a fixed draw (the same seed gives the same class), written into
// a local record through SQL in one transaction, or sent to a lab server in
// batches as the student machines send theirs.
#include "circuit/fault_explanations.h"
#include "exercise/debrief.h"
#include "exercise/fault_sequence.h"
#include "record/lab_server.h"
#include "record/local_record.h"
#include "record/number_lists.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <random>
#include <vector>

namespace velmora::test {

// Sizes of the made-up class. Make_class makes students × exercises × attempts attempts, each with
// ten graded supplies, so the defaults give 25 × 6 × 2 = 300 attempts.
struct Class_size {
    int students = 25;
    int exercises = 6; // the six troubleshooting exercises; more repeat them under new names
    int attempts = 2; // per student and exercise
};

// One attempt as both fills need it. Fill_local_record writes the start's fields into columns, and
// Fill_server sends the start as it is. The end time is always derived as started_at plus seconds.
struct Made_attempt {
    record::Outbox_batch::Start start;
    QString student;
    QString ending;
    int seconds = 0;
    std::vector<record::Supply_row> supplies;
};

// Indexes wrap over the six names. From e = 6 on, a suffix e/6+1 is added: e = 7 gives the second
// name with "_2", and e = 13 gives it with "_3". Expects e ≥ 0.
inline QString Class_exercise(int e)
{
    static const char* const names[] = { "Halfwave_Trouble_with_Voltmeter", "Fullwave_Trouble_with_Voltmeter",
        "Bridge_Trouble_with_Voltmeter", "Halfwave_Trouble_with_Scope", "Fullwave_Trouble_with_Scope",
        "Bridge_Trouble_with_Scope" };
    const QString name = QString::fromLatin1(names[e % 6]);
    return e < 6 ? name : name + QStringLiteral("_%1").arg(e / 6 + 1);
}

// Names never repeat below s = 400. With s = 20q + r, the last-name index is (q + 7r) mod 20, and
// for a fixed r the twenty values of q give twenty different last names. At s = 400 the pair
// repeats, so the number suffix takes over.
inline QString Class_student(int s)
{
    static const char* const first[] = { "Jonas", "Lea", "Mehmet", "Sophie", "Lukas", "Zoë", "Ömer", "Anna",
        "Finn", "Jülide", "Paul", "Mia", "Noah", "Ella", "Ben", "Lina", "Emil", "Clara", "Elias", "Marie" };
    static const char* const last[] = { "Müller", "Schmidt", "Yılmaz", "Weiß", "Becker", "Hoffmann", "Schäfer",
        "Koch", "Große", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Braun", "Krüger", "Hartmann",
        "Lange", "Şahin", "Jäger" };
    QString name = QString::fromUtf8(first[s % 20]) + u' ' + QString::fromUtf8(last[(s / 20 + s * 7) % 20]);
    if (s >= 400)
        name += QStringLiteral(" %1").arg(s / 400 + 1);
    return name;
}

// The class, attempt by attempt, in the order they were made.
template <class Each> void Make_class(const Class_size& size, unsigned seed, Each each)
{
    // The seeded engine and the fixed order of draws make the class depend on the seed alone.
    // Adding or moving any draw changes every later value.
    std::mt19937 random(seed);
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QDateTime first_day = QDateTime(QDate(2026, 9, 7), QTime(8, 0), QTimeZone::utc());
    // Rounds are outermost and students innermost, so every student does one exercise before
    // anyone does the next.
    for (int a = 0; a < size.attempts; ++a)
        for (int e = 0; e < size.exercises; ++e)
            for (int s = 0; s < size.students; ++s) {
                Made_attempt made;
                const QString exercise = Class_exercise(e);
                // Relies on the names from Class_exercise starting with Half, Full or Bridge.
                const QString type = exercise.startsWith(QStringLiteral("Half"))
                    ? QStringLiteral("halfwave")
                    : exercise.startsWith(QStringLiteral("Full")) ? QStringLiteral("fullwave")
                                                                  : QStringLiteral("bridge");
                // A student gets better with every attempt, some more than others.
                const int skill = 40 + (s * 37) % 45 + a * 6;
                // The sixteen id bytes are drawn too, so the ids also follow from the seed.
                std::array<std::uint8_t, 16> bytes;
                for (auto& b : bytes)
                    b = static_cast<std::uint8_t>(draw(0, 255));
                made.start.id = QUuid::fromRfc4122(QByteArrayView(bytes.data(), 16));
                made.start.login_user = QStringLiteral("lab");
                // Host numbers are zero-padded to two digits and wrap over 25 machines: s = 27
                // gives pc03.
                made.start.host = QStringLiteral("pc%1").arg(s % 25 + 1, 2, 10, QLatin1Char('0'));
                made.start.exercise = exercise;
                made.start.supply_type = type;
                made.start.using_voltmeter = exercise.contains(QStringLiteral("Voltmeter"));
                made.start.program_version = QStringLiteral("1.0");
                // The whole product is taken mod 120, so days wrap within 120. For example, a = 1
                // and e = 2 with six exercises gives 56 days. Student s starts (13s mod 400)
                // minutes in, plus 0–59 drawn seconds: s = 2 gives 26 minutes.
                made.start.started_at = first_day.addDays(7 * (a * size.exercises + e) % 120)
                                            .addSecs(60 * ((s * 13) % 400) + draw(0, 59));
                made.student = Class_student(s);
                // About 92 in 100 attempts are completed; the rest are quit.
                made.ending = draw(0, 99) < 92 ? QStringLiteral("completed") : QStringLiteral("quit");
                made.seconds = draw(600, 2400);
                const int last_fault = Last_fault_code_drawn(type.toStdString());
                for (int problem = 1; problem <= 10; ++problem) {
                    record::Supply_row g;
                    g.problem = problem;
                    g.supply_type = type;
                    g.fault_code = draw(1, last_fault);
                    g.faulty_part = Answer_item_of(g.fault_code);
                    // Harder faults (the higher codes here) take more tries.
                    const int hardness = g.fault_code * 4;
                    // Each pass is one wrong try while a draw from 0–99 exceeds skill − 4·code.
                    // For example, with skill 77 and code 5 the bar is 57. Draws 60 and then 30
                    // give one wrong try, and then the loop stops. Three wrong tries always end
                    // the loop.
                    while (g.wrong_tries < 3 && draw(0, 99) > skill - hardness) {
                        // Bridge boards offer 11 parts, the others 9. A hit on the answer is moved
                        // with wrong % 7 + 1 (x ≤ 6 becomes x+1, 7 becomes 1, 9 becomes 3), and
                        // that result never equals its input.
                        int wrong = draw(1, type == QStringLiteral("bridge") ? 11 : 9);
                        if (wrong == g.faulty_part)
                            wrong = wrong % 7 + 1;
                        g.parts_chosen << wrong;
                        ++g.wrong_tries;
                    }
                    // A supply counts as right with fewer than three wrong tries, and then the
                    // answer is the last part chosen.
                    g.right = g.wrong_tries < 3;
                    if (g.right)
                        g.parts_chosen << g.faulty_part;
                    // Right answers score 13, 9 or 5 for 0, 1 or 2 wrong tries.
                    g.points = g.right ? 13 - 4 * g.wrong_tries : 0;
                    const std::vector<Reading_place> tell = Tell_tale_readings(type.toStdString(), g.fault_code);
                    const int probes = draw(2, 14);
                    // −1 means no probe finds the tell-tale reading, because p never reaches it. A
                    // student finds it only if there is one and a draw comes in below skill.
                    const int found_at = !tell.empty() && draw(0, 99) < skill ? draw(0, probes - 1) : -1;
                    for (int p = 0; p < probes; ++p) {
                        if (p == found_at) {
                            g.probe_points << tell.front().point;
                            g.probe_rows << tell.front().row;
                        } else {
                            g.probe_points << draw(1, 20);
                            g.probe_rows << draw(1, 2);
                        }
                    }
                    g.ohmmeter_uses = draw(0, 2);
                    // Problem n is graded 90·n seconds after the start, whatever the drawn seconds
                    // on task.
                    g.graded_at = made.start.started_at.addSecs(problem * 90);
                    made.supplies.push_back(g);
                }
                // Called once per attempt, after all its ten supplies are drawn.
                each(made);
            }
}

// Writes the class into the local record at `path`, made if missing.
inline bool Fill_local_record(const QString& path, const Class_size& size, unsigned seed = 26)
{
    // The record is opened as user lab on pc01. If it can't be written, nothing is made.
    record::Local_record record(path, { QStringLiteral("lab"), QStringLiteral("pc01"), QStringLiteral("1.0") });
    if (!record.is_writable())
        return false;
    QSqlDatabase db = record.database();
    // One transaction holds all the inserts. Without a successful commit the function returns
    // false.
    db.transaction();
    QSqlQuery attempt(db);
    // Practice is fixed at 0. The times are bound as milliseconds since the epoch.
    attempt.prepare(QStringLiteral(
        "INSERT INTO attempts (uuid, student_name, login_user, host, exercise, supply_type, using_voltmeter, "
        "practice, program_version, started_at, ended_at, ending, seconds_on_task) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"));
    QSqlQuery supply(db);
    supply.prepare(QStringLiteral(
        "INSERT INTO graded_supplies (attempt, problem, supply_type, fault_code, faulty_part, parts_chosen, "
        "wrong_tries, right, points, probe_points, probe_rows, ohmmeter_uses, graded_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bool ok = true;
    Make_class(size, seed, [&](const Made_attempt& m) {
        // After a failure the remaining attempts are still drawn by Make_class but not written.
        if (!ok)
            return;
        // The order must match the placeholders above. The ended_at value is started_at plus
        // seconds.
        const QVariantList values { m.start.id.toRfc4122(), m.student, m.start.login_user, m.start.host,
            m.start.exercise, m.start.supply_type, m.start.using_voltmeter ? 1 : 0, m.start.program_version,
            m.start.started_at.toMSecsSinceEpoch(), m.start.started_at.addSecs(m.seconds).toMSecsSinceEpoch(),
            m.ending, m.seconds };
        for (const QVariant& v : values)
            attempt.addBindValue(v);
        ok = attempt.exec();
        // The new attempts row id links its supplies.
        const qint64 id = attempt.lastInsertId().toLongLong();
        for (const record::Supply_row& g : m.supplies) {
            // The three number lists are stored as text through Number_list_text.
            const QVariantList row { id, g.problem, g.supply_type, g.fault_code, g.faulty_part,
                record::Number_list_text({ g.parts_chosen.begin(), g.parts_chosen.end() }), g.wrong_tries,
                g.right ? 1 : 0, g.points,
                record::Number_list_text({ g.probe_points.begin(), g.probe_points.end() }),
                record::Number_list_text({ g.probe_rows.begin(), g.probe_rows.end() }), g.ohmmeter_uses,
                g.graded_at.toMSecsSinceEpoch() };
            for (const QVariant& v : row)
                supply.addBindValue(v);
            // The && skips the remaining supplies once an insert fails.
            ok = ok && supply.exec();
        }
    });
    return ok && db.commit();
}

// Sends the class to the lab server, `per_batch` attempts at a time.
inline bool Fill_server(const QString& conninfo, const Class_size& size, unsigned seed = 26, int per_batch = 500)
{
    record::Lab_server server(conninfo);
    record::Outbox_batch batch;
    bool ok = true;
    // Delivers and then empties the batch. After one failed delivery, later batches are cleared
    // without being sent.
    const auto send = [&] {
        ok = ok && server.deliver(batch);
        batch = {};
    };
    Make_class(size, seed, [&](const Made_attempt& m) {
        batch.entries.push_back(0);
        batch.starts.push_back(m.start);
        for (const record::Supply_row& g : m.supplies)
            batch.supplies.push_back({ m.start.id, g });
        batch.ends.push_back({ m.start.id, m.ending, m.start.started_at.addSecs(m.seconds), m.seconds });
        batch.names.push_back({ m.start.id, m.student });
        // A full batch goes out as soon as it holds per_batch attempts. With 1200 attempts and 500
        // per batch, that is two full sends and a final one of 200.
        if (static_cast<int>(batch.starts.size()) == per_batch)
            send();
    });
    // Sends the remainder, if any.
    if (!batch.empty())
        send();
    if (!ok)
        qWarning("Filling the lab server: %s", qPrintable(server.problem()));
    return ok;
}

} // namespace velmora::test
