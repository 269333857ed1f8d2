// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/class_record.h"

#include "exercise/debrief.h"
#include "record/local_record.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace velmora::record {

// Finds or creates the entry for this supply type and fault, then counts one graded supply: its
// probes, whether it was right, and the position of the first probe that hit a tell-tale reading.
// For points [3,5,9] with rows [1,1,2] and a tell-tale at point 5, row 1, found_tell_tale grows by
// 1 and probes_to_tell_tale by 2.
void Diagnosis_tally::add(
    const QString& supply_type, int fault_code, bool right, const QList<int>& points, const QList<int>& rows)
{
    auto found = std::find_if(faults_.begin(), faults_.end(),
        [&](const Fault_diagnosis& f) { return f.fault_code == fault_code && f.supply_type == supply_type; });
    if (found == faults_.end()) {
        Fault_diagnosis fresh;
        fresh.supply_type = supply_type;
        fresh.fault_code = fault_code;
        faults_.push_back(fresh);
        // The tell-tale places are looked up once per fault, on its first sighting, and pushed
        // with the fault so that both vectors stay the same length and share indexes.
        std::vector<std::pair<int, int>> places;
        for (const Reading_place& p : Tell_tale_readings(supply_type.toStdString(), fault_code))
            places.emplace_back(p.point, p.row);
        tell_tales_.push_back(std::move(places));
        found = faults_.end() - 1;
    }
    const auto& tell_tales = tell_tales_[static_cast<std::size_t>(found - faults_.begin())];
    Fault_diagnosis& f = *found;
    ++f.graded;
    f.right += right ? 1 : 0;
    f.probes += points.size();
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A point with no row beside it, when rows is shorter than points, is matched as row 0.
        const std::pair<int, int> place { points[i], i < rows.size() ? rows[i] : 0 };
        if (std::find(tell_tales.begin(), tell_tales.end(), place) != tell_tales.end()) {
            ++f.found_tell_tale;
            f.probes_to_tell_tale += i + 1;
            // Only the first tell-tale probe counts, so one supply adds at most one to
            // found_tell_tale.
            break;
        }
    }
}

namespace {
// The numbers of a list such as "[3,5,9]" or "3,5,9".
void Read_numbers(QStringView text, QList<int>& numbers)
{
    // Every run of digits is one number and anything else separates them: "[3,5,9]" and "3, 5, 9"
    // both give 3, 5, 9, and a text with no digits gives an empty list. The list is cleared first
    // because callers reuse it.
    numbers.clear();
    int n = 0;
    bool digits = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            n = n * 10 + c.digitValue();
            digits = true;
        } else if (digits) {
            numbers << n;
            n = 0;
            digits = false;
        }
    }
    if (digits)
        numbers << n;
}
} // namespace

// Splits at '|' into five fields, the last reaching to the end of the text or to a fifth '|'; a
// row with fewer fields adds nothing. An empty text yields one field and is skipped.
void Diagnosis_tally::add_packed(QStringView row)
{
    QStringView fields[5];
    int f = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= row.size() && f < 5; ++i)
        if (i == row.size() || row[i] == u'|') {
            fields[f++] = row.mid(start, i - start);
            start = i + 1;
        }
    if (f < 5)
        return;
    Read_numbers(fields[3], points_);
    Read_numbers(fields[4], rows_);
    // Right is "1", "t" or "true"; any other text counts as wrong, and a fault code that is not a
    // number reads as 0.
    add(fields[0].toString(), fields[1].toInt(), fields[2] == u"1" || fields[2] == u"t" || fields[2] == u"true",
        points_, rows_);
}

