// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

namespace velmora::ui {

// The program's name, version (from the build), licence and credits.
class About_dialog final : public QDialog {
    Q_OBJECT
public:
    explicit About_dialog(QWidget* parent);
};

} // namespace velmora::ui
