// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scope_plot.h"

#include "ui/design_stage.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QPainter>

namespace velmora::ui {

Scope_plot::Scope_plot(QWidget* parent, const QString& object_name)
    : QWidget(parent)
    , trace_(To_qcolor(Colour::Blue))
    , plot_(To_qcolor(Colour::Aqua))
    , grid_(To_qcolor(Colour::Black))
{
    setObjectName(object_name);
    setAccessibleName(QCoreApplication::translate("Velmora", "Oscilloscope screen"));
}

void Scope_plot::set_trace_colour(Colour c)
{
    trace_ = To_qcolor(c);
}

void Scope_plot::set_plot_colour(Colour c)
{
    plot_ = To_qcolor(c);
}

void Scope_plot::set_major_grid_colour(Colour c)
{
    grid_ = To_qcolor(c);
}

void Scope_plot::clear()
{
    segments_.clear();
    fine_.clear();
    request_paint();
}

// A trace is hundreds of segments drawn in one go: asking the toolkit for a
// repaint once costs as much as adding a segment many times over.
void Scope_plot::request_paint()
{
    if (paint_requested_)
        return;
    paint_requested_ = true;
    update();
}

void Scope_plot::move_to(double X, double Y)
{
    pen_x_ = X;
    pen_y_ = Y;
}

void Scope_plot::line_to(double X, double Y)
{
    if (const auto s = Clip_scope_line(pen_x_, pen_y_, X, Y)) {
        segments_.push_back(*s);
        // Where the pixels' centres would be, before rounding to pixels.
        const auto unrounded = [](double x, double y) {
            const Scope_pixel origin = Scope_units_to_pixel(0, 0);
            const Scope_pixel unit = Scope_units_to_pixel(1, 1);
            return QPointF(origin.x + x * (unit.x - origin.x) + 0.5, origin.y + y * (unit.y - origin.y) + 0.5);
        };
        fine_.append(QLineF(unrounded(pen_x_, pen_y_), unrounded(X, Y)));
    }
    pen_x_ = X;
    pen_y_ = Y;
    request_paint();
}

void Scope_plot::paintEvent(QPaintEvent*)
{
    paint_requested_ = false;
    QPainter p(this);
    const double s = Design_scale(this);
    // Pixel (x, y) of the plot grid covers the device pixels from its
    // scaled left and top edge to the next one's: the graticule is filled in
    // whole device pixels, in its own colours, at any scale.
    const auto edge = [s](int design) { return qRound(design * s); };
    const auto pixels = [&](int left, int top, int width, int height) {
        return QRect(QPoint(edge(left), edge(top)), QPoint(edge(left + width) - 1, edge(top + height) - 1));
    };
    p.fillRect(rect(), QColor(255, 0, 0));
    p.fillRect(pixels(0, 0, Scope_plot_width + 1, Scope_plot_height + 1), plot_);

    // Minor divisions as graticule ticks along every major line, then the
    // major lines over them.
    const QColor tick = To_qcolor(Colour::Silver);
    for (int x = 0; x <= Scope_plot_width; x += 4)
        for (int y = 0; y <= Scope_plot_height; y += 10)
            p.fillRect(pixels(x, y - 1, 1, 3), tick);
    for (int y = 0; y <= Scope_plot_height; y += 2)
        for (int x = 0; x <= Scope_plot_width; x += 20)
            p.fillRect(pixels(x - 1, y, 3, 1), tick);
    for (int x = 0; x <= Scope_plot_width; x += 20)
        p.fillRect(pixels(x, 0, 1, Scope_plot_height + 1), grid_);
    for (int y = 0; y <= Scope_plot_height; y += 10)
        p.fillRect(pixels(0, y, Scope_plot_width + 1, 1), grid_);

    // The trace, through the centres of its pixels, drawn antialiased at the
    // device's resolution. Each kind of line goes to the painter in one
    // batch: a trace has up to a thousand segments.
    const auto centre = [](int x, int y) { return QPointF(x + 0.5, y + 0.5); };
    QVector<QLineF> trace;
    trace.reserve(static_cast<qsizetype>(segments_.size()));
    for (const Scope_segment& seg : segments_) {
        if (seg.from == seg.to) // a lone end pixel still shows
            trace.append(QLineF(
                centre(seg.from.x, seg.from.y) - QPointF(0.25, 0), centre(seg.to.x, seg.to.y) + QPointF(0.25, 0)));
        else
            trace.append(QLineF(centre(seg.from.x, seg.from.y), centre(seg.to.x, seg.to.y)));
    }
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(trace_, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    if (s == 1.0) {
        // The design's own pixels: which pixels are lit is the trace's rounding.
        p.drawLines(trace);
    } else {
        p.setClipRect(QRectF(0, 0, Scope_plot_width + 1, Scope_plot_height + 1));
        p.drawLines(fine_);
    }
}

} // namespace velmora::ui
