// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::record {

// The names students gave on this record's certificates, the most recently
// used first.
QStringList Student_names(const QSqlDatabase& db);

// A fault one student met on a supply type: how often it was graded, how
// often it was missed (failed after the third wrong try), and the wrong tries.
struct Fault_missed {
    QString supply_type;
    int fault_code = 0;
    int faulty_part = 0;
    int graded = 0;
    int missed = 0;
    int wrong_tries = 0;
};

// The faults the student (by the certificate's name; empty: the attempts no
// one put a name to) did not find at the first try, the most often missed
// first, then those with the most wrong tries.
std::vector<Fault_missed> Faults_missed_by(const QSqlDatabase& db, const QString& student_name);

} // namespace velmora::record
