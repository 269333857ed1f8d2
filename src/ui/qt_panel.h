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
    // `page_of` gives the page of a kind, building it first when it has not
    // been built yet; `drift_timer` the meters' drift timer, which is the
    // workbench's. A page's controls are looked up when the logic first
    // reaches one of them.
    Qt_panel(std::function<Design_stage*(Page)> page_of, std::function<QTimer*()> drift_timer);

    void show(Control c) override;
    void hide(Control c) override;
    void enable(Control c) override;
    void disable(Control c) override;
    void move(Control c, int left, int top) override;
    void set_text(Control c, const std::string& text) override;
    void set_hint(Control c, const std::string& hint) override;
    void set_spoken_text(Control c, const std::string& text) override;
    void set_font_colour(Control c, Colour colour) override;
    void select_item(Control group, int index) override;
    void turn_notebook_to(const std::string& page_caption) override;
    void copy_picture(Control from, Control to) override;
    void set_focus(Control c) override;
    void set_framed(Control c, bool framed) override;

    void show_page(Page p) override;
    void announce(const std::string& sentence) override;
    Answer confirm(const std::string& title, const std::string& message) override;
    void close_program() override;

    std::string typed_text(Control edit) const override;
    int selected_item(Control group) const override;

    QWidget* widget(Control c) const;
    Design_stage* page(Page p) const { return page_of_(p); }

    // The window shows the page the logic asks for, and closes when it asks.
    std::function<void(Page)> on_show_page;
    std::function<void()> on_close_program;

private:
    void look_up_controls_of(Page p) const;
    std::function<Design_stage*(Page)> page_of_;
    mutable std::array<QPointer<QWidget>, Control_count> widgets_{};
    std::function<QTimer*()> drift_timer_;
};

} // namespace velmora::ui
