// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_shortcuts.h"

#include "exercise/session.h"
#include "ui/help_dialog.h"
#include "ui/window_placement.h"

#include <QShortcut>

namespace velmora::ui {

// Both shortcuts below the Ctrl+Q one call back into this object, so the window and the placement
// given here must outlive it.
Desktop_shortcuts::Desktop_shortcuts(QWidget& window, Window_placement& placement, Session& session)
    : window_(window)
    , placement_(placement)
{
    // Each shortcut is a child of the window, which deletes it. With Qt::WindowShortcut it fires
    // only while that window is the active one, so not while one of its own dialogs is in front.
    const auto add = [&window](QKeySequence keys, QString name) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setObjectName(name);
        shortcut->setContext(Qt::WindowShortcut);
        return shortcut;
    };
    connect(add(QKeySequence(Qt::Key_F1), QStringLiteral("Help_key")), &QShortcut::activated, this,
        [this] { open_help(); });
    // The Quit lambda holds the session by reference, so the session must outlive this object; the
    // connection ends when this object is destroyed.
    connect(add(QKeySequence(Qt::Key_F11), QStringLiteral("Full_screen_key")), &QShortcut::activated, this,
        [this] { placement_.toggle_full_screen(); });
    // Whether the program may end now is the exercise's to say.
    connect(add(QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("Quit_key")), &QShortcut::activated, this,
        [&session] { session.close_program_on_request(); });
}

void Desktop_shortcuts::open_help()
{
    // Parented to the window so that it opens over it. It is deleted when closed, so each F1
    // builds a fresh dialog.
    auto* help = new Help_dialog(&window_);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->open();
}

} // namespace velmora::ui
