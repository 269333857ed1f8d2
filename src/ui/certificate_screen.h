// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/session.h"
#include "ui/design_stage.h"

#include <QDateTime>
#include <QPixmap>
#include <QRect>
#include <QLocale>

#include <cstdint>
#include <QString>

namespace velmora::ui {

// The system's long time format without a time zone, which a certificate
// has no use for.
QString Long_time_format_without_zone(const QLocale& locale);
// The system's short date format, or m/d/yy where the system has none of its
// own (the C locale's is a long one).
QString Short_date_format(const QLocale& locale);

// The date and time of completion as a certificate shows them: the system's
// short date and long time formats.
Session::Completion_stamp Completion_stamp_of(const QDateTime& local_time);

// A certificate printed again from the record, with what it said then.
struct Certificate_copy {
    QString supply_type;
    bool using_voltmeter = true;
    int score = 0;
    std::uint32_t seconds_on_task = 0;
    QDateTime completed; // local time
    QString student_name;
    QString record_code;
};

struct Print_result;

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
    // Fills the form with a recorded attempt's certificate and prints it as
    // the certificate was printed then, dated as it was then. Meant for a
    // form of its own that is never shown.
    Print_result print_copy(const Certificate_copy& copy);
    // Tells the student where a certificate went when it was not printed.
    static void Tell_outcome(const Print_result& result, QWidget* over, double scale);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void print(Session& session);
    // Prints the form as it is, the name unframed and fitted to its box.
    Print_result print_form(const QDateTime& when);
    QWidget* form_;
    QPixmap backdrop_;
};

} // namespace velmora::ui
