// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/record_queries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace velmora::record {

// How many completed attempts at an exercise reached a score.
struct Score_count {
    QString exercise;
    int score = 0;
    int attempts = 0;
};

// How the class went about diagnosing one fault of a supply type: the probes
// made before the grade, measured against the readings that give the fault
// away (its tell-tale readings, as the lesson after the supply shows them).
struct Fault_diagnosis {
    QString supply_type;
    int fault_code = 0;
    int graded = 0;
    int right = 0;
    qint64 probes = 0; // all probes made, over every graded supply
    int found_tell_tale = 0; // supplies on which a tell-tale reading was made
    qint64 probes_to_tell_tale = 0; // up to and including the first one, over those
    double mean_probes() const { return graded ? double(probes) / graded : 0; }
    // Share of graded supplies with a tell-tale reading, 0..1.
    double tell_tale_share() const { return graded ? double(found_tell_tale) / graded : 0; }
    double mean_probes_to_tell_tale() const
    {
        return found_tell_tale ? double(probes_to_tell_tale) / found_tell_tale : 0;
    }
};

// Adds up graded supplies into their faults' diagnosis, in the order the
// faults are first seen; the tell-tale readings come from the exercise's
// lesson for each supply type and fault.
class Diagnosis_tally {
public:
    void add(const QString& supply_type, int fault_code, bool right, const QList<int>& points,
        const QList<int>& rows);
    // One graded supply as the record's query packs it into one text, so that
    // hundreds of thousands of rows cost one value each: "bridge|7|1|[3,5,9]|[1,1,2]"
    // (supply type, fault code, right as 0 or 1, the points probed and their
    // rows; brackets optional).
    void add_packed(QStringView row);
    // The faults most probed before their tell-tale reading first.
    std::vector<Fault_diagnosis> faults() const;

private:
    std::vector<Fault_diagnosis> faults_;
    std::vector<std::vector<std::pair<int, int>>> tell_tales_; // per fault, (point, row)
    QList<int> points_;
    QList<int> rows_;
};

// What the class view asks of a record: the local one on this machine, or a
// lab server's (which the teacher's role reads). Attempts that nobody put a
// name to have an empty student name in every answer.
class Class_record {
public:
    virtual ~Class_record() = default;
    // Where the record is, for the teacher: a file's path or the server.
    virtual QString where() const = 0;
    // Empty, or why the record cannot be read.
    virtual QString problem() const = 0;
    // The exercises with at least one attempt, by name.
    virtual QStringList exercises() const = 0;
    virtual std::vector<Student_summary> student_summaries(const Results_filter& filter) const = 0;
    // Completed troubleshooting attempts, by exercise and score.
    virtual std::vector<Score_count> completed_scores(const Results_filter& filter) const = 0;
    // Without the probes (mean_probes 0): the diagnosis has them.
    virtual std::vector<Fault_difficulty> hardest_faults(const Results_filter& filter) const = 0;
    virtual std::vector<Fault_diagnosis> diagnosis(const Results_filter& filter) const = 0;
    virtual std::vector<Part_confusion> part_confusion(const Results_filter& filter) const = 0;
    // Oldest first.
    virtual std::vector<Attempt_row> attempts_of_student(const QString& name, const Results_filter& filter) const = 0;
    virtual std::vector<Supply_row> graded_supplies_of(const QUuid& attempt) const = 0;
    virtual std::vector<Attempt_row> attempts_with_record_code(const QString& code) const = 0;
};

// The record the program is configured for: the lab server when one is
// configured (`server` as Configured_results_server gives it), else the
// local record in the user's data folder.
std::unique_ptr<Class_record> Open_class_record(const QString& server);
// The local record in that file.
std::unique_ptr<Class_record> Open_local_class_record(const QString& path);
// The lab server at that libpq connection.
std::unique_ptr<Class_record> Open_server_class_record(const QString& conninfo);

} // namespace velmora::record
