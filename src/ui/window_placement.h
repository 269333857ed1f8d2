// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace velmora::ui {

// Below half the design size the screens' lettering is no longer legible.
inline constexpr QSize Smallest_window(320, 240);

// A window size the program will take: at least the smallest legible one,
// at most the free area of the screen (which may itself be smaller than the
// smallest window on a tiny display, and then wins).
QSize Clamped_window_size(QSize wanted, QSize free_area);

// Where the program's window goes: full screen (borderless, filling the
// screen's free area, the default) or a normal resizable window whose size
// and place are remembered.
class Window_placement final : public QObject {
    Q_OBJECT
public:
    explicit Window_placement(QWidget& window);

    bool full_screen() const { return full_screen_; }
    void set_full_screen();
    // A normal window of `size`, clamped to the screen; an empty size keeps
    // the remembered or default size.
    void set_windowed(QSize size = {});
    // A normal window at a fixed place and size, as given (screen tests and
    // screenshots draw sizes larger than their virtual screen).
    void set_windowed_at(QPoint place, QSize size);
    void toggle_full_screen();

    QSize windowed_size() const;
    // The size the window is given when it is next shown.
    QSize showing_size() const;
    std::optional<QPoint> windowed_place() const { return place_; }

    // Puts the window in place and shows it.
    void show();

    // Reads the mode, size and place the program had when it last ran, and
    // keeps them in the user's settings from now on. A size or place that no
    // longer fits the screen is not taken.
    void remember_between_runs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void save() const;

    QWidget& window_;
    bool full_screen_ = true;
    QSize size_;
    std::optional<QPoint> place_;
    bool remember_ = false;
    bool placing_ = false;
};

} // namespace velmora::ui
