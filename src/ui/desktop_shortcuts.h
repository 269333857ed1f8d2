// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <QObject>

#include <array>

class QWidget;

namespace velmora::ui {

class Design_stage;
class Window_placement;

// The keys a desktop program answers on every screen: F1 help, F11 full
// screen or window, Ctrl+Q quit.
class Desktop_shortcuts final : public QObject {
    Q_OBJECT
public:
    // `screens` in the order of Screen: workbench, certificate, splash, menu.
    Desktop_shortcuts(std::array<Design_stage*, 4> screens, Window_placement& placement, Control_panel& panel);

    // Opens help over the given screen; the dialog deletes itself when closed.
    void open_help(Screen over);
    // Ends the program; on the workbench only after the student confirms,
    // as leaving an exercise does.
    void quit_from(Screen s);

private:
    std::array<Design_stage*, 4> screens_;
    Window_placement& placement_;
    Control_panel& panel_;
};

} // namespace velmora::ui
