// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/widgets.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace velmora::ui {

// The one face the program uses everywhere, shipped with it, so every screen
// lays out the same on every machine.
QFont Ui_font(int pixel_size, bool bold = false, bool underline = false);
void Load_fonts();

const QColor Silver(192, 192, 192);
const QColor Gray(128, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Navy(0, 0, 128);
// The instrument case's front panel, behind the controls that sit on it.
const QColor Case_panel(0xd0, 0xd3, 0xd6);

Picture* Make_picture(QWidget* parent, const QString& name, QRect place, const QString& art);
// An invisible place on the board with a hover hint. With an accessible
// name it is a control the keyboard reaches; without one it only blocks
// clicks.
Hotspot* Make_hotspot(QWidget* parent, const QString& name, QRect place, const QString& hint, Hotspot::Activation activation,
    const QString& accessible_name);
// A label or read-only one-line text; an invalid background means transparent.
QLabel* Make_label(QWidget* parent, const QString& name, QRect place, const QString& text, const QFont& font,
                   QColor foreground, QColor background = QColor(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* Make_button(QWidget* parent, const QString& name, QRect place, const QString& caption, const QFont& font);
QWidget* Make_panel(QWidget* parent, const QString& name, QRect place, QColor background);
void Set_colours(QWidget* w, QColor foreground, QColor background = QColor());

} // namespace velmora::ui
