// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/window_placement.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace velmora {

// What the command line asks for: either run the program (full screen, or in
// a normal window), or print something and exit with a status.
struct Command_line {
    bool run = true;
    int exit_status = 0;
    QString output; // for standard output
    QString error; // for standard error
    bool windowed = false;
    QSize window_size; // empty: the remembered size, or a default one
    // Qt's own -platform and -display, which decide whether a display is needed
    // and which one; empty when not given. Qt reads them itself.
    QString platform;
    QString display;
    // What to say when Qt cannot reach the display, with %1 for the display's
    // name and %2 for Qt's reason: worded while the translations are loaded.
    QString unreachable_display;
    QString results_server; // a lab server's libpq connection string or service name
    QString forget_student; // delete this student's results, then exit
    bool class_view = false; // open the teacher's class view of the configured record
};

// Exit status of a command line the program cannot use, and of a start
// without a display it can open.
inline constexpr int Usage_error = 2;

// `arguments` as QCoreApplication::arguments() gives them, program first.
Command_line Parse_command_line(const QStringList& arguments);

// The program's command line read before any window toolkit starts, so that
// --help and --version work without a display, in the system's language; a
// start without any display to open is answered here too.
Command_line Read_command_line(int& argc, char* argv[]);

} // namespace velmora
