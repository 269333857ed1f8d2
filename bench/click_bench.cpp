// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a mouse click on a test point to the repainted workbench, in a
// 1920 x 1080 window on Qt's offscreen platform. Each click moves the probe
// between two test points, so every click is a real measurement; after the
// click the workbench's view is repainted synchronously, so the figure covers
// the event delivery, the logic, the widget updates and one full paint.
// Target: median under 4 ms. Usage: velmora_bench_click [CLICKS]
#include "exercise/menu_logic.h"
#include "support/test_access.h"
#include "common/random_source.h"
#include "exercise/board_controls.h"
#include "instruments/test_points.h"
#include "ui/application.h"
#include "ui/qt_panel.h"
#include "ui/scope_plot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

namespace {

constexpr int Warm_up_clicks = 20;
int Measured_clicks = 200; // or the first argument

// Counts the paints a widget receives, to prove each forced repaint happened.
class Paint_counter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, e);
    }
};

const Exercise_button& Button(const char* name)
{
    for (const auto& b : Exercise_buttons())
        if (b.button == name)
            return b;
    std::fprintf(stderr, "no exercise button %s\n", name);
    std::exit(1);
}

struct Stats {
    double median;
    double p90;
    double min;
    double max;
};

Stats Summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size()))) - 1;
        return ms[std::min(i, ms.size() - 1)];
    };
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, at(0.9), ms.front(), ms.back()};
}

// Where a hotspot is drawn in the workbench's window, in window pixels.
QPoint Window_centre(ui::Application& app, Control hotspot)
{
    QWidget* w = app.panel().widget(hotspot);
    if (!w) {
        std::fprintf(stderr, "hotspot not found\n");
        std::exit(1);
    }
    return w->mapTo(w->window(), w->rect().center());
}

struct Case_result {
    Stats forced;  // click, then the view repainted at once
    Stats natural; // click, then the event loop run until the view has painted itself
};

// Clicks between test points a and b, alternately, and times each click with
// the repaint that shows it. Odd rounds force the repaint synchronously; even
// rounds let the program paint in its own time, as a cross-check that the
// forced repaint is the cost a student sees.
Case_result Run_case(ui::Application& app, int a, int b)
{
    Session& t = app.session();
    ui::Workbench_screen& window = app.workbench();
    Paint_counter counter;
    window.installEventFilter(&counter);
    const QPoint at_a = Window_centre(app, Test_point_hotspot(a));
    const QPoint at_b = Window_centre(app, Test_point_hotspot(b));

    std::vector<double> forced_ms;
    std::vector<double> natural_ms;
    QElapsedTimer clock;
    for (int i = 0; i < 2 * (Warm_up_clicks + Measured_clicks); ++i) {
        const bool to_a = i % 2 == 0;
        const bool forced = i % 4 < 2; // a and b both get forced and natural clicks
        Test_access::points(t) = 15;       // keep the score line changing, as in a fresh exercise
        // Let the previous click finish everything it queued, untimed.
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        const int paints_before = counter.paints;

        clock.start();
        // The click goes to the control under the point, as the window system
        // would deliver it.
        const QPoint at = to_a ? at_a : at_b;
        QWidget* target = window.childAt(at);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window, at));
        if (forced) {
            window.repaint();
        } else {
            for (int k = 0; k < 100 && counter.paints == paints_before; ++k)
                QApplication::processEvents();
        }
        const qint64 elapsed = clock.nsecsElapsed();

        if (Test_access::probed_point(t) != (to_a ? a : b) || counter.paints == paints_before) {
            std::fprintf(stderr, "click %d missed its test point or did not repaint\n", i);
            std::exit(1);
        }
        if (i >= 2 * Warm_up_clicks)
            (forced ? forced_ms : natural_ms).push_back(static_cast<double>(elapsed) / 1e6);
    }
    window.removeEventFilter(&counter);
    return {Summarise(forced_ms), Summarise(natural_ms)};
}

void Print(const char* name, const Case_result& r, bool& met)
{
    const bool ok = r.forced.median < 4.0;
    met = met && ok;
    std::printf("%-30s click+repaint:       median %7.3f ms  p90 %7.3f ms  (min %7.3f, max %7.3f)  target <4 ms: %s\n",
                name, r.forced.median, r.forced.p90, r.forced.min, r.forced.max, ok ? "met" : "MISSED");
    std::printf("%-30s click to own repaint: median %7.3f ms  p90 %7.3f ms\n", "", r.natural.median, r.natural.p90);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    if (argc > 1)
        Measured_clicks = std::max(1, std::atoi(argv[1]));
    Seeded_random random(20261212);
    ui::Application app(random, QSize(1920, 1080));
    // The drift and time-on-task timers would tick in the middle of a
    // measurement; they have nothing to do with a click.
    for (QTimer* timer : {app.workbench().drift_timer(), app.workbench().on_task_timer(), app.menu().animation_timer()})
        timer->setInterval(24 * 60 * 60 * 1000);
    app.start();
    QApplication::processEvents();
    Session& t = app.session();
    t.continue_from_splash();
    QApplication::processEvents();

    std::printf("Click on a test point to repainted workbench, 1920x1080 window (scale %.2f), %d clicks of each kind "
                "after %d warm-up\n",
                app.workbench().scale(), Measured_clicks, Warm_up_clicks);
    bool met = true;

    // Voltmeter: probe moves and the reading changes.
    t.start_exercise(Button("Bridge_Trouble_with_Voltmeter"));
    QApplication::processEvents();
    Print("voltmeter reading", Run_case(app, 9, 18), met);

    // Oscilloscope: both points show the costliest shape, a full 1001-sample
    // trace that stays on the screen.
    t.start_exercise(Button("Bridge_Practice_with_Scope"));
    QApplication::processEvents();
    for (const auto& [point, volts] : {std::pair{9, 18.0}, std::pair{18, 15.0}}) {
        Test_access::table(t).Trace_shape[point] = 12;
        Test_access::table(t).at(DC_row, point) = 0.0;
        Test_access::table(t).at(AC_row, point) = volts;
    }
    const Case_result scope = Run_case(app, 9, 18);
    std::printf("(last trace: %zu segments on the scope screen, gain %g)\n", app.workbench().scope()->segments().size(),
                Test_access::gain(t));
    Print("oscilloscope trace (shape 12)", scope, met);
    return met ? 0 : 3;
}
