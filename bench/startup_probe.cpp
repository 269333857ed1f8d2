// A program that starts, shows its first window and reports once its event
// loop is idle: the time since main() began and its peak memory, on one line,
// then exits at once (tear-down is not start-up). Built twice: as Velmora
// (the real screens, splash in front) and, with VELMORA_STARTUP_BASELINE, as
// the smallest Qt Widgets program that shows one empty window, to compare with.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#ifndef VELMORA_STARTUP_BASELINE
#include "common/random_source.h"
#include "ui/application.h"

#include <QGraphicsView>
#endif

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint of the watched widget.
class Paint_watch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, e);
    }
};

// A zero timer fires once the event loop has nothing else to do; it waits
// for the next idle moment until the window has been painted.
void Report_when_idle(const Paint_watch& watch, Clock::time_point begun)
{
    QTimer::singleShot(0, [&watch, begun] {
        if (!watch.painted) {
            Report_when_idle(watch, begun);
            return;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("idle_ms=%.3f maxrss_kb=%ld\n", ms, usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    const Clock::time_point begun = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    Paint_watch watch;
#ifdef VELMORA_STARTUP_BASELINE
    QWidget window;
    window.installEventFilter(&watch);
    window.resize(1920, 1080);
    window.show();
#else
    velmora::Seeded_random random(20261212);
    velmora::ui::Application app(random, QSize(1920, 1080));
    app.splash().installEventFilter(&watch);
    app.start();
#endif
    Report_when_idle(watch, begun);
    return qapp.exec();
}
