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

// The running program: its one window with the four screens as its pages,
// created once in their order, the logic they forward to, and the window's
// placement.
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
    Workbench_screen& workbench() { return *workbench_; }
    Certificate_screen& certificate() { return *certificate_; }
    Splash_screen& splash() { return *splash_; }
    Menu_screen& menu() { return *menu_; }
    My_results_screen& my_results() { return *my_results_; }
    Session& session() { return *session_; }
    Qt_panel& panel() { return *panel_; }
    Window_placement& placement() { return *placement_; }
    Desktop_shortcuts& shortcuts() { return *shortcuts_; }

    // The record My results reads, and whose state the menu shows; `waiting`
    // results wait for the class server now.
    void use_record(record::Local_record* record, int waiting);
    // After every try to send: how many results still wait.
    void show_record_status(int waiting);

private:
    void show_page(Page p);
    void prepare_hidden_pages();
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
    std::unique_ptr<Qt_panel> panel_;
    Steady_clock clock_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Window_placement> placement_;
    std::unique_ptr<Desktop_shortcuts> shortcuts_;
};

} // namespace velmora::ui
