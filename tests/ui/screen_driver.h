// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/menu_logic.h"
#include "common/random_source.h"
#include "support/scripted_clock.h"
#include "ui/application.h"

#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <memory>

namespace velmora::testing {

// Drives the real screens as a student would: by mouse clicks at the place a
// control is drawn in its window, whatever the window's scale.
class Screen_driver {
public:
    // `locale`: the program's language and decimal separator, the system's by default.
    explicit Screen_driver(
        QSize window = QSize(640, 480), std::uint32_t seed = 12345, const QLocale& locale = QLocale::system());

    ui::Application& app() { return *app_; }
    Session& session() { return app_->session(); }
    Scripted_clock& clock() { return clock_; }
    const Seeded_random& random() const { return random_; }
    ui::Design_stage& stage_of(QWidget* w) const;

    QWidget* find(ui::Design_stage& screen, const QString& name) const;
    QWidget* find(Control c) const;
    template <class W>
    W* find_as(Control c) const
    {
        return qobject_cast<W*>(find(c));
    }

    // The text a control shows: a label's, a button's caption, an edit's.
    std::string text(Control c) const;
    // The page of the window that is shown.
    Page page_shown() const { return app_->window().page_shown(); }

    // Where a control is drawn, in design units of its screen and in window pixels.
    QRect design_rect(QWidget* w) const;
    QRect window_rect(QWidget* w) const;

    void click(QWidget* w);
    void click(Control c) { click(find(c)); }
    void click_at(ui::Design_stage& screen, QPoint design_point);
    // A real mouse click at a point of a screen's window, in window pixels,
    // delivered to whatever control is there.
    void click_window_point(ui::Design_stage& screen, QPoint at);
    void double_click(Control c);
    void click_radio_item(Control group, int index);
    void start(const char* button);
    void continue_from_splash();
    // Answers the next modal question with the given button.
    void answer_next_dialog(QMessageBox::StandardButton button);
    void settle() const;

private:
    Seeded_random random_;
    Scripted_clock clock_;
    std::unique_ptr<ui::Application> app_;
};

} // namespace velmora::testing
