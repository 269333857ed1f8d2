#include "common/random_source.h"
#include "ui/application.h"

#include <QApplication>
#include <QTime>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a toolkit message; say what to do instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && (!platform || !*platform)) {
        std::fprintf(stderr, "Velmora needs a graphical display, and none was found (DISPLAY is not set).\n"
                             "Run it from a desktop session, or on a machine without one under a virtual display:\n"
                             "    xvfb-run -s '-screen 0 1920x1080x24' velmora\n");
        return 2;
    }

    QApplication app(argc, argv);
    const QTime now = QTime::currentTime();
    velmora::Seeded_random random(
        velmora::Seed_from_time_of_day(now.hour(), now.minute(), now.second(), now.msec() / 10));
    velmora::ui::Application velmora_app(random);
    velmora_app.start();
    return app.exec();
}
