// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scaled_style.h"

#include "ui/design_stage.h"
#include "ui/widgets.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {
// A filled arrow seven design units across, pointing along `direction` (a
// unit step along one axis), at `scale`.
void Draw_arrow(QPainter& painter, QPointF centre, QPointF direction, double scale, QColor colour)
{
    const double half = 3.5 * scale;
    const QPointF across(-direction.y(), direction.x());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({ centre - direction * (half / 2) + across * half,
        centre - direction * (half / 2) - across * half, centre + direction * (half / 2) }));
    painter.restore();
}

// The button text's colour, unless the control is coloured for its words
// (light letters on a dark page) and that would not show on the button's face.
QColor Arrow_colour(const QStyleOption& option)
{
    const auto group = option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
    const QColor face = option.palette.color(group, QPalette::Button);
    const QColor ink = option.palette.color(group, QPalette::ButtonText);
    if (std::abs(ink.lightness() - face.lightness()) >= 100)
        return ink;
    return face.lightness() > 127 ? QColor(60, 60, 60) : QColor(230, 230, 230);
}
} // namespace

int Scaled_style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const double s = Design_scale(widget);
    if (s == 1.0 || base <= 0)
        return base;
    return std::max(1, static_cast<int>(std::lround(base * s)));
}

QRect Scaled_style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // The program's radio items take a click anywhere on their row.
    if (element == SE_RadioButtonClickRect && widget && qobject_cast<const Radio_group*>(widget->parentWidget()))
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

void Scaled_style::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        Draw_focus_frame(*painter, QRectF(option->rect), Device_line_width(widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Scaled_style::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    const int line = Device_line_width(widget);
    int inset = -1;
    if (element == CE_PushButton)
        inset = pixelMetric(PM_DefaultFrameWidth, option, widget) + line;
    // A notebook's tab shows the focus only as a tint, and a text box only as
    // a thin line of the highlight colour: both too faint to find again. The
    // frame goes inside the tab's outline and on the text box's own border.
    else if (element == CE_TabBarTab)
        inset = 2 * line;
    else if (element == CE_ShapedFrame && (qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)))
        inset = 0;
    if (inset >= 0)
        Draw_focus_frame(*painter, QRectF(option->rect.adjusted(inset, inset, -inset, -inset)), line);
}

void Scaled_style::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const double s = Design_scale(widget);
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); control == CC_ScrollBar && bar) {
        // Qt draws the buttons' arrows at one size, and in the button text's
        // colour even where the buttons are light and their text is too;
        // they go over them at the screen's scale, in a colour that shows.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const bool vertical = bar->orientation == Qt::Vertical;
        for (const SubControl button : { SC_ScrollBarSubLine, SC_ScrollBarAddLine })
            if (bar->subControls & button) {
                const QRectF place = subControlRect(control, bar, button, widget);
                if (place.isEmpty())
                    continue;
                const double towards_end = button == SC_ScrollBarAddLine ? 1 : -1;
                Draw_arrow(*painter, place.center(), vertical ? QPointF(0, towards_end) : QPointF(towards_end, 0), s,
                    Arrow_colour(*bar));
            }
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !box || s <= 1.0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox without_arrow = *box;
    without_arrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &without_arrow, painter, widget);
    const QRectF button = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
    Draw_arrow(*painter, button.center(), QPointF(0, 1), s, Arrow_colour(*box));
}

} // namespace velmora::ui
