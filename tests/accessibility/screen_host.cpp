// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program with one of its screens in front, for the
// accessibility tree test to inspect from outside over AT-SPI.
// Usage: velmora_screen_host WIDTHxHEIGHT splash|menu|workbench|certificate
#include "exercise/menu_logic.h"
#include "common/random_source.h"
#include "ui/application.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace velmora;

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora_screen_host WIDTHxHEIGHT splash|menu|workbench|certificate\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    if (std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    const char* screen = argv[2];
    Seeded_random random(4242);
    ui::Application app(random, QSize(width, height));
    // Nothing may change on its own while the tree is read.
    for (QTimer* timer :
        { app.workbench().drift_timer(), app.workbench().on_task_timer(), app.menu().animation_timer() })
        timer->setInterval(24 * 60 * 60 * 1000);
    app.start();
    Session& t = app.session();
    if (std::strcmp(screen, "splash") != 0)
        t.continue_from_splash();
    if (!std::strcmp(screen, "workbench") || !std::strcmp(screen, "certificate"))
        for (const auto& b : Exercise_buttons())
            if (b.button == "Bridge_Trouble_with_Voltmeter")
                t.start_exercise(b);
    if (!std::strcmp(screen, "certificate"))
        app.panel().show_screen(Screen::Certificate);
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return qapp.exec();
}
