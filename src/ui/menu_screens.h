// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/design_stage.h"

#include <QPointer>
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
    // Shows the information panel and gives its text the keyboard, to be
    // read and scrolled; closing it gives the keyboard back to `opener`.
    void open_information(Session& session, bool general_information, QWidget* opener);
    void close_information(Session& session);
    QTimer* timer_;
    QPointer<QWidget> information_opener_;
};

} // namespace velmora::ui
