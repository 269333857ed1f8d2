// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "common/translate.h"

#include "ui/accessibility.h"
#include "ui/art_cache.h"
#include "ui/builders.h"
#include "ui/scaled_style.h"
#include "ui/desktop_shortcuts.h"
#include "ui/program_look.h"
#include "ui/scope_plot.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

// The artwork and fonts live in this static library; a program linking it
// must register them explicitly.
static void Register_resources()
{
    Q_INIT_RESOURCE(resources);
}

namespace velmora::ui {

Application::Application(Random_source& random, QSize windowed, const Monotonic_clock* clock, const QLocale& locale)
    : windowed_(windowed)
{
    Register_resources();
    // The texts in the student's language where the program has them, English
    // otherwise; the logic's texts go through the same translation.
    if (translator_.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator_);
    Set_art_language(translator_.isEmpty() ? QString() : translator_.language());
    // Qt's own texts (the Yes and No of a question), where the system has them.
    if (qt_translator_.load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_translator_);
    Set_translation([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
    Set_count_translation([](const char* context, const char* english, const char* disambiguation, int count) {
        return QCoreApplication::translate(context, english, disambiguation, count).toStdString();
    });
    Load_fonts();
    // Room for every picture of the screens rendered at 4K.
    QPixmapCache::setCacheLimit(256 * 1024);
    // No display name: the window system would append it to every title
    // ("Confirm — Velmora"), and the titles are the program's own texts.
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The desktop entry the window belongs to: one task bar entry with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // The program's own look under any system theme, and Qt's own parts of the
    // controls and the dialogs scaled with the screens.
    Apply_program_look();
    if (!qobject_cast<Scaled_style*>(QApplication::style()))
        QApplication::setStyle(new Scaled_style(QApplication::style()->name()));
    QApplication::setPalette(Program_palette());
    Install_accessibility();

    // One window holds the screens as pages. Only the splash is needed for
    // the first frame; the logic reaches the others through the panel, which
    // has them built when it first needs one.
    window_ = std::make_unique<Program_window>();
    splash_ = new Splash_screen();
    window_->add_page(Page::Splash, splash_);
    window_->show_page(Page::Splash);
    placement_ = std::make_unique<Window_placement>(*window_);
    if (!windowed_.isEmpty())
        placement_->set_windowed_at(QPoint(0, 0), windowed_);

    panel_ = std::make_unique<Qt_panel>(
        [this](Page p) { return build_page(p); }, [this] { return workbench().drift_timer(); });
    panel_->on_show_page = [this](Page p) { show_page(p); };
    panel_->on_close_program = [this] { window_->close_now(); };
    session_ = std::make_unique<Session>(*panel_, scope_, random, clock ? *clock : clock_);
    // Whatever character the system separates decimals with, in UTF-8.
    const QString separator = locale.decimalPoint();
    session_->set_decimal_separator(separator.isEmpty() ? std::string(".") : separator.toStdString());
    session_->set_completion_stamp([] { return Completion_stamp_of(QDateTime::currentDateTime()); });
    window_->may_close = [this] { return session_->may_close_program(); };
    splash_->connect_to(*session_);
    shortcuts_ = std::make_unique<Desktop_shortcuts>(*window_, *placement_, *session_);

    // Hints are read at the size of the screens they explain.
    QObject::connect(splash_, &Design_stage::scale_changed, splash_,
        [](double s) { QToolTip::setFont(Scaled_font(Ui_font(11), s)); });
    QToolTip::setFont(Scaled_font(Ui_font(11), splash_->scale()));
}

Design_stage* Application::build_page(Page p)
{
    if (auto* built = qobject_cast<Design_stage*>(window_->page(p)))
        return built;
    // A page is in the window before the logic sets it up, so that the
    // set-up finds it; setting up one page may build another.
    switch (p) {
    case Page::Workbench:
        workbench_ = new Workbench_screen();
        window_->add_page(p, workbench_);
        workbench_->connect_to(*session_);
        session_->set_up_workbench();
        if (started_)
            workbench_->on_task_timer()->start();
        return workbench_;
    case Page::Certificate:
        certificate_ = new Certificate_screen();
        window_->add_page(p, certificate_);
        certificate_->connect_to(*session_);
        session_->set_up_certificate();
        return certificate_;
    case Page::Menu:
        menu_ = new Menu_screen();
        window_->add_page(p, menu_);
        menu_->connect_to(*session_);
        // The menu shows the workbench's board.
        session_->set_up_menu();
        menu_->show_record_status(record_status_);
        if (started_)
            menu_->animation_timer()->start();
        return menu_;
    case Page::My_results:
        my_results_ = new My_results_screen();
        window_->add_page(p, my_results_);
        my_results_->connect_to(*session_);
        my_results_->set_record(record_);
        my_results_->show_status(record_status_);
        return my_results_;
    case Page::Splash:
        return splash_;
    case Page::Class_view:
        break;
    }
    return nullptr;
}

Workbench_screen& Application::workbench()
{
    build_page(Page::Workbench);
    return *workbench_;
}

Certificate_screen& Application::certificate()
{
    build_page(Page::Certificate);
    return *certificate_;
}

Menu_screen& Application::menu()
{
    build_page(Page::Menu);
    return *menu_;
}

My_results_screen& Application::my_results()
{
    build_page(Page::My_results);
    return *my_results_;
}

Session& Application::session()
{
    for (Page p : { Page::Workbench, Page::Certificate, Page::Menu })
        build_page(p);
    return *session_;
}

bool Application::building_pages() const
{
    return !workbench_ || !certificate_ || !menu_;
}

void Application::send_results_to(Results_sink* results)
{
    session_->set_results(results);
}

void Application::Workbench_scope::set_trace_colour(Colour c)
{
    app_.workbench().scope()->set_trace_colour(c);
}

void Application::Workbench_scope::set_plot_colour(Colour c)
{
    app_.workbench().scope()->set_plot_colour(c);
}

void Application::Workbench_scope::set_major_grid_colour(Colour c)
{
    app_.workbench().scope()->set_major_grid_colour(c);
}

void Application::Workbench_scope::clear()
{
    app_.workbench().scope()->clear();
}

void Application::Workbench_scope::move_to(double X, double Y)
{
    app_.workbench().scope()->move_to(X, Y);
}

void Application::Workbench_scope::line_to(double X, double Y)
{
    app_.workbench().scope()->line_to(X, Y);
}

Application::~Application()
{
    Stop_preparing_art();
    Set_translation({});
    Set_art_language({});
    QCoreApplication::removeTranslator(&qt_translator_);
    QCoreApplication::removeTranslator(&translator_);
}

void Application::start()
{
    // Once the splash is on screen, the artwork of the pages that come next
    // is rendered on worker threads while the student reads it.
    struct After_first_paint final : QObject {
        QWidget* page = nullptr;
        std::function<void()> action;
        // The page itself may not be painted when its children cover it:
        // any paint inside it counts.
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            // A dry run of a hidden page's paint is not a paint on screen.
            const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
            if (e->type() == QEvent::Paint && widget && (widget == page || page->isAncestorOf(widget))
                && widget->isVisible()) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    action();
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto* watch = new After_first_paint;
    watch->setParent(splash_);
    watch->page = splash_;
    watch->action = [this] { build_pages_after_splash(0); };
    qApp->installEventFilter(watch);
    // The splash's own artwork is rendered on worker threads, at the size it
    // is about to take, while the window is being shown; its first paint
    // takes each bitmap as it is ready.
    window_->resize(placement_->showing_size());
    window_->lay_out_pages();
    Prepare_art_of(splash_, [this] { return window_->devicePixelRatioF(); });
    placement_->show();
    window_->raise();
    window_->activateWindow();
    started_ = true;
    if (workbench_)
        workbench_->on_task_timer()->start();
    if (menu_)
        menu_->animation_timer()->start();
}

void Application::build_pages_after_splash(int step)
{
    // One step a turn, so that a key or a click waits for one step at most:
    // the workbench, the menu (which shows the workbench's board), the
    // certificate, and for each page the dry run that sets worker threads
    // rendering its artwork, the menu's first because it comes next.
    const auto prepare_art = [](Design_stage* page) {
        Prepare_art_of(page, [page] { return page->devicePixelRatioF(); });
    };
    switch (step) {
    case 0: build_page(Page::Workbench); break;
    case 1: build_page(Page::Menu); break;
    case 2: prepare_art(menu_); break;
    case 3: prepare_art(workbench_); break;
    case 4: build_page(Page::Certificate); break;
    case 5: prepare_art(certificate_); return;
    }
    QTimer::singleShot(0, splash_, [this, step] { build_pages_after_splash(step + 1); });
}

void Application::show_page(Page p)
{
    // The certificate lies over the workbench the student has just finished.
    build_page(p);
    if (p == Page::Certificate && window_->page_shown() == Page::Workbench)
        certificate_->set_backdrop(workbench_->grab());
    if (p == Page::Workbench)
        workbench_->name_test_points_for(session_->supply_type());
    // The results as the record has them now, the attempt just made too.
    if (p == Page::My_results)
        my_results_->refresh();
    window_->show_page(p);
}

void Application::use_record(record::Local_record* record, int waiting)
{
    record_ = record;
    if (my_results_)
        my_results_->set_record(record);
    show_record_status(waiting);
}

void Application::show_record_status(int waiting)
{
    record_status_ = Record_status_text(record_, waiting);
    if (menu_)
        menu_->show_record_status(record_status_);
    if (my_results_)
        my_results_->show_status(record_status_);
}

} // namespace velmora::ui
