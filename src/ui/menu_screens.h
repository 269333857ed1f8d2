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
};

// The exercise selection screen, the program's hub.
class Menu_screen final : public Design_stage {
    Q_OBJECT
public:
    Menu_screen();
    void connect_to(Session& session);
    QTimer* animation_timer() const { return timer_; }
    // The results record's state, for the student: results waiting for the
    // class server, or a record that is only read. Hidden when empty.
    void show_record_status(const QString& status);

private:
    QTimer* timer_;
};

} // namespace velmora::ui
