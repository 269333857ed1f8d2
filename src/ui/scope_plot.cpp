#include "ui/scope_plot.h"

#include "ui/widgets.h"

#include <QPainter>

namespace velmora::ui {

Scope_plot::Scope_plot(QWidget* parent, const QString& object_name)
    : QWidget(parent), trace_(To_qcolor(Colour::Blue)), plot_(To_qcolor(Colour::Aqua)), grid_(To_qcolor(Colour::Black))
{
    setObjectName(object_name);
    setAccessibleName(QStringLiteral("Oscilloscope screen"));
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
    update();
}

void Scope_plot::move_to(double X, double Y)
{
    pen_x_ = X;
    pen_y_ = Y;
}

void Scope_plot::line_to(double X, double Y)
{
    if (const auto s = Clip_scope_line(pen_x_, pen_y_, X, Y))
        segments_.push_back(*s);
    pen_x_ = X;
    pen_y_ = Y;
    update();
}

void Scope_plot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 0, 0));
    p.fillRect(QRect(0, 0, Scope_plot_width + 1, Scope_plot_height + 1), plot_);

    // Pixel (x, y) of the plot grid is the unit square at (x, y); lines run
    // through the centres, as on the 1:1 screen.
    const auto centre = [](int x, int y) { return QPointF(x + 0.5, y + 0.5); };
    p.setRenderHint(QPainter::Antialiasing, false);

    // Minor divisions as graticule ticks along every major line. Each kind of
    // line goes to the painter in one batch: a trace has up to a thousand.
    QVector<QLineF> ticks;
    for (int x = 0; x <= Scope_plot_width; x += 4)
        for (int y = 0; y <= Scope_plot_height; y += 10)
            ticks.append(QLineF(x + 0.5, y - 0.5, x + 0.5, y + 1.5));
    for (int y = 0; y <= Scope_plot_height; y += 2)
        for (int x = 0; x <= Scope_plot_width; x += 20)
            ticks.append(QLineF(x - 0.5, y + 0.5, x + 1.5, y + 0.5));
    p.setPen(QPen(To_qcolor(Colour::Silver), 0.6));
    p.drawLines(ticks);

    QVector<QLineF> grid;
    for (int x = 0; x <= Scope_plot_width; x += 20)
        grid.append(QLineF(centre(x, 0), centre(x, Scope_plot_height)));
    for (int y = 0; y <= Scope_plot_height; y += 10)
        grid.append(QLineF(centre(0, y), centre(Scope_plot_width, y)));
    p.setPen(QPen(grid_, 0.6));
    p.drawLines(grid);

    QVector<QLineF> trace;
    trace.reserve(static_cast<qsizetype>(segments_.size()));
    for (const Scope_segment& s : segments_) {
        if (s.from == s.to) // a lone end pixel still shows
            trace.append(QLineF(centre(s.from.x, s.from.y) - QPointF(0.25, 0), centre(s.to.x, s.to.y) + QPointF(0.25, 0)));
        else
            trace.append(QLineF(centre(s.from.x, s.from.y), centre(s.to.x, s.to.y)));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(trace_, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawLines(trace);
}

} // namespace velmora::ui
