// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "common/random_source.h"
#include "display_guard.h"
#include "results_link.h"
#include "record/results_setup.h"
#include "ui/application.h"
#include "ui/class_view.h"

#include <QApplication>
#include <QTime>

#include <cstdio>

int main(int argc, char* argv[])
{
    const velmora::Command_line command_line = velmora::Read_command_line(argc, argv);
    // When the command line asks for no run, print what reading it produced and exit with its
    // status.
    if (!command_line.run) {
        std::fputs(command_line.output.toLocal8Bit().constData(), stdout);
        std::fputs(command_line.error.toLocal8Bit().constData(), stderr);
        return command_line.exit_status;
    }

    // Forgetting a student needs no display, so only a core application is made; it sets the same
    // names as the windowed run so the same data folder is used.
    if (!command_line.forget_student.isEmpty()) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        return velmora::Forget_student(command_line.forget_student);
    }

    // The guard must exist while QApplication is built, since that is where Qt reaches the
    // display; release then passes the held messages on.
    velmora::Display_guard display_guard(command_line.unreachable_display, command_line.display);
    QApplication app(argc, argv);
    display_guard.release();
    // The results record lives in the application's data folder.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    velmora::Results_link results(command_line.results_server);
    // Seeded from the time of day in hundredths of a second: at 14:05:09.437 the parts passed are
    // 14, 5, 9 and 43.
    const QTime now = QTime::currentTime();
    velmora::Seeded_random random(
        velmora::Seed_from_time_of_day(now.hour(), now.minute(), now.second(), now.msec() / 10));
    velmora::ui::Application velmora_app(random);
    velmora_app.send_results_to(results.sink());
    // Messages waiting to be sent are counted only when a sender exists; otherwise the count is 0.
    velmora_app.use_record(results.record(), results.sender() ? results.record()->waiting_to_send() : 0);
    // The lambda holds velmora_app by reference; both it and app live until main returns.
    if (auto* sender = results.sender())
        QObject::connect(sender, &velmora::record::Results_sender::waiting_changed, &app,
            [&velmora_app](int waiting) { velmora_app.show_record_status(waiting); });
    velmora_app.placement().remember_between_runs();
    if (command_line.windowed)
        velmora_app.placement().set_windowed(command_line.window_size);
    if (command_line.class_view) {
        // The teacher's view comes up instead of the splash; closing it ends
        // the program.
        auto* class_view = new velmora::ui::Class_view_page(velmora::record::Open_class_record(
            velmora::record::Configured_results_server(command_line.results_server)));
        velmora::ui::Program_window& window = velmora_app.window();
        class_view->on_close = [&window] { window.close_now(); };
        window.add_page(velmora::Page::Class_view, class_view);
        window.show_page(velmora::Page::Class_view);
    }
    velmora_app.start();
    return app.exec();
}
