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
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // The program's own look under any system theme, and Qt's own parts of the
    // controls and the dialogs scaled with the screens.
    Apply_program_look();
    if (!qobject_cast<Scaled_style*>(QApplication::style()))
        QApplication::setStyle(new Scaled_style(QApplication::style()->name()));
    QApplication::setPalette(Program_palette());
    Install_accessibility();

    // The screens exist before any logic runs, in the order the program has
    // always created them; the workbench is the main window.
    workbench_ = std::make_unique<Workbench_screen>();
    certificate_ = std::make_unique<Certificate_screen>();
    splash_ = std::make_unique<Splash_screen>();
    menu_ = std::make_unique<Menu_screen>();
    placement_ = std::make_unique<Window_placement>(
        std::array<Design_stage*, 3>{workbench_.get(), splash_.get(), menu_.get()}, *certificate_);
    if (!windowed_.isEmpty())
        placement_->set_windowed_at(QPoint(0, 0), windowed_);

    panel_ = std::make_unique<Qt_panel>(std::array<Design_stage*, 4>{workbench_.get(), certificate_.get(), splash_.get(), menu_.get()},
                                        workbench_->drift_timer());
    panel_->on_show_screen = [this](Screen s) { show_screen(s); };
    panel_->on_bring_to_front = [this](Screen s) {
        if (s == Screen::Workbench) {
            workbench_->name_test_points_for(session_->supply_type());
            release_workbench();
        }
    };
    session_ = std::make_unique<Session>(*panel_, *workbench_->scope(), random, clock ? *clock : clock_);
    // Whatever character the system separates decimals with, in UTF-8.
    const QString separator = locale.decimalPoint();
    session_->set_decimal_separator(separator.isEmpty() ? std::string(".") : separator.toStdString());

    workbench_->connect_to(*session_);
    certificate_->connect_to(*session_);
    splash_->connect_to(*session_);
    menu_->connect_to(*session_);

    session_->set_up_workbench();
    session_->set_up_certificate();
    session_->set_up_menu();
    shortcuts_ = std::make_unique<Desktop_shortcuts>(
        std::array<Design_stage*, 4>{workbench_.get(), certificate_.get(), splash_.get(), menu_.get()}, *placement_,
        *panel_);

    // The certificate keeps the workbench's scale and place on screen.
    QObject::connect(workbench_.get(), &Design_stage::scale_changed, certificate_.get(), [this] { place_certificate(); });
    // Hints are read at the size of the screens they explain.
    QObject::connect(workbench_.get(), &Design_stage::scale_changed, workbench_.get(),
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
    // Once the splash is on screen, the artwork of the screens that come
    // next is rendered on worker threads while the student reads it.
    struct After_first_paint final : QObject {
        QWidget* window = nullptr;
        std::function<void()> action;
        // The window itself may not be painted when its children cover it:
        // any paint inside it counts.
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            // A dry run of a hidden screen's paint is not a paint on screen.
            const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
            if (e->type() == QEvent::Paint && widget && widget->window() == window && widget->isVisible()) {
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
    watch->setParent(splash_.get());
    watch->window = splash_.get();
    watch->action = [this] { prepare_hidden_screens(); };
    qApp->installEventFilter(watch);
    hold_workbench_while_covered();
    // The splash's own artwork is rendered on worker threads, at the size it
    // is about to take, while the workbench is shown behind it; its first
    // paint takes each bitmap as it is ready.
    splash_->resize(placement_->showing_size());
    Prepare_art_of(splash_.get(), [this] { return splash_->devicePixelRatioF(); });
    show_screen(Screen::Workbench);
    show_screen(Screen::Splash);
    workbench_->on_task_timer()->start();
    menu_->animation_timer()->start();
    panel_->bring_to_front(Screen::Splash);
}

// The workbench is shown first and the splash in front of it, so the
// workbench is not seen before the splash's first paint. Until its artwork is
// prepared (or it comes to the front sooner) it is not painted at all, which
// keeps its artwork out of the way of the splash's first paint; then it is
// painted behind the screen in front.
void Application::hold_workbench_while_covered()
{
    workbench_->setUpdatesEnabled(false);
}

void Application::release_workbench()
{
    if (workbench_->updatesEnabled())
        return;
    workbench_->setUpdatesEnabled(true);
    // Painted whole before it is raised: never seen half drawn.
    workbench_->repaint();
}

void Application::prepare_hidden_screens()
{
    // The menu comes next, then the workbench; the certificate last.
    // Hidden screens take the size of the one on screen, as they will when shown.
    menu_->resize(workbench_->size());
    place_certificate();
    for (Design_stage* screen : { static_cast<Design_stage*>(menu_.get()), static_cast<Design_stage*>(workbench_.get()),
             static_cast<Design_stage*>(certificate_.get()) }) {
        // A held screen paints nothing, not even for a dry run.
        const bool held = !screen->updatesEnabled();
        screen->setUpdatesEnabled(true);
        // Controls are laid out at their size on the screen already.
        Prepare_art_of(screen, [screen] { return screen->devicePixelRatioF(); });
        screen->setUpdatesEnabled(!held);
    }
    auto* until_prepared = new QTimer(workbench_.get());
    until_prepared->setInterval(20);
    QObject::connect(until_prepared, &QTimer::timeout, workbench_.get(), [this, until_prepared] {
        if (Art_preparation_pending())
            return;
        until_prepared->deleteLater();
        release_workbench();
    });
    until_prepared->start();
}

void Application::place_certificate()
{
    certificate_->set_fixed_scale(workbench_->scale());
    const QPoint origin = workbench_->mapToGlobal(QPoint(0, 0));
    certificate_->move(origin + workbench_->design_to_window(QPointF(167, 12)));
}

void Application::show_screen(Screen s)
{
    if (s == Screen::Certificate) {
        place_certificate();
        certificate_->show();
        return;
    }
    placement_->show(*panel_->screen(s));
}

} // namespace velmora::ui
