// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_panel.h"

#include "ui/accessibility.h"
#include "ui/builders.h"
#include "ui/design_stage.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "exercise/board_controls.h"
#include "instruments/test_points.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmora::ui {

namespace {
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

void Set_accessible_text(QWidget* w, const QString& text)
{
    w->setAccessibleName(text);
}

// A control shown, hidden or moved may uncover or cover others; pictures
// that let clicks through cover nothing.
void Update_reachable(Design_stage* screen, const QWidget* changed)
{
    if (!changed->testAttribute(Qt::WA_TransparentForMouseEvents))
        screen->update_reachable();
}
} // namespace

namespace {
// The question's mark, drawn at the screens' scale as large as its words: a
// style's own icon stops at the sizes it was drawn in.
QPixmap Question_mark(double scale)
{
    const int side = static_cast<int>(std::lround(32 * scale));
    QPixmap mark(side, side);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 40, 110), std::max(1.0, scale)));
    p.setBrush(QColor(30, 90, 190));
    p.drawEllipse(QRectF(mark.rect()).adjusted(scale, scale, -scale, -scale));
    p.setPen(Qt::white);
    p.setFont(Scaled_font(Ui_font(22, true), scale));
    p.drawText(mark.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return mark;
}
} // namespace

Qt_panel::Qt_panel(std::function<Design_stage*(Page)> page_of, std::function<QTimer*()> drift_timer)
    : page_of_(std::move(page_of)), drift_timer_(std::move(drift_timer))
{
}

// All controls of a page at once, so that a page missing one fails the first
// time the logic reaches that page, whichever control it reaches first.
void Qt_panel::look_up_controls_of(Page p) const
{
    Design_stage* stage = page(p);
    for (int i = 0; i < Control_count; ++i) {
        const auto c = static_cast<Control>(i);
        if (c == Control::meter_drift_timer || Control_page(c) != p)
            continue;
        const QString name = QString::fromLatin1(Control_name(c).data(), static_cast<qsizetype>(Control_name(c).size()));
        QWidget* w = stage->design_root()->findChild<QWidget*>(name);
        if (!w)
            throw std::logic_error("page has no control named " + name.toStdString());
        widgets_[static_cast<std::size_t>(i)] = w;
    }
}

QWidget* Qt_panel::widget(Control c) const
{
    const auto i = static_cast<std::size_t>(c);
    if (!widgets_[i])
        look_up_controls_of(Control_page(c));
    return widgets_[i];
}

void Qt_panel::show(Control c)
{
    if (c == Control::meter_drift_timer)
        return drift_timer_()->start();
    widget(c)->show();
    Update_reachable(page(Control_page(c)), widget(c));
}

void Qt_panel::hide(Control c)
{
    if (c == Control::meter_drift_timer)
        return drift_timer_()->stop();
    widget(c)->hide();
    Update_reachable(page(Control_page(c)), widget(c));
}

void Qt_panel::enable(Control c)
{
    if (c == Control::meter_drift_timer)
        return drift_timer_()->start();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget(c)))
        return tabs->tabBar()->setEnabled(true);
    widget(c)->setEnabled(true);
}

void Qt_panel::disable(Control c)
{
    if (c == Control::meter_drift_timer)
        return drift_timer_()->stop();
    // A locked notebook keeps its page readable; only its tabs stop turning.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget(c)))
        return tabs->tabBar()->setEnabled(false);
    widget(c)->setEnabled(false);
}

void Qt_panel::move(Control c, int left, int top)
{
    Design_stage::move_in_design(widget(c), QPoint(left, top));
    Update_reachable(page(Control_page(c)), widget(c));
}

void Qt_panel::set_text(Control c, const std::string& text)
{
    QWidget* w = widget(c);
    const QString t = Q(text);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(t);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A typing limit holds for the student, not for what the program writes.
        const int limit = edit->property("typing_limit").toInt();
        edit->setMaxLength(limit > 0 && t.size() <= limit ? limit : 32767);
        edit->setText(t);
    }
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(t);
    else
        w->setWindowTitle(t);
    // A meter's display is read in words the logic gives it (set_spoken_text).
    if (c != Control::Voltmeter_Display && c != Control::ohmmeter_display && !qobject_cast<QLineEdit*>(w))
        Set_accessible_text(w, t);
}

void Qt_panel::set_hint(Control c, const std::string& hint)
{
    // The hint is for the mouse; a screen reader reads it as the description.
    widget(c)->setToolTip(Q(hint));
    widget(c)->setAccessibleDescription(Q(hint));
}

void Qt_panel::set_spoken_text(Control c, const std::string& text)
{
    Set_accessible_text(widget(c), Q(text));
}

void Qt_panel::set_font_colour(Control c, Colour colour)
{
    QWidget* w = widget(c);
    QPalette pal = w->palette();
    // Text in red is read on silver: a dark red keeps the colour's meaning
    // and 4.5:1 contrast, where the pure red has 2.2:1.
    const QColor q = colour == Colour::Red ? QColor(160, 0, 0) : To_qcolor(colour);
    pal.setColor(QPalette::WindowText, q);
    pal.setColor(QPalette::Text, q);
    pal.setColor(QPalette::ButtonText, q);
    w->setPalette(pal);
}

void Qt_panel::select_item(Control group, int index)
{
    if (auto* g = qobject_cast<Radio_group*>(widget(group)))
        g->set_selected(index);
}

void Qt_panel::turn_notebook_to(const std::string& page_caption)
{
    auto* tabs = qobject_cast<QTabWidget*>(widget(Control::notebook));
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == Q(page_caption))
            tabs->setCurrentIndex(i);
}

void Qt_panel::copy_picture(Control from, Control to)
{
    auto* source = qobject_cast<Picture*>(widget(from));
    auto* target = qobject_cast<Picture*>(widget(to));
    if (source && target)
        target->copy_from(*source);
}

void Qt_panel::set_focus(Control c)
{
    widget(c)->setFocus(Qt::OtherFocusReason);
}

void Qt_panel::set_framed(Control c, bool framed)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget(c)))
        edit->setFrame(framed);
}

std::string Qt_panel::typed_text(Control edit) const
{
    if (auto* line = qobject_cast<const QLineEdit*>(widget(edit)))
        return line->text().toStdString();
    return {};
}

int Qt_panel::selected_item(Control group) const
{
    if (auto* g = qobject_cast<const Radio_group*>(widget(group)))
        return g->selected();
    return -1;
}

void Qt_panel::announce(const std::string& sentence)
{
    Announce(QString::fromStdString(sentence));
}

void Qt_panel::show_page(Page p)
{
    if (on_show_page)
        on_show_page(p);
}

Answer Qt_panel::confirm(const std::string& title, const std::string& message)
{
    QMessageBox box(QMessageBox::Question, Q(title), Q(message), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    page(Page::Workbench)->window());
    box.setObjectName(QStringLiteral("Confirm_quit_dialog"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.setFont(Scaled_font(Ui_font(11), page(Page::Workbench)->scale()));
    box.setIconPixmap(Question_mark(page(Page::Workbench)->scale()));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void Qt_panel::close_program()
{
    if (on_close_program)
        on_close_program();
}

} // namespace velmora::ui
