// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include "build_info.h"
#include "ui/builders.h"
#include "ui/design_stage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace velmora::ui {

About_dialog::About_dialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("About_dialog"));
    setWindowTitle(QCoreApplication::translate("Velmora", "About Velmora"));

    // In the screens' type and at their scale, as the help it opens from.
    const double s = Shown_screen_scale(parent);
    setFont(Scaled_font(Ui_font(13), s));
    const int icon_size = static_cast<int>(std::lround(64 * s));
    auto* icon = new QLabel(this);
    // The application's window icon, drawn at the scaled size.
    icon->setPixmap(QApplication::windowIcon().pixmap(icon_size, icon_size));
    icon->setAlignment(Qt::AlignTop);

    const QString version = QString::fromLatin1(Program_version);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("About_text"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    // The licence link opens outside the dialog, and TextBrowserInteraction lets the keyboard
    // reach it as well as the mouse.
    text->setOpenExternalLinks(true);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setText(
        QCoreApplication::translate("Velmora",
            "<h2>Velmora %1</h2>"
            "<p>A training simulator for troubleshooting linear DC power supplies with a voltmeter, an "
            "oscilloscope and an ohmmeter.</p>"
            "<p>%2</p>"
            "<p>Velmora is free software: you can redistribute it and/or modify it under the terms of the "
            "%3 (<a href=\"%4\">%4</a>), as published by the Free Software Foundation. It comes with "
            "ABSOLUTELY NO WARRANTY.</p>"
            "<p><b>Credits</b><br>Written, drawn and tested by the Velmora developers.<br>"
            "Fonts: Liberation Sans and Liberation Serif, Copyright (c) 2012 Red Hat, Inc., under the SIL "
            "Open Font License, version 1.1.<br>"
            "Built with Qt %5.</p>")
            .arg(version, QCoreApplication::translate("Licence", Copyright_notice).toHtmlEscaped(),
                QCoreApplication::translate("Licence", Licence_name), QString::fromLatin1(Licence_address),
                QString::fromLatin1(qVersion())));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so rejected closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // A stretch of 1 gives the text all the width the icon does not take.
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    setMinimumWidth(static_cast<int>(std::lround(460 * s)));
}

} // namespace velmora::ui
