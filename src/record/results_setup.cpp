// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/results_setup.h"

#include <QCoreApplication>
#include <QSettings>

namespace velmora::record {

QString Configured_results_server(const QString& from_command_line)
{
    if (!from_command_line.trimmed().isEmpty())
        return from_command_line.trimmed();
    // The native format: /etc/xdg/Velmora/Velmora.conf, where the user's own
    // settings have their .conf file too.
    const QSettings system(QSettings::SystemScope, QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    return system.value(QStringLiteral("results/server")).toString().trimmed();
}

QString Waiting_results_text(int waiting)
{
    if (waiting <= 0)
        return {};
    static const char* const source
        = QT_TRANSLATE_NOOP("Velmora", "%n result(s) waiting to be sent to the class server");
    const QString text = QCoreApplication::translate("Velmora", source, nullptr, waiting);
    // Without a translation the English source stands: give it its plural.
    if (text.contains(QStringLiteral("result(s)")))
        return waiting == 1 ? QStringLiteral("1 result waiting to be sent to the class server")
                            : QStringLiteral("%1 results waiting to be sent to the class server").arg(waiting);
    return text;
}

} // namespace velmora::record
