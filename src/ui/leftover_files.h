// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRegularExpression>
#include <QString>

namespace velmora::ui {

// Removes from `folder` the regular files whose names match `temporary_name`
// (a whole-name pattern) and that were last changed before this program
// started: the temporaries of a write that an earlier run never finished,
// killed at the wrong moment. A temporary that another copy of the program is
// writing now is newer than that and is kept. Anything that is not a regular
// file is left alone.
void Sweep_leftovers(const QString& folder, const QRegularExpression& temporary_name);

} // namespace velmora::ui
