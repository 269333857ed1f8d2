// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/session.h"
#include "ui/design_stage.h"

#include <QDateTime>
#include <QPixmap>
#include <QRect>
#include <QLocale>
#include <QString>

namespace velmora::ui {

// The system's long time format without a time zone, which a certificate
// has no use for.
QString Long_time_format_without_zone(const QLocale& locale);
// The system's short date format, or m/d/yy where the system has none of its
// own (the C locale's is a long one).
QString Short_date_format(const QLocale& locale);

// The completion certificate: a page on which the certificate's form lies
// over a picture of the workbench the student has just finished.
class Certificate_screen final : public Design_stage {
    Q_OBJECT
public:
    // Where the form lies on the page, in design units.
    static constexpr QRect Form_place { 167, 12, 408, 408 };

    Certificate_screen();
    void connect_to(Session& session);
    // The picture behind the form.
    void set_backdrop(const QPixmap& picture);
    // The certificate itself, as it is printed.
    QWidget& form() const { return *form_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void print(Session& session);
    QWidget* form_;
    QPixmap backdrop_;
};

} // namespace velmora::ui
