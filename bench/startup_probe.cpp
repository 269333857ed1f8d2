// SPDX-License-Identifier: GPL-3.0-or-later
// A program that starts, shows its first window and reports once its event
// loop is idle: the time since main() began and its peak memory, on one line,
// then exits at once (tear-down is not start-up). Built four times: as
// Velmora (the real screens, splash in front) and as three floors to compare
// with, each showing one 1920x1080 window: empty (VELMORA_STARTUP_EMPTY), one
// line of text in a QLabel (VELMORA_STARTUP_LABEL: the toolkit and the fonts)
// and the main board's SVG artwork painted once over the whole window
// (VELMORA_STARTUP_SVG: the toolkit and one picture).
//
// Velmora's probe with the argument `screens` goes on after its first idle
// moment: it waits until the other pages are built and their artwork is
// prepared, then
// reports the time from the click to the end of the first paint of the menu
// (after "CONTINUE"), of My results (after its button, built then), of the
// workbench (after an exercise button) and of the certificate. With `fill`,
// it writes its artwork to the cache folder before it exits, for the warm
// starts that follow.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#if defined(VELMORA_STARTUP_LABEL)
#include <QLabel>
#elif defined(VELMORA_STARTUP_SVG)
#include <QPainter>
#include <QSvgRenderer>
#elif !defined(VELMORA_STARTUP_EMPTY)
#include "common/random_source.h"
#include "ui/application.h"
#include "support/test_access.h"
#include "ui/art_cache.h"

#include <QAbstractButton>
#endif

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint inside a window or a page of one (a widget is not
// painted where its children cover it). Watches every object while it is installed.
class Paint_watch final : public QObject {
public:
    explicit Paint_watch(QWidget* window)
        : Paint_watch([window] { return window; })
    {
    }
    // A page that may not exist yet: built by what is timed.
    explicit Paint_watch(std::function<QWidget*()> window)
        : window_(std::move(window))
    {
        qApp->installEventFilter(this);
    }
    ~Paint_watch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A dry run of a hidden screen's paint is not a paint on screen.
        const auto* w = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        QWidget* window = e->type() == QEvent::Paint && w ? window_() : nullptr;
        if (window && (w == window || window->isAncestorOf(w)) && w->isVisible())
            painted = true;
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<QWidget*()> window_;
};

long Peak_rss_kb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A zero timer fires once the event loop has nothing else to do; it waits
// for the next idle moment until the window has been painted.
void When_idle_after_paint(const Paint_watch& watch, std::function<void()> then)
{
    QTimer::singleShot(0, [&watch, then] {
        if (!watch.painted)
            When_idle_after_paint(watch, then);
        else
            then();
    });
}

#if defined(VELMORA_STARTUP_SVG)
class Board final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&p, QRectF(rect()));
    }

private:
    QSvgRenderer renderer_ { QStringLiteral(VELMORA_BOARD_SVG) };
};
#endif

#if !defined(VELMORA_STARTUP_EMPTY) && !defined(VELMORA_STARTUP_LABEL) && !defined(VELMORA_STARTUP_SVG)
double Thread_cpu_ms()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds from `action` to the end of the first paint of `screen`: on
// the clock, and the user-interface thread's processor time (which a busy
// machine does not stretch).
struct Paint_time {
    double wall_ms, cpu_ms;
};
Paint_time Time_to_first_paint(std::function<QWidget*()> screen, const std::function<void()>& action)
{
    Paint_watch watch(std::move(screen));
    QElapsedTimer timer;
    const double cpu_begun = Thread_cpu_ms();
    timer.start();
    action();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return { static_cast<double>(timer.nsecsElapsed()) / 1e6, Thread_cpu_ms() - cpu_begun };
}

void Press_button_named(velmora::ui::Design_stage* screen, const char* name)
{
    auto* button = screen->design_root()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        std::fprintf(stderr, "no button %s\n", name);
        std::_Exit(1);
    }
    button->click();
}

