// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

namespace velmora::ui {

// Makes the screens' accessibility tree hold their controls only: pictures
// that only decorate, frames, invisible covers, the shadow copies of a
// heading, and controls that something else lies over are left out.
void Install_accessibility();

// Marks a widget as decoration, left out of the accessibility tree.
void Set_decorative(QWidget* w);
bool Is_decorative(const QWidget* w);

// Whether a click at the middle of a control would reach it, that is, no
// shown control of its window lies over it.
bool Is_reachable(const QWidget* w);

// Says a sentence to a screen reader at once, whatever has the focus. Qt 6.4
// has no announcement event, and its name and description changes reach
// Orca without the new text; a notification that appears is spoken, so the
// sentence is the name of a notification of the window shown anew.
void Announce(const QString& sentence);

} // namespace velmora::ui
