// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace velmora::record {

// The lab server's connection, as configured: the command line's
// --results-server, or else the system-wide settings
// (/etc/xdg/Velmora/Velmora.conf, key "server" in group [results]). Empty: no
// server, results stay on this machine. Velmora never writes this setting,
// nor any password: libpq finds those in its own password or service file.
QString Configured_results_server(const QString& from_command_line);

// "3 results waiting to be sent to the class server", in the student's
// language; empty when nothing waits.
QString Waiting_results_text(int waiting);

} // namespace velmora::record
