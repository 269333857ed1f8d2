#include "ui/application.h"

#include "ui/art_cache.h"
#include "ui/builders.h"
#include "ui/scope_plot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QPixmapCache>
#include <QTimer>

// The artwork and fonts live in this static library; a program linking it
// must register them explicitly.
static void Register_resources()
{
    Q_INIT_RESOURCE(resources);
}

namespace velmora::ui {

Application::Application(Random_source& random, QSize windowed) : windowed_(windowed)
{
    Register_resources();
    Load_fonts();
    // Room for every picture of the screens rendered at 4K.
    QPixmapCache::setCacheLimit(256 * 1024);
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));

    // The screens exist before any logic runs, in the order the program has
    // always created them; the workbench is the main window.
    workbench_ = std::make_unique<Workbench_screen>();
    certificate_ = std::make_unique<Certificate_screen>();
    splash_ = std::make_unique<Splash_screen>();
    menu_ = std::make_unique<Menu_screen>();
    for (QWidget* w : {static_cast<QWidget*>(workbench_.get()), static_cast<QWidget*>(splash_.get()),
                       static_cast<QWidget*>(menu_.get())})
        w->setWindowFlag(Qt::FramelessWindowHint, windowed_.isEmpty());

    panel_ = std::make_unique<Qt_panel>(std::array<Design_stage*, 4>{workbench_.get(), certificate_.get(), splash_.get(), menu_.get()},
                                        workbench_->drift_timer());
    panel_->on_show_screen = [this](Screen s) { show_screen(s); };
    panel_->on_bring_to_front = [this](Screen s) {
        if (s == Screen::Workbench)
            release_workbench();
    };
    trainer_ = std::make_unique<Trainer>(*panel_, *workbench_->scope(), random);
    trainer_->Decimal_separator = QLocale::system().decimalPoint().at(0).toLatin1();
    if (trainer_->Decimal_separator == 0)
        trainer_->Decimal_separator = '.';

    workbench_->connect_to(*trainer_);
    certificate_->connect_to(*trainer_);
    splash_->connect_to(*trainer_);
    menu_->connect_to(*trainer_);

    trainer_->FormCreate();
    trainer_->Certificate_FormCreate();
    trainer_->Menu_FormCreate();

    // The certificate keeps the workbench's scale and place on screen.
    QObject::connect(workbench_.get(), &Design_stage::scale_changed, certificate_.get(), [this] { place_certificate(); });
}

Application::~Application()
{
    Stop_preparing_art();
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
            if (e->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == window) {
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
    place_screen(*menu_);
    place_certificate();
    for (Design_stage* screen : { static_cast<Design_stage*>(menu_.get()), static_cast<Design_stage*>(workbench_.get()),
             static_cast<Design_stage*>(certificate_.get()) }) {
        // A held screen paints nothing, not even for a dry run.
        const bool held = !screen->updatesEnabled();
        screen->setUpdatesEnabled(true);
        Prepare_art_of(screen, [screen] { return screen->scale(); });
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
    Design_stage* screen = panel_->screen(s);
    if (screen->isVisible())
        return;
    place_screen(*screen);
    if (windowed_.isEmpty())
        screen->showMaximized();
    else
        screen->show();
}

void Application::place_screen(Design_stage& screen)
{
    if (windowed_.isEmpty()) {
        // Fill the screen even where no window manager maximizes windows.
        if (const QScreen* display = QGuiApplication::primaryScreen())
            screen.setGeometry(display->availableGeometry());
    } else {
        screen.resize(windowed_);
        screen.move(0, 0);
    }
}

} // namespace velmora::ui
