// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <QWidget>

#include <array>
#include <functional>

namespace velmora::ui {

// The program's one top-level window. The screens (splash, menu, workbench,
// certificate) are its pages, stacked inside it; only the page shown is
// visible, so a window manager lists one program and a screen reader finds
// only that page's controls. Every dialog is a child of this window.
class Program_window final : public QWidget {
    Q_OBJECT
public:
    Program_window();

    void add_page(Page p, QWidget* page);
    void show_page(Page p);
    Page page_shown() const { return shown_; }
    QWidget* page(Page p) const { return pages_[static_cast<std::size_t>(p)]; }
    QWidget* current_page() const { return page(shown_); }

    // Gives every page the window's size now, shown or not (before the
    // window itself is shown, its resize event is still to come).
    void lay_out_pages();

    // Asked when the student closes the window; closing goes ahead on true.
    std::function<bool()> may_close;
    // Closes the window without asking: the program has decided to end.
    void close_now();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Every page takes the window's size, shown or not, so the next one is
    // laid out (and its artwork prepared) before it comes up.
    void resizeEvent(QResizeEvent* e) override;

private:
    std::array<QWidget*, Page_count> pages_{};
    Page shown_ = Page::Splash;
    bool closing_decided_ = false;
};

} // namespace velmora::ui
