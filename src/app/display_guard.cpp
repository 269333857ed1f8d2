// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_guard.h"

#include "command_line.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velmora {

namespace {

// One Qt message kept back while the guard is active; its category is copied so it outlives the
// context Qt passed in.
struct Held_message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: its state lives here while a guard does.
struct Guard_state {
    QString message;
    QString display;
    QtMessageHandler previous = nullptr;
    std::vector<Held_message> held;
};
// Non-null only from a guard's construction until release; Hold_or_exit reads it unchecked, so the
// handler is installed only while it is set.
std::unique_ptr<Guard_state> state;

// Qt's own words for what failed, without its advice about plugins.
QString Reason(const std::vector<Held_message>& held)
{
    // Keeps messages whose category begins with "qt.qpa" except "qt.qpa.plugin"; two held
    // qt.qpa.xcb messages give "first; second".
    QStringList reasons;
    for (const Held_message& m : held)
        if (m.category.startsWith("qt.qpa") && m.category != "qt.qpa.plugin")
            reasons << m.text.trimmed();
    return reasons.isEmpty() ? QStringLiteral("no platform plugin of Qt could connect")
                             : reasons.join(QStringLiteral("; "));
}

void Hold_or_exit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // On a fatal message, print the guard's text and end at once with _Exit, which skips static
    // destructors and atexit handlers, so Qt's own abort is never reached.
    if (type == QtFatalMsg) {
        const QString said = state->message.arg(state->display, Reason(state->held));
        std::fputs(said.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(Usage_error);
    }
    // Every other message, of any category, is held in arrival order; one without a category is
    // filed as "default".
    state->held.push_back({ type, QByteArray(context.category ? context.category : "default"), text });
}

QString Display_name(const QString& given)
{
    // The named display comes first, then DISPLAY, then WAYLAND_DISPLAY; unset and empty variables
    // are both skipped.
    if (!given.isEmpty())
        return given;
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return QString::fromLocal8Bit(value);
    }
    return QStringLiteral("?");
}

} // namespace

Display_guard::Display_guard(const QString& message, const QString& display)
{
    state = std::make_unique<Guard_state>(Guard_state { message, Display_name(display), nullptr, {} });
    state->previous = qInstallMessageHandler(Hold_or_exit);
}

void Display_guard::release()
{
    // Also reached from the destructor after an explicit release; the null state makes that second
    // call do nothing.
    if (!state)
        return;
    // The old handler goes back first, so the replayed messages reach it instead of being held
    // again.
    qInstallMessageHandler(state->previous);
    for (const Held_message& m : state->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    state.reset();
}

} // namespace velmora
