// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_window.h"

#include "ui/design_stage.h"

#include <QCloseEvent>
#include <QResizeEvent>

namespace velmora::ui {

Program_window::Program_window()
{
    setObjectName(QStringLiteral("Velmora_window"));
}

namespace {
void Fit(QWidget* page, QSize size)
{
    page->setGeometry(QRect(QPoint(0, 0), size));
    if (auto* stage = qobject_cast<Design_stage*>(page))
        stage->follow_size();
}
} // namespace

void Program_window::add_page(Page p, QWidget* page)
{
    pages_[static_cast<std::size_t>(p)] = page;
    page->setParent(this);
    Fit(page, size());
    page->setVisible(p == shown_);
}

void Program_window::lay_out_pages()
{
    for (QWidget* page : pages_)
        if (page)
            Fit(page, size());
}

void Program_window::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    lay_out_pages();
}

void Program_window::show_page(Page p)
{
    QWidget* page = pages_[static_cast<std::size_t>(p)];
    if (!page)
        return;
    shown_ = p;
    // The window is named as the page it shows: the title bar, the task bar
    // and a screen reader say where the student is.
    setWindowTitle(page->windowTitle());
    setAccessibleName(page->accessibleName());
    // The new page comes up before the old one goes, so the window never
    // shows an empty frame.
    page->show();
    page->raise();
    for (QWidget* other : pages_)
        if (other && other != page)
            other->hide();
}

void Program_window::close_now()
{
    closing_decided_ = true;
    close();
    closing_decided_ = false;
}

void Program_window::closeEvent(QCloseEvent* e)
{
    if (!closing_decided_ && may_close && !may_close())
        e->ignore();
    else
        e->accept();
}

} // namespace velmora::ui
