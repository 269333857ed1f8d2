// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

namespace velmora::ui {

// Help from any screen: the program's information texts, its keys, and the
// way to the About dialog.
class Help_dialog final : public QDialog {
    Q_OBJECT
public:
    explicit Help_dialog(QWidget* parent);
};

} // namespace velmora::ui
