// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace velmora::testing {

// Builds the application from the seeded random source, the driver's clock and the locale, then
// stretches three timers to a day so they never fire on their own during a test; tests advance
// them explicitly.
Screen_driver::Screen_driver(QSize window, std::uint32_t seed, const QLocale& locale)
    : random_(seed)
{
    app_ = std::make_unique<ui::Application>(random_, window, &clock_, locale);
    // Tests tick the timers themselves; wall-clock ticks would make them flaky.
    for (QTimer* timer : {app_->workbench().drift_timer(), app_->workbench().on_task_timer(), app_->menu().animation_timer()})
        timer->setInterval(24 * 60 * 60 * 1000);
    app_->start();
    // Processing pending events after start lets the first screen finish showing before a test
    // queries or clicks it.
    settle();
}

void Screen_driver::settle() const
{
    QApplication::processEvents();
}

// Tries the five screens in order and returns the first whose design root is the widget or one of
// its ancestors; a widget on none of them throws, so a click or rectangle lookup on a stray widget
// fails at once.
ui::Design_stage& Screen_driver::stage_of(QWidget* w) const
{
    for (ui::Design_stage* s : {static_cast<ui::Design_stage*>(&app_->workbench()), static_cast<ui::Design_stage*>(&app_->certificate()),
                                static_cast<ui::Design_stage*>(&app_->splash()), static_cast<ui::Design_stage*>(&app_->menu()),
                                static_cast<ui::Design_stage*>(&app_->my_results())})
        if (s->design_root() == w || s->design_root()->isAncestorOf(w))
            return *s;
    throw std::logic_error("widget is on no screen");
}

QWidget* Screen_driver::find(ui::Design_stage& screen, const QString& name) const
{
    return screen.design_root()->findChild<QWidget*>(name);
}

QWidget* Screen_driver::find(Control c) const
{
    return app_->panel().widget(c);
}

// Chooses the text by widget kind, checked in this order; any other widget yields its window
// title.
std::string Screen_driver::text(Control c) const
{
    const QWidget* w = find(c);
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().toStdString();
    return w->windowTitle().toStdString();
}

// Walks from the widget up to its screen, summing each ancestor's design-unit top-left, so the
// result is in the screen's design coordinates while the size is the widget's own design size.
QRect Screen_driver::design_rect(QWidget* w) const
{
    ui::Design_stage& screen = stage_of(w);
    QPoint origin;
    for (QWidget* p = w; p != &screen; p = p->parentWidget()) {
        // A widget without a design rectangle was placed by a notebook at device scale: its window
        // position, divided by the scale and rounded, already includes every ancestor above it, so
        // the walk stops here. For example, at scale 2.25 a window x of 225 contributes 100.
        if (!p->property("velmora_design_rect").isValid()) {
            // A notebook page is laid out by its notebook, at the screen's scale.
            const QPoint at = p->mapTo(&screen, QPoint(0, 0));
            origin += QPoint(qRound(at.x() / screen.scale()), qRound(at.y() / screen.scale()));
            break;
        }
        origin += ui::Design_stage::design_rect(p).topLeft();
    }
    return QRect(origin, ui::Design_stage::design_rect(w).size());
}

QRect Screen_driver::window_rect(QWidget* w) const
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Delivers the click to the deepest child under the point, or to the screen when there is none, in
// that child's own coordinates, as a real mouse click would.
void Screen_driver::click_window_point(ui::Design_stage& screen, QPoint at)
{
    QWidget* target = screen.childAt(at);
    if (!target)
        target = &screen;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&screen, at));
    settle();
}

void Screen_driver::click_at(ui::Design_stage& screen, QPoint design_point)
{
    // The half-pixel offset aims at the middle of the design pixel rather than its corner once it
    // is scaled to the window.
    click_window_point(screen, screen.design_to_window(QPointF(design_point) + QPointF(0.5, 0.5)));
}

void Screen_driver::click(QWidget* w)
{
    // On a null widget the assertion returns from this function only, so the caller continues
    // without a click.
    ASSERT_NE(w, nullptr);
    click_at(stage_of(w), design_rect(w).center());
}

void Screen_driver::double_click(Control c)
{
    QWidget* w = find(c);
    ui::Design_stage& screen = stage_of(w);
    const QPoint on_window = screen.design_to_window(QPointF(design_rect(w).center()) + QPointF(0.5, 0.5));
    // What a mouse sends for a double-click: press, release, double-click,
    // release, to whatever control is at that point.
    QWidget* target = screen.childAt(on_window);
    if (!target)
        target = &screen;
    const QPoint at = target->mapFrom(&screen, on_window);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void Screen_driver::click_radio_item(Control group, int index)
{
    auto* g = find_as<ui::Radio_group>(group);
    ASSERT_NE(g, nullptr);
    click(g->item(index));
}

void Screen_driver::start(const char* button)
{
    click(find(app_->menu(), QString::fromLatin1(button)));
}

void Screen_driver::continue_from_splash()
{
    click(find(app_->splash(), QStringLiteral("Agree_Button")));
}

void Screen_driver::answer_next_dialog(QMessageBox::StandardButton button)
{
    // A zero-delay timer runs only once events are processed, that is, inside the dialog's own
    // event loop, so this must be called before the action that opens the dialog.
    QTimer::singleShot(0, [button] {
        // Only a question that offers the answer: a message in front has
        // nothing but its OK.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A dialog that lacks the requested button is left open.
        if (QAbstractButton* answer = box ? box->button(button) : nullptr)
            QTest::mouseClick(answer, Qt::LeftButton);
    });
}

} // namespace velmora::testing
