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

struct Print_result {
    Print_outcome outcome = Print_outcome::Failed;
    QString file;    // the PDF written when no printer took the job
    QString message; // what the student is told; empty when printed
};

// Prints the certificate's client area at its on-screen size: on the default
// printer when there is one, otherwise (or when that job fails) into a PDF in
// the documents folder, named by the date and time.
Print_result Print_certificate(QWidget& client, double on_screen_scale, const QDateTime& now);

// The completion certificate, a dialog over the workbench.
class Certificate_screen final : public Design_stage {
    Q_OBJECT
public:
    Certificate_screen();
    void connect_to(Session& session);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void print(Session& session);
    Session* session_ = nullptr;
};

} // namespace velmora::ui
