// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scaled_style.h"

#include "ui/design_stage.h"
#include "ui/widgets.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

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
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        const int inset = pixelMetric(PM_DefaultFrameWidth, option, widget) + Device_line_width(widget);
        Draw_focus_frame(
            *painter, QRectF(option->rect.adjusted(inset, inset, -inset, -inset)), Device_line_width(widget));
    }
}

void Scaled_style::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const double s = Design_scale(widget);
    if (control != CC_ComboBox || !box || s <= 1.0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox without_arrow = *box;
    without_arrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &without_arrow, painter, widget);
    const QRectF button = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
    const QPointF centre = button.center();
    const double half = 3.5 * s;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(box->palette.color(box->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
        QPalette::ButtonText));
    painter->drawPolygon(QPolygonF({ centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2),
        centre + QPointF(0, half / 2) }));
    painter->restore();
}

} // namespace velmora::ui
