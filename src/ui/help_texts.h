// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace velmora::ui {

QString General_information_text();
QString Operating_instructions_text();

} // namespace velmora::ui
