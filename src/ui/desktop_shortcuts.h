// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QWidget;

namespace velmora {
class Session;
}

namespace velmora::ui {

class Window_placement;

// The keys a desktop program answers on every page: F1 help, F11 full
// screen or window, Ctrl+Q quit.
class Desktop_shortcuts final : public QObject {
    Q_OBJECT
public:
    Desktop_shortcuts(QWidget& window, Window_placement& placement, Session& session);

    // Opens help in front of the window; the dialog deletes itself when closed.
    void open_help();

private:
    QWidget& window_;
    Window_placement& placement_;
};

} // namespace velmora::ui
