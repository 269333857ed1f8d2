// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/session.h"
#include "ui/design_stage.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace velmora::ui {

// The system's long time format without a time zone, which a certificate
// has no use for.
QString Long_time_format_without_zone(const QLocale& locale);
// The system's short date format, or m/d/yy where the system has none of its
// own (the C locale's is a long one).
QString Short_date_format(const QLocale& locale);

// The completion certificate, a dialog over the workbench.
class Certificate_screen final : public Design_stage {
    Q_OBJECT
public:
    Certificate_screen();
    void connect_to(Session& session);

protected:
    void showEvent(QShowEvent* e) override;
    // Closed from the window manager, the certificate is left without
    // printing, as its own button does.
    void closeEvent(QCloseEvent* e) override;

private:
    void print(Session& session);
    Session* session_ = nullptr;
};

} // namespace velmora::ui