std::vector<Fault_diagnosis> Diagnosis_tally::faults() const
{
    // Sorts a copy, leaving the first-seen order inside the tally.
    std::vector<Fault_diagnosis> sorted = faults_;
    // The faults the class finds least directly first: the smallest share
    // with a tell-tale reading, then the most probes to it.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Fault_diagnosis& a, const Fault_diagnosis& b) {
        // Compares the shares found/graded by cross-multiplying in 64 bits, without division: 2 of
        // 4 against 1 of 3 gives 2*3 = 6 against 1*4 = 4, so the 1-of-3 fault comes first. graded
        // is at least 1 for every entry, since add counts it on creation.
        if (a.found_tell_tale * qint64(b.graded) != b.found_tell_tale * qint64(a.graded))
            return a.found_tell_tale * qint64(b.graded) < b.found_tell_tale * qint64(a.graded);
        // On equal shares, the larger mean number of probes up to the tell-tale comes first;
        // faults never found both read 0 here.
        if (a.mean_probes_to_tell_tale() != b.mean_probes_to_tell_tale())
            return a.mean_probes_to_tell_tale() > b.mean_probes_to_tell_tale();
        return std::tie(a.supply_type, a.fault_code) < std::tie(b.supply_type, b.fault_code);
    });
    return sorted;
}

namespace {

bool Run_query(QSqlQuery& q)
{
    if (q.exec())
        return true;
    qWarning("Velmora class view: %s", qPrintable(q.lastError().text()));
    return false;
}

// The local record, read through the same queries as My results where
// they fit.
class Local_class_record final : public Class_record {
public:
    // record_ is declared before queries_, so it is opened first and queries_ is built on its
    // connection.
    explicit Local_class_record(const QString& path)
        : record_(path, Machine_identity::Of_this_machine())
        , queries_(record_.database())
    {
    }

    QString where() const override { return record_.path(); }
    QString problem() const override { return record_.is_open() ? QString() : record_.problem(); }

    QStringList exercises() const override
    {
        QSqlQuery q(record_.database());
        // Practice attempts are left out; DISTINCT with ORDER BY gives each name once, sorted.
        q.prepare(QStringLiteral("SELECT DISTINCT exercise FROM attempts WHERE practice = 0 ORDER BY exercise"));
        QStringList names;
        if (Run_query(q))
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    // As My results asks it, but from the attempt's score column (kept by
    // trigger from its graded supplies), which the student index covers.
    std::vector<Student_summary> student_summaries(const Results_filter& filter) const override
    {
        QSqlQuery q(record_.database());
        // Rows are read once, front to back. In the score column each start time is scaled by 1000
        // and the score added; the largest value belongs to the latest start and % 1000 gives back
        // its score: starts 5000 with score 7 and 6000 with score 3 give 5000007 and 6000003,
        // hence 3. This holds for scores from 0 to 999.
        q.setForwardOnly(true);
        // The last score rides on the latest start: one pass over the index,
        // already in the order of the groups.
        q.prepare(QStringLiteral("SELECT a.student_name, a.exercise, count(*), sum(a.ending = 'completed'), "
                                 "max(CASE WHEN a.ending = 'completed' THEN a.score END), "
                                 "max(a.started_at * 1000 + a.score) % 1000, sum(coalesce(a.seconds_on_task, 0)) "
                                 "FROM attempts a WHERE a.practice = 0 AND ")
            + Filter_condition
            + QStringLiteral(" GROUP BY a.student_name, a.exercise ORDER BY a.student_name, a.exercise"));
        Bind_filter(q, filter);
        std::vector<Student_summary> rows;
        if (!Run_query(q))
            return rows;
        while (q.next())
            rows.push_back(Student_summary_at(q));
        return rows;
    }

    std::vector<Score_count> completed_scores(const Results_filter& filter) const override
    {
        QSqlQuery q(record_.database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT a.exercise, a.score, count(*) FROM attempts a "
                                 "WHERE a.practice = 0 AND a.ending = 'completed' AND ")
            + Filter_condition + QStringLiteral(" GROUP BY a.exercise, a.score ORDER BY a.exercise, a.score"));
        Bind_filter(q, filter);
        std::vector<Score_count> counts;
        if (Run_query(q))
            while (q.next())
                counts.push_back({ q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt() });
        return counts;
    }

