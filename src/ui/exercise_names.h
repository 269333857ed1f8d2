// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace velmora::ui {

// The names a student and a teacher read for what the record stores: a
// supply type ("bridge") as "Bridge", an exercise as "Bridge, voltmeter".
// A type the program does not know is shown as the record has it.
QString Supply_name(const QString& supply_type);
QString Exercise_name(const QString& supply_type, bool voltmeter);
// An exercise by the name of its menu button ("Bridge_Trouble_with_Scope").
QString Exercise_name(const QString& exercise);

} // namespace velmora::ui