void Report_other_screens(velmora::ui::Application& app)
{
    // No student reads the splash and clicks in less than half a second.
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < 500 || app.building_pages() || velmora::ui::Art_preparation_pending())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto page = [&app](velmora::Page p) { return [&app, p] { return app.window().page(p); }; };
    const Paint_time menu
        = Time_to_first_paint(page(velmora::Page::Menu), [&] { Press_button_named(&app.splash(), "Agree_Button"); });
    // My results is built when it is first opened (the probe has no record).
    const Paint_time results = Time_to_first_paint(
        page(velmora::Page::My_results), [&] { Press_button_named(&app.menu(), "my_results_button"); });
    app.session().show_menu();
    const Paint_time workbench = Time_to_first_paint(
        page(velmora::Page::Workbench), [&] { Press_button_named(&app.menu(), "Bridge_Trouble_with_Scope"); });
    // The certificate as the last supply's score button opens it.
    velmora::Session& t = app.session();
    velmora::Test_access::finish_with_tenth_supply(t);
    const Paint_time certificate
        = Time_to_first_paint(page(velmora::Page::Certificate), [&] { app.session().next_supply(); });
    std::printf("menu_ms=%.3f/%.3f workbench_ms=%.3f/%.3f certificate_ms=%.3f/%.3f my_results_ms=%.3f/%.3f "
                "screens_maxrss_kb=%ld\n",
        menu.wall_ms, menu.cpu_ms, workbench.wall_ms, workbench.cpu_ms, certificate.wall_ms, certificate.cpu_ms,
        results.wall_ms, results.cpu_ms, Peak_rss_kb());
}
#endif

// With the argument `fill` (or `screens`), what the program writes to its
// cache folder when it ends, so that the next start finds it; measured runs
// end at once, as a run killed after its first idle moment would.
bool fill_cache = false;

void Before_exit()
{
#if !defined(VELMORA_STARTUP_EMPTY) && !defined(VELMORA_STARTUP_LABEL) && !defined(VELMORA_STARTUP_SVG)
    if (fill_cache)
        velmora::ui::Write_art_to_cache_folder();
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    const Clock::time_point begun = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    fill_cache = argc > 1 && (std::strcmp(argv[1], "fill") == 0 || std::strcmp(argv[1], "screens") == 0);
    std::function<void()> after_report;
#if defined(VELMORA_STARTUP_EMPTY)
    QWidget window;
#elif defined(VELMORA_STARTUP_LABEL)
    QLabel window(QStringLiteral("Troubleshooting DC Power Supply Circuits"));
#elif defined(VELMORA_STARTUP_SVG)
    Board window;
#endif
#if defined(VELMORA_STARTUP_EMPTY) || defined(VELMORA_STARTUP_LABEL) || defined(VELMORA_STARTUP_SVG)
    Paint_watch watch(&window);
    window.resize(1920, 1080);
    window.show();
#else
    velmora::Seeded_random random(20261212);
    // VELMORA_PROBE_WINDOW ("3840x2160") measures another window size.
    QSize window_size(1920, 1080);
    if (const QStringList asked = qEnvironmentVariable("VELMORA_PROBE_WINDOW").split(u'x'); asked.size() == 2)
        window_size = QSize(asked[0].toInt(), asked[1].toInt());
    // VELMORA_PROBE_UNSHIPPED=1: as at a size the program ships no bitmaps for.
    if (qEnvironmentVariableIntValue("VELMORA_PROBE_UNSHIPPED") == 1)
        velmora::ui::Use_shipped_art(false);
    velmora::ui::Application app(random, window_size);
    Paint_watch watch(&app.splash());
    app.start();
    const bool screens = argc > 1 && std::strcmp(argv[1], "screens") == 0;
    if (screens)
        // The rest is measured from main() itself, with no handler of the
        // event loop running: inside one, the program's own later work (its
        // timers and posted calls) would wait for that handler to end.
        after_report = [] {
            std::fflush(stdout);
            QCoreApplication::exit(0);
        };
#endif
    When_idle_after_paint(watch, [begun, after_report] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        std::printf("idle_ms=%.3f maxrss_kb=%ld\n", ms, Peak_rss_kb());
        if (after_report) {
            after_report();
            return;
        }
        std::fflush(stdout);
        Before_exit();
        std::_Exit(0);
    });
    const int status = qapp.exec();
#if !defined(VELMORA_STARTUP_EMPTY) && !defined(VELMORA_STARTUP_LABEL) && !defined(VELMORA_STARTUP_SVG)
    if (screens) {
        Report_other_screens(app);
        std::fflush(stdout);
        Before_exit();
        std::_Exit(0);
    }
#endif
    return status;
}
