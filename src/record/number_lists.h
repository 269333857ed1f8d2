// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

#include <vector>

namespace velmora::record {

// Lists of small whole numbers (parts chosen, points probed) as the local
// record keeps them: JSON arrays, "[4,7]", which SQLite's json_each reads.
QString Number_list_text(const std::vector<int>& numbers);
QList<int> Number_list(const QString& text);
// PostgreSQL's array literal for the same list: "{4,7}".
QString Array_literal(const QList<int>& numbers);

} // namespace velmora::record
