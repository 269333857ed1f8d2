// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace velmora::record {

// The schema version this program writes. A database written by a newer
// program is only read.
constexpr int Local_schema_version = 2;

// The version a database was written with: 0 for a new, empty file; -1 when
// it cannot be read (not a Velmora record, or damaged).
int Schema_version_of(const QSqlDatabase& db);

// Brings the database up to Local_schema_version, one forward step at a time,
// each in its own transaction. Only for a database at or below that version.
// Returns an empty string, or what went wrong.
QString Migrate(QSqlDatabase& db);

} // namespace velmora::record
