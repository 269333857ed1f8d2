// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QPalette>

namespace velmora::ui {

// The program's own light palette: the screens are drawn in fixed colours
// (silver, white, navy), and controls and dialogs around them must match
// whatever the desktop's theme is.
QPalette Program_palette();

// The program's icon in the sizes windows show it, from the same drawings
// as the desktop's icons.
QIcon Program_icon();

// Gives every window and dialog of the program its own style, palette and
// icon, whatever the system theme.
void Apply_program_look();

} // namespace velmora::ui
