// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace velmora::ui {

class Design_stage;

// The logic's view of the real screens: every control looked up once by its
// object name on its screen.
class Qt_panel final : public Control_panel {
public:
    Qt_panel(std::array<Design_stage*, 4> screens, QTimer* drift_timer);

    void show(Control c) override;
    void hide(Control c) override;
    void enable(Control c) override;
    void disable(Control c) override;
    void move(Control c, int left, int top) override;
    void set_text(Control c, const std::string& text) override;
    void set_hint(Control c, const std::string& hint) override;
    void set_font_colour(Control c, Colour colour) override;
    void select_item(Control group, int index) override;
    void turn_notebook_to(const std::string& page_caption) override;
    void copy_picture(Control from, Control to) override;
    void set_focus(Control c) override;
    void set_framed(Control c, bool framed) override;

    Point position(Control c) const override;
    std::string text(Control c) const override;
    bool is_visible(Control c) const override;
    bool is_enabled(Control c) const override;
    int selected_item(Control group) const override;
    Colour font_colour(Control c) const override;

    void show_screen(Screen s) override;
    void hide_screen(Screen s) override;
    void bring_to_front(Screen s) override;
    void set_screen_enabled(Screen s, bool enabled) override;
    bool is_screen_enabled(Screen s) const override;
    Answer confirm(const std::string& title, const std::string& message) override;
    void close_program() override;

    QWidget* widget(Control c) const;
    Design_stage* screen(Screen s) const { return screens_[static_cast<std::size_t>(s)]; }

    // Called when a screen's window is to be shown; the application places it.
    std::function<void(Screen)> on_show_screen;
    // Called when a screen is about to come to the front.
    std::function<void(Screen)> on_bring_to_front;

private:
    // What a screen reader announces for a meter's display: the reading with its unit.
    QString display_reading(Control c, const QString& shown) const;
    std::array<Design_stage*, 4> screens_;
    std::array<QPointer<QWidget>, Control_count> widgets_{};
    std::array<Colour, Control_count> colours_{};
    QTimer* drift_timer_;
};

} // namespace velmora::ui
