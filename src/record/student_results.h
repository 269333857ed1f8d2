// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/record_queries.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::record {

// The names students gave on this record's certificates, the most recently
// used first.
QStringList Student_names(const QSqlDatabase& db);

// How the faults went that the student (by the certificate's name; empty:
// the attempts no one put a name to) did not find at the first try: the
// most often missed first, then those with the most wrong tries.
std::vector<Fault_difficulty> Faults_missed_by(const QSqlDatabase& db, const QString& student_name);

} // namespace velmora::record
