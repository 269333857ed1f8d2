// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_dialog.h"

#include "ui/about_dialog.h"
#include "ui/builders.h"
#include "ui/design_stage.h"
#include "ui/help_texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::ui {

namespace {

// The page is made without a parent, and addTab hands it to the tab widget. Read-only still lets
// the reader select and copy the text.
QPlainTextEdit* Text_page(const QString& name, const QString& text)
{
    auto* page = new QPlainTextEdit(text);
    page->setObjectName(name);
    page->setReadOnly(true);
    return page;
}

QString Keys_text()
{
    // One message for the whole page: a tab separates each key from what it does, and a blank line
    // separates one screen from the next.
    return QCoreApplication::translate("Velmora",
        "EVERY SCREEN\n"
        "F1\tThis help, from every screen.\n"
        "F11\tFull screen, or a normal window that keeps its size and place.\n"
        "Ctrl+Q\tQuit Velmora. During an exercise it asks first, as \"Quit exercise\" does.\n"
        "Tab, Shift+Tab\tThe next or the previous control, round the screen.\n"
        "Enter, Space\tPress the control with the focus.\n"
        "\n"
        "MENU\n"
        "Enter, Space\tStart the exercise with the focus, or open Information or Instructions.\n"
        "Escape\tClose the information panel.\n"
        "\n"
        "WORKBENCH\n"
        "1 to 24\tType a test point's number to probe it; 1 and 2 wait a moment for a second digit.\n"
        "Arrow keys\tOn a test point: the nearest test point in that direction on the board.\n"
        "Enter, Space\tOn a test point: probe it. On a part: put it on the ohmmeter.\n"
        "Arrow keys\tIn DC or AC, the volts/div and the part list: choose.\n"
        "Escape\tIn the lesson: close it. In the question after \"Quit exercise\": No.\n"
        "\n"
        "CERTIFICATE\n"
        "Enter\tIn the name: print the certificate.\n"
        "Escape\tLeave without printing.\n");
}

} // namespace

// With a null parent the scale is 1 and the size is bounded by no window.
Help_dialog::Help_dialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Help_dialog"));
    setWindowTitle(QCoreApplication::translate("Velmora", "Velmora Help"));

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Help_pages"));
    pages->addTab(Text_page(QStringLiteral("Help_general_information"), General_information_text()),
        QCoreApplication::translate("Velmora", "General Program Information"));
    pages->addTab(Text_page(QStringLiteral("Help_operating_instructions"), Operating_instructions_text()),
        QCoreApplication::translate("Velmora", "Program Operating Instructions"));
    pages->addTab(Text_page(QStringLiteral("Help_keys"), Keys_text()), QCoreApplication::translate("Velmora", "Keys"));

    // Close sits in the reject role, so both Close and Escape end in reject().
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // In the action role, About does not close the help; it opens the About dialog over it.
    QPushButton* about
        = buttons->addButton(QCoreApplication::translate("Velmora", "&About Velmora"), QDialogButtonBox::ActionRole);
    about->setObjectName(QStringLiteral("About_button"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(about, &QPushButton::clicked, this, [this] {
        // About is a child of the help, so closing the help first takes About with it; otherwise
        // About deletes itself when closed.
        auto* dialog = new About_dialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // In the screens' type and at their scale: help read beside a 4K
    // screen is as large as the screen's own text, and its tabs have the
    // room their titles take.
    const double s = Shown_screen_scale(parent);
    // Set on the dialog, the font passes down to the tabs, the pages and the buttons.
    setFont(Scaled_font(Ui_font(13), s));
    // Tabs at their natural widths and no scroll buttons make the bar's size hint the width of all
    // titles side by side, which the width rule below relies on.
    pages->tabBar()->setExpanding(false);
    pages->setUsesScrollButtons(false);
    // At scale 2 the base 620 x 460 becomes 1240 x 920. If the tab bar wants 1300 and the left
    // margin is 11, the width grows to 1322.
    QSize size = (QSizeF(620, 460) * s).toSize();
    size.setWidth(std::max(size.width(), pages->tabBar()->sizeHint().width() + 2 * layout->contentsMargins().left()));
    // Each side is cut to the program window's: in a 1280 x 720 window, 1322 x 920 becomes 1280 x
    // 720, even if the tabs then need more room.
    if (parent)
        size = size.boundedTo(parent->window()->size());
    resize(size);
}

} // namespace velmora::ui
