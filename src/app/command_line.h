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
    QString results_server; // a lab server's libpq connection string or service name
    QString forget_student; // delete this student's results, then exit
};

// `arguments` as QCoreApplication::arguments() gives them, program first.
Command_line Parse_command_line(const QStringList& arguments);

} // namespace velmora
