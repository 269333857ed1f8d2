// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_shortcuts.h"
#include "common/translate.h"

#include "ui/design_stage.h"
#include "ui/help_dialog.h"
#include "ui/window_placement.h"

#include <QShortcut>

namespace velmora::ui {

Desktop_shortcuts::Desktop_shortcuts(
    std::array<Design_stage*, 4> screens, Window_placement& placement, Control_panel& panel)
    : screens_(screens)
    , placement_(placement)
    , panel_(panel)
{
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        const auto screen = static_cast<Screen>(i);
        Design_stage* window = screens_[i];
        // Each screen's own keys, active while its window is: the one in front.
        const auto add = [window](QKeySequence keys, QString name) {
            auto* shortcut = new QShortcut(keys, window);
            shortcut->setObjectName(name);
            shortcut->setContext(Qt::WindowShortcut);
            return shortcut;
        };
        connect(add(QKeySequence(Qt::Key_F1), QStringLiteral("Help_key")), &QShortcut::activated, this,
            [this, screen] { open_help(screen); });
        connect(add(QKeySequence(Qt::Key_F11), QStringLiteral("Full_screen_key")), &QShortcut::activated, this,
            [this] { placement_.toggle_full_screen(); });
        connect(add(QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("Quit_key")), &QShortcut::activated, this,
            [this, screen] { quit_from(screen); });
    }
}

void Desktop_shortcuts::open_help(Screen over)
{
    auto* help = new Help_dialog(screens_[static_cast<std::size_t>(over)]);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->open();
}

void Desktop_shortcuts::quit_from(Screen s)
{
    if (s == Screen::Workbench
        && panel_.confirm(Translate("Velmora", "Confirm"), Translate("Velmora", "Are you sure?")) != Answer::Yes)
        return;
    panel_.close_program();
}

} // namespace velmora::ui
