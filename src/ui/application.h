// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"
#include "exercise/session.h"
#include "ui/certificate_screen.h"
#include "ui/menu_screens.h"
#include "ui/my_results_screen.h"
#include "ui/program_window.h"
#include "ui/qt_panel.h"
#include "ui/window_placement.h"
#include "ui/workbench_screen.h"

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace velmora::ui {

class Desktop_shortcuts;

// The running program: its one window with the screens as its pages, the
// logic they forward to, and the window's placement. Only the splash is built
// before the window first shows: the other pages are built once the splash
// has been painted, one a turn of the event loop while the student reads it,
// or at once when anything needs one earlier. My results is built when it is
// first opened.
class Application {
public:
    // `windowed`: show the window as a plain window of the given size instead
    // of full screen (screen tests, screenshots).
    // The clock of time on task; the system's monotonic clock when none is given.
    // `locale`: the language of the texts and the decimal separator of the
    // numbers; the system's unless a test asks for another.
    Application(Random_source& random, QSize windowed = {}, const Monotonic_clock* clock = nullptr,
        const QLocale& locale = QLocale::system());
    ~Application();

    void start();

    Program_window& window() { return *window_; }
    // Each page is built by the first call that asks for it.
    Workbench_screen& workbench();
    Certificate_screen& certificate();
    Splash_screen& splash() { return *splash_; }
    Menu_screen& menu();
    My_results_screen& my_results();
    // Whoever drives the logic from outside the window finds the pages it
    // sets up in place: the first supply is drawn when the workbench is built.
    Session& session();
    Qt_panel& panel() { return *panel_; }
    Window_placement& placement() { return *placement_; }
    Desktop_shortcuts& shortcuts() { return *shortcuts_; }
    // True until every page the exercise needs has been built.
    bool building_pages() const;

    // Where the logic reports each attempt; null for none.
    void send_results_to(Results_sink* results);
    // The record My results reads, and whose state the menu shows; `waiting`
    // results wait for the class server now.
    void use_record(record::Local_record* record, int waiting);
    // After every try to send: how many results still wait.
    void show_record_status(int waiting);

private:
    // The logic draws on the oscilloscope of the workbench, built when it
    // first draws.
    class Workbench_scope final : public Scope_screen {
    public:
        explicit Workbench_scope(Application& app)
            : app_(app)
        {
        }
        void set_trace_colour(Colour c) override;
        void set_plot_colour(Colour c) override;
        void set_major_grid_colour(Colour c) override;
        void clear() override;
        void move_to(double X, double Y) override;
        void line_to(double X, double Y) override;

    private:
        Application& app_;
    };

    void show_page(Page p);
    // Builds the page when it has not been built yet, and sets it up.
    Design_stage* build_page(Page p);
    void build_pages_after_splash(int step);
    QSize windowed_;
    QTranslator translator_;
    QTranslator qt_translator_;
    // The window owns its pages.
    std::unique_ptr<Program_window> window_;
    Workbench_screen* workbench_ = nullptr;
    Certificate_screen* certificate_ = nullptr;
    Splash_screen* splash_ = nullptr;
    Menu_screen* menu_ = nullptr;
    My_results_screen* my_results_ = nullptr;
    record::Local_record* record_ = nullptr;
    QString record_status_;
    bool started_ = false;
    Workbench_scope scope_ { *this };
    std::unique_ptr<Qt_panel> panel_;
    Steady_clock clock_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Window_placement> placement_;
    std::unique_ptr<Desktop_shortcuts> shortcuts_;
};

} // namespace velmora::ui
