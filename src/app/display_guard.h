// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace velmora {

// Watches Qt's start-up of the window system while it lasts: when Qt cannot
// reach the display it ends the program with Qt's fatal message and abort();
// this says instead what is wrong and exits with the usage error status.
// Qt's platform messages are held back until the display is open, and
// passed on then.
class Display_guard {
public:
    // `message`: the text to print, with %1 for the display's name and %2
    // for Qt's reason. `display`: the display named on the command line, if any.
    Display_guard(const QString& message, const QString& display);
    ~Display_guard() { release(); }
    // The display is open: Qt's messages go their usual way again.
    void release();
    Display_guard(const Display_guard&) = delete;
    Display_guard& operator=(const Display_guard&) = delete;
};

} // namespace velmora