    // Misses and wrong tries only, from the fault index and the attempts'
    // filter columns: the probes, which need every supply's row, are the
    // Diagnosis tab's.
    std::vector<Fault_difficulty> hardest_faults(const Results_filter& filter) const override
    {
        QSqlQuery q(record_.database());
        q.setForwardOnly(true);
        // The * 1.0 makes each ratio real: in integer arithmetic 1 miss in 3 would be 0 and tie
        // with none. Faults rank by share of wrong grades, then by mean wrong tries, then by type
        // and code.
        q.prepare(QStringLiteral("SELECT g.supply_type, g.fault_code, count(*), sum(g.right = 0), sum(g.wrong_tries) "
                                 "FROM graded_supplies g JOIN attempts a ON a.id = g.attempt WHERE ")
            + Filter_condition
            + QStringLiteral(" GROUP BY g.supply_type, g.fault_code ORDER BY sum(g.right = 0) * 1.0 / count(*) DESC, "
                             "sum(g.wrong_tries) * 1.0 / count(*) DESC, g.supply_type, g.fault_code"));
        Bind_filter(q, filter);
        std::vector<Fault_difficulty> rows;
        if (Run_query(q))
            while (q.next())
                rows.push_back(Fault_difficulty_at(q));
        return rows;
    }

    // The tell-tale check needs each fault's lesson readings, so SQL only gathers the rows and
    // Diagnosis_tally groups them.
    std::vector<Fault_diagnosis> diagnosis(const Results_filter& filter) const override
    {
        QSqlQuery q(record_.database());
        q.setForwardOnly(true);
        // Each row comes back as one text in add_packed's layout; if any column is NULL, SQLite's
        // || makes the whole text NULL, which reads as empty and is skipped.
        q.prepare(QStringLiteral("SELECT g.supply_type || '|' || g.fault_code || '|' || g.right || '|' || "
                                 "g.probe_points || '|' || g.probe_rows "
                                 "FROM graded_supplies g JOIN attempts a ON a.id = g.attempt WHERE ")
            + Filter_condition);
        Bind_filter(q, filter);
        Diagnosis_tally tally;
        if (Run_query(q))
            while (q.next())
                tally.add_packed(q.value(0).toString());
        return tally.faults();
    }

    std::vector<Part_confusion> part_confusion(const Results_filter& filter) const override
    {
        return queries_.part_confusion(filter);
    }

    std::vector<Attempt_row> attempts_of_student(const QString& name, const Results_filter& filter) const override
    {
        std::vector<Attempt_row> rows = queries_.attempts_of_student(name);
        // The filter is applied here to all of the student's attempts: practice attempts go,
        // `from` is inclusive, `to` exclusive, an invalid date sets no bound and an empty exercise
        // keeps every exercise.
        std::erase_if(rows, [&](const Attempt_row& a) {
            return a.practice || (filter.from.isValid() && a.started_at < filter.from)
                || (filter.to.isValid() && a.started_at >= filter.to)
                || (!filter.exercise.isEmpty() && a.exercise != filter.exercise);
        });
        return rows;
    }

    std::vector<Supply_row> graded_supplies_of(const QUuid& attempt) const override
    {
        return queries_.graded_supplies_of(attempt);
    }

    std::vector<Attempt_row> attempts_with_record_code(const QString& code) const override
    {
        return queries_.attempts_with_record_code(code);
    }

private:
    Local_record record_;
    Record_queries queries_;
};

} // namespace

std::unique_ptr<Class_record> Open_local_class_record(const QString& path)
{
    return std::make_unique<Local_class_record>(path);
}

std::unique_ptr<Class_record> Open_class_record(const QString& server)
{
    // A server given as only spaces counts as none, so the local record at the default path is
    // used.
    if (!server.trimmed().isEmpty())
        return Open_server_class_record(server);
    return Open_local_class_record(Local_record::Default_path());
}

} // namespace velmora::record
