// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include "ui/design_stage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace velmora::ui {

namespace {

QRect Free_area()
{
    const QScreen* display = QGuiApplication::primaryScreen();
    return display ? display->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A first window: the design's proportions, most of the free area.
QSize Default_windowed_size()
{
    return QSize(640, 480).scaled(Free_area().size() * 0.8, Qt::KeepAspectRatio).expandedTo(Smallest_window);
}

bool On_some_screen(QPoint place)
{
    return QGuiApplication::screenAt(place + QPoint(24, 24)) != nullptr;
}

const QString Full_screen_key = QStringLiteral("window/full_screen");
const QString Size_key = QStringLiteral("window/size");
const QString Place_key = QStringLiteral("window/place");

} // namespace

Window_placement::Window_placement(std::array<Design_stage*, 3> screens, QWidget& certificate)
    : screens_(screens)
    , certificate_(certificate)
{
    for (Design_stage* s : screens_)
        s->installEventFilter(this);
    keep_one_taskbar_entry();
}

QSize Window_placement::windowed_size() const
{
    return size_.isEmpty() ? Default_windowed_size() : size_;
}

QSize Window_placement::showing_size() const
{
    return full_screen_ ? Free_area().size() : windowed_size();
}

void Window_placement::set_full_screen()
{
    full_screen_ = true;
    place_visible_screens();
    save();
}

void Window_placement::set_windowed(QSize size)
{
    full_screen_ = false;
    if (!size.isEmpty())
        size_ = size;
    place_visible_screens();
    save();
}

void Window_placement::set_windowed_at(QPoint place, QSize size)
{
    place_ = place;
    set_windowed(size);
}

void Window_placement::toggle_full_screen()
{
    if (full_screen_)
        set_windowed();
    else
        set_full_screen();
}

Design_stage* Window_placement::front() const
{
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return screens_[0];
}

void Window_placement::show(Design_stage& screen)
{
    if (screen.isVisible())
        return;
    place(screen);
    keep_one_taskbar_entry();
}

void Window_placement::place(Design_stage& screen)
{
    placing_ = true;
    screen.setWindowFlag(Qt::FramelessWindowHint, full_screen_);
    if (full_screen_) {
        // Fill the screen even where no window manager maximizes windows.
        screen.setGeometry(Free_area());
        screen.showMaximized();
    } else {
        screen.setWindowState(Qt::WindowNoState);
        screen.resize(windowed_size());
        if (!place_ || !On_some_screen(*place_)) {
            QRect centred(QPoint(0, 0), windowed_size());
            centred.moveCenter(Free_area().center());
            place_ = centred.topLeft();
        }
        screen.move(*place_);
        screen.showNormal();
    }
    placing_ = false;
}

void Window_placement::place_visible_screens()
{
    Design_stage* in_front = front();
    bool any_visible = false;
    // Back to front, so the stacking stays as it was.
    for (Design_stage* s : screens_) {
        if (s->isVisible()) {
            any_visible = true;
            place(*s);
        } else {
            // Ready for when it comes to the front.
            s->setWindowFlag(Qt::FramelessWindowHint, full_screen_);
            if (!full_screen_) {
                s->resize(windowed_size());
                if (place_)
                    s->move(*place_);
            }
        }
    }
    if (!any_visible)
        return;
    keep_one_taskbar_entry();
    QWidget* active = certificate_.isVisible() ? &certificate_ : in_front;
    active->raise();
    active->activateWindow();
}

bool Window_placement::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !placing_ && !full_screen_
        && watched == front()) {
        const Design_stage& leader = *front();
        if (leader.isVisible()
            && !(leader.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            follow(leader);
    }
    return QObject::eventFilter(watched, event);
}

void Window_placement::follow(const Design_stage& leader)
{
    size_ = leader.size();
    place_ = leader.pos();
    placing_ = true;
    for (Design_stage* s : screens_) {
        if (s == &leader)
            continue;
        s->resize(size_);
        s->move(*place_);
    }
    placing_ = false;
    save();
}

void Window_placement::keep_one_taskbar_entry()
{
    screens_[0]->winId();
    QWindow* main_window = screens_[0]->windowHandle();
    for (QWidget* w : { static_cast<QWidget*>(screens_[1]), static_cast<QWidget*>(screens_[2]), &certificate_ }) {
        w->winId();
        w->windowHandle()->setTransientParent(main_window);
    }
}

void Window_placement::remember_between_runs()
{
    remember_ = true;
    const QSettings settings;
    full_screen_ = settings.value(Full_screen_key, true).toBool();
    const QSize size = settings.value(Size_key).toSize();
    if (size.width() >= Smallest_window.width() && size.height() >= Smallest_window.height())
        size_ = size;
    if (settings.contains(Place_key) && On_some_screen(settings.value(Place_key).toPoint()))
        place_ = settings.value(Place_key).toPoint();
}

void Window_placement::save() const
{
    if (!remember_)
        return;
    QSettings settings;
    settings.setValue(Full_screen_key, full_screen_);
    if (!size_.isEmpty())
        settings.setValue(Size_key, size_);
    if (place_)
        settings.setValue(Place_key, *place_);
}

} // namespace velmora::ui
