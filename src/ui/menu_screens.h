// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/design_stage.h"

#include <QTimer>

namespace velmora {
class Session;
}

namespace velmora::ui {

// The first screen the student sees.
class Splash_screen final : public Design_stage {
    Q_OBJECT
public:
    Splash_screen();
    void connect_to(Session& session);

protected:
    // Closed from the window manager, the program ends as "Exit Program"
    // ends it: the workbench never stands alone without an exercise.
    void closeEvent(QCloseEvent* e) override;

private:
    Session* session_ = nullptr;
};

// The exercise selection screen, the program's hub.
class Menu_screen final : public Design_stage {
    Q_OBJECT
public:
    Menu_screen();
    void connect_to(Session& session);
    QTimer* animation_timer() const { return timer_; }

protected:
    // As for the splash: closing the hub ends the program.
    void closeEvent(QCloseEvent* e) override;

private:
    QTimer* timer_;
    Session* session_ = nullptr;
};

} // namespace velmora::ui
