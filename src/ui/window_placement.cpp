// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace velmora::ui {

namespace {

// The primary screen's area that is free of panels and docks. With no screen at all it falls back
// to a fixed 1024x768 rectangle, so every caller still gets a usable size.
QRect Free_area()
{
    const QScreen* display = QGuiApplication::primaryScreen();
    return display ? display->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A first window: the design's proportions, most of the free area.
QSize Default_windowed_size()
{
    // The design's 4:3 shape scaled into 80% of the free area, then clamped. For example, a
    // 1920x1040 free area gives 1536x832. The 640x480 design scales by the smaller factor,
    // 832/480, to about 1109x832.
    return Clamped_window_size(QSize(640, 480).scaled(Free_area().size() * 0.8, Qt::KeepAspectRatio), Free_area().size());
}

// Tests a point 24 pixels right of and below the place rather than the corner itself. A remembered
// corner only counts when a little of the window beyond it would land on some screen.
bool On_some_screen(QPoint place)
{
    return QGuiApplication::screenAt(place + QPoint(24, 24)) != nullptr;
}

// Both bounds are inclusive. An invalid size read from settings (-1x-1) fails the lower bound and
// is not taken.
bool Fits(QSize size, QSize free_area)
{
    return size.width() >= Smallest_window.width() && size.height() >= Smallest_window.height()
        && size.width() <= free_area.width() && size.height() <= free_area.height();
}

const QString Full_screen_key = QStringLiteral("window/full_screen");
const QString Size_key = QStringLiteral("window/size");
const QString Place_key = QStringLiteral("window/place");

} // namespace

// The size is widened first and bounded last, so the free area wins over the smallest window. For
// example, 200x900 on a 1024x600 area becomes 320x900, then 320x600. An empty free area makes the
// result exactly Smallest_window.
QSize Clamped_window_size(QSize wanted, QSize free_area)
{
    const QSize largest = free_area.isEmpty() ? Smallest_window : free_area;
    return wanted.expandedTo(Smallest_window).boundedTo(largest);
}

Window_placement::Window_placement(QWidget& window)
    : window_(window)
{
    // The filter is what notices the user's own moves and resizes, so that they are remembered.
    window_.installEventFilter(this);
}

QSize Window_placement::windowed_size() const
{
    // While no size is known, the default is worked out afresh from the current screen on each
    // call.
    return size_.isEmpty() ? Default_windowed_size() : size_;
}

QSize Window_placement::showing_size() const
{
    return full_screen_ ? Free_area().size() : windowed_size();
}

void Window_placement::set_full_screen()
{
    full_screen_ = true;
    // A hidden window only records the mode here; show() applies it later through place().
    if (window_.isVisible())
        place();
    save();
}

void Window_placement::set_windowed(QSize size)
{
    full_screen_ = false;
    if (!size.isEmpty())
        size_ = Clamped_window_size(size, Free_area().size());
    if (window_.isVisible())
        place();
    save();
}

void Window_placement::set_windowed_at(QPoint place, QSize size)
{
    place_ = place;
    // Only the lower bound is applied; the size is not bounded by the screen.
    size_ = size.expandedTo(Smallest_window);
    set_windowed();
}

void Window_placement::toggle_full_screen()
{
    if (full_screen_)
        set_windowed();
    else
        set_full_screen();
}

void Window_placement::show()
{
    place();
}

void Window_placement::place()
{
    // While set, eventFilter ignores the moves and resizes this method causes itself, so no
    // in-between geometry is recorded.
    placing_ = true;
    const bool was_visible = window_.isVisible();
    window_.setWindowFlag(Qt::FramelessWindowHint, full_screen_);
    if (full_screen_) {
        // Fill the screen even where no window manager maximizes windows.
        window_.setGeometry(Free_area());
        window_.showMaximized();
    } else {
        // Fixes the default into size_, so that it is what gets saved.
        size_ = windowed_size();
        window_.setWindowState(Qt::WindowNoState);
        window_.resize(size_);
        // With no place yet, or one no longer on any screen, the window is centred on the free
        // area.
        if (!place_ || !On_some_screen(*place_)) {
            QRect centred(QPoint(0, 0), windowed_size());
            centred.moveCenter(Free_area().center());
            place_ = centred.topLeft();
        }
        window_.move(*place_);
        window_.showNormal();
    }
    // Changing the frame hides and shows the window again: it comes back in
    // front, with the keyboard.
    if (was_visible) {
        window_.raise();
        window_.activateWindow();
    }
    placing_ = false;
    // Saves once the window has settled, since the filter skipped every change made above.
    save();
}

bool Window_placement::eventFilter(QObject* watched, QEvent* event)
{
    // Only a visible, normal window's changes are recorded. Geometry while full screen, maximized
    // or minimized would overwrite the windowed size and place.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !placing_ && !full_screen_
        && watched == &window_ && window_.isVisible()
        && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        size_ = window_.size();
        place_ = window_.pos();
        save();
    }
    return QObject::eventFilter(watched, event);
}

void Window_placement::remember_between_runs()
{
    remember_ = true;
    const QSettings settings;
    // With nothing saved, the program starts full screen.
    full_screen_ = settings.value(Full_screen_key, true).toBool();
    // A size from another, larger screen (or a damaged file) would make a
    // window too large to draw: it is left for the default.
    const QSize size = settings.value(Size_key).toSize();
    if (Fits(size, Free_area().size()))
        size_ = size;
    if (settings.contains(Place_key) && On_some_screen(settings.value(Place_key).toPoint()))
        place_ = settings.value(Place_key).toPoint();
}

void Window_placement::save() const
{
    // Nothing is written until remember_between_runs has been called.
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
