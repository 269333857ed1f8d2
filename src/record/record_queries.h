// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/record_rows.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace velmora::record {

// The short code a certificate carries for its attempt: the first eight hex
// digits of the attempt's id, "3F2A-91C0".
QString Record_code(const QUuid& attempt);

// One attempt, its score summed from its graded supplies.
struct Attempt_row : Attempt_start_row {
    QString student_name; // empty: not named (quit, or no certificate printed)
    QDateTime ended_at; // invalid: never ended (the program was closed)
    QString ending; // "completed", "quit" or empty
    int seconds_on_task = 0;
    int score = 0;
    int supplies_graded = 0;
};

// Which attempts a question is about: those started in [from, to), of one
// exercise. An invalid time or an empty exercise leaves that side open.
struct Results_filter {
    QDateTime from;
    QDateTime to;
    QString exercise;
};

// The filter as a condition on the local record's attempts `a`; its values
// are bound, in order, by Bind_filter.
extern const QString Filter_condition;
void Bind_filter(QSqlQuery& q, const Results_filter& f);

// A student's troubleshooting attempts at one exercise (practice left out).
struct Student_summary {
    QString student_name; // empty: not named
    QString exercise;
    int attempts = 0;
    int completed = 0;
    std::optional<int> best_score; // of completed attempts
    int last_score = 0; // of the latest attempt
    qint64 seconds_on_task = 0;
};

// How a fault of a supply type went: graded supplies, those failed after the
// third wrong try, wrong tries, and probes made before the grade.
struct Fault_difficulty {
    QString supply_type;
    int fault_code = 0;
    int graded = 0;
    int missed = 0;
    int wrong_tries = 0;
    double mean_probes = 0;
};

// A part chosen instead of the faulty one, and how often.
struct Part_confusion {
    QString supply_type;
    int faulty_part = 0;
    int chosen_part = 0;
    int times = 0;
};

// The rows above as the records answer them, read from the query's columns
// in the order of the struct's members (a difficulty without its probes).
Student_summary Student_summary_at(const QSqlQuery& q);
Fault_difficulty Fault_difficulty_at(const QSqlQuery& q);
Part_confusion Part_confusion_at(const QSqlQuery& q);

// The questions My results and the class view ask of the local record (the
// class view's own, over its covering indexes, are Class_record's).
class Record_queries {
public:
    explicit Record_queries(QSqlDatabase db)
        : db_(std::move(db))
    {
    }

    // Oldest first; an empty name asks for the attempts nobody put a name to.
    std::vector<Attempt_row> attempts_of_student(const QString& name) const;
    std::vector<Attempt_row> attempts(const Results_filter& filter) const;
    // In problem order.
    std::vector<Supply_row> graded_supplies_of(const QUuid& attempt) const;
    // The most frequent confusion first.
    std::vector<Part_confusion> part_confusion(const Results_filter& filter) const;
    // The attempts whose id starts with a certificate's record code (with or
    // without its dash, in either case); none for a code that is not one.
    std::vector<Attempt_row> attempts_with_record_code(const QString& code) const;

private:
    QSqlDatabase db_;
};

} // namespace velmora::record
