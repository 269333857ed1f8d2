// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>
#include <optional>

class QWidget;

namespace velmora::ui {

class Design_stage;

// Below half the design size the screens' lettering is no longer legible.
inline constexpr QSize Smallest_window(320, 240);

// Where the program's windows go: full screen (borderless, filling the
// screen's free area, the default) or normal resizable windows that share one
// size and place. The full-size screens lie on top of each other, so the one
// in front leads: when the student moves or resizes it, the others follow.
// The screens in front of the workbench and the certificate are its transient
// windows, so the desktop shows the program as one entry.
class Window_placement final : public QObject {
    Q_OBJECT
public:
    // `screens`: the workbench (the main window), then the screens that cover
    // it, in the order they come to the front (splash, menu).
    Window_placement(std::array<Design_stage*, 3> screens, QWidget& certificate);

    bool full_screen() const { return full_screen_; }
    void set_full_screen();
    // Normal windows of `size`; an empty size keeps the remembered or
    // default size.
    void set_windowed(QSize size = {});
    // Normal windows at a fixed place and size.
    void set_windowed_at(QPoint place, QSize size);
    void toggle_full_screen();

    QSize windowed_size() const;
    // The size a screen is given when it is next shown.
    QSize showing_size() const;
    std::optional<QPoint> windowed_place() const { return place_; }

    // Puts a full-size screen in place and shows it.
    void show(Design_stage& screen);

    // Reads the mode, size and place the program had when it last ran, and
    // keeps them in the user's settings from now on.
    void remember_between_runs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Design_stage* front() const;
    void place(Design_stage& screen);
    void place_visible_screens();
    void follow(const Design_stage& leader);
    void keep_one_taskbar_entry();
    void save() const;

    std::array<Design_stage*, 3> screens_;
    QWidget& certificate_;
    bool full_screen_ = true;
    QSize size_;
    std::optional<QPoint> place_;
    bool remember_ = false;
    bool placing_ = false;
};

} // namespace velmora::ui
