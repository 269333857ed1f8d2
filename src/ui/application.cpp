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

    // One window holds the screens as pages. They exist before any logic
    // runs, in the order the program has always created them.
    window_ = std::make_unique<Program_window>();
    workbench_ = new Workbench_screen();
    certificate_ = new Certificate_screen();
    splash_ = new Splash_screen();
    menu_ = new Menu_screen();
    my_results_ = new My_results_screen();
    window_->add_page(Page::Workbench, workbench_);
    window_->add_page(Page::Certificate, certificate_);
    window_->add_page(Page::Splash, splash_);
    window_->add_page(Page::Menu, menu_);
    window_->add_page(Page::My_results, my_results_);
    window_->show_page(Page::Splash);
    placement_ = std::make_unique<Window_placement>(*window_);
    if (!windowed_.isEmpty())
        placement_->set_windowed_at(QPoint(0, 0), windowed_);

    panel_ = std::make_unique<Qt_panel>(std::array<Design_stage*, Page_count>{workbench_, certificate_, splash_, menu_, my_results_},
                                        workbench_->drift_timer());
    panel_->on_show_page = [this](Page p) { show_page(p); };
    panel_->on_close_program = [this] { window_->close_now(); };
    session_ = std::make_unique<Session>(*panel_, *workbench_->scope(), random, clock ? *clock : clock_);
    // Whatever character the system separates decimals with, in UTF-8.
    const QString separator = locale.decimalPoint();
    session_->set_decimal_separator(separator.isEmpty() ? std::string(".") : separator.toStdString());
    session_->set_completion_stamp([] { return Completion_stamp_of(QDateTime::currentDateTime()); });
    window_->may_close = [this] { return session_->may_close_program(); };

    workbench_->connect_to(*session_);
    certificate_->connect_to(*session_);
    splash_->connect_to(*session_);
    menu_->connect_to(*session_);
    my_results_->connect_to(*session_);

    session_->set_up_workbench();
    session_->set_up_certificate();
    session_->set_up_menu();
    shortcuts_ = std::make_unique<Desktop_shortcuts>(*window_, *placement_, *session_);

    // Hints are read at the size of the screens they explain.
    QObject::connect(workbench_, &Design_stage::scale_changed, workbench_,
        [](double s) { QToolTip::setFont(Scaled_font(Ui_font(11), s)); });
    QToolTip::setFont(Scaled_font(Ui_font(11), workbench_->scale()));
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
    watch->action = [this] { prepare_hidden_pages(); };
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
    workbench_->on_task_timer()->start();
    menu_->animation_timer()->start();
}

void Application::prepare_hidden_pages()
{
    // The menu comes next, then the workbench; the certificate last. Hidden
    // pages have the window's size already: the window lays out all of them.
    for (Design_stage* page : { static_cast<Design_stage*>(menu_), static_cast<Design_stage*>(workbench_),
             static_cast<Design_stage*>(certificate_) })
        Prepare_art_of(page, [page] { return page->devicePixelRatioF(); });
}

void Application::show_page(Page p)
{
    // The certificate lies over the workbench the student has just finished.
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
    my_results_->set_record(record);
    show_record_status(waiting);
}

void Application::show_record_status(int waiting)
{
    const QString status = Record_status_text(record_, waiting);
    menu_->show_record_status(status);
    my_results_->show_status(status);
}

} // namespace velmora::ui
