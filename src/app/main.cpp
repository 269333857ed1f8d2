// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "command_line.h"
#include "common/random_source.h"
#include "results_link.h"
#include "ui/application.h"

#include <QApplication>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace {

// The command line is read before any window toolkit starts, so that --help
// and --version work without a display.
velmora::Command_line Read_command_line(int& argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velmora::Program_version));
    return velmora::Parse_command_line(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char* argv[])
{
    const velmora::Command_line command_line = Read_command_line(argc, argv);
    if (!command_line.run) {
        std::fputs(command_line.output.toLocal8Bit().constData(), stdout);
        std::fputs(command_line.error.toLocal8Bit().constData(), stderr);
        return command_line.exit_status;
    }

    if (!command_line.forget_student.isEmpty()) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        return velmora::Forget_student(command_line.forget_student);
    }

    // Without a display Qt would abort with a toolkit message; say what to do instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && (!platform || !*platform)) {
        std::fprintf(stderr,
            "Velmora needs a graphical display, and none was found (DISPLAY is not set).\n"
            "Run it from a desktop session, or on a machine without one under a virtual display:\n"
            "    xvfb-run -s '-screen 0 1920x1080x24' velmora\n");
        return 2;
    }

    QApplication app(argc, argv);
    // The results record lives in the application's data folder.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    velmora::Results_link results(command_line.results_server);
    const QTime now = QTime::currentTime();
    velmora::Seeded_random random(
        velmora::Seed_from_time_of_day(now.hour(), now.minute(), now.second(), now.msec() / 10));
    velmora::ui::Application velmora_app(random);
    velmora_app.session().set_results(results.sink());
    velmora_app.placement().remember_between_runs();
    if (command_line.windowed)
        velmora_app.placement().set_windowed(command_line.window_size);
    velmora_app.start();
    return app.exec();
}
