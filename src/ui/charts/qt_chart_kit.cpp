// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' module: draws the program's charts with Qt Charts. Loaded by
// the program when it first shows a chart (see ui/chart_kit.h).
#include "ui/chart_kit.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLineSeries>
#include <QValueAxis>

namespace velmora::ui {

namespace {

// The view must be one made by make_line_chart or make_box_chart: the cast is not checked, and
// every method of the kit reaches its chart through here.
QChart& Chart_of(const QWidget* view)
{
    return *static_cast<const QChartView*>(view)->chart();
}

// Drops the series and axes drawn before; a chart gives a removed axis back
// to the caller.
void Clear(QChart& chart)
{
    // removeAllSeries deletes the series as it removes them, so only the axes need deleting by
    // hand below.
    chart.removeAllSeries();
    // axes() returns a list of its own, so the loop can take axes out of the chart as it goes.
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

QValueAxis* Axis_of(const Value_axis& a)
{
    // Ticks fall on the anchor and then every interval within the range. With anchor 0, interval
    // 20 and range 0 to 130, labels sit at 0, 20, …, 120, written as whole numbers because of
    // "%d".
    auto* axis = new QValueAxis();
    axis->setTitleText(a.title);
    axis->setRange(a.from, a.to);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(a.tick_anchor);
    axis->setTickInterval(a.tick_interval);
    axis->setLabelFormat(QStringLiteral("%d"));
    // An invalid colour leaves the labels in the chart's own colour.
    if (a.labels_colour.isValid())
        axis->setLabelsColor(a.labels_colour);
    return axis;
}

QLineSeries* Series_of(const Chart_line& line)
{
    auto* series = new QLineSeries();
    series->setName(line.name);
    series->setObjectName(line.object_name);
    series->append(QList<QPointF>(line.points.cbegin(), line.points.cend()));
    series->setColor(line.colour);
    // Each point gets a mark; its size is set later by set_look.
    series->setPointsVisible(true);
    return series;
}

QChartView* New_view(QChart* chart, QWidget* parent)
{
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

class Qt_chart_kit final : public Chart_kit {
public:
    QWidget* make_line_chart(QWidget* parent) override
    {
        auto* chart = new QChart();
        chart->setObjectName(QStringLiteral("score_chart"));
        // The chart's background is hidden so that the page shows around the plot, while the plot
        // area itself stays white.
        chart->setBackgroundVisible(false);
        chart->setPlotAreaBackgroundBrush(Qt::white);
        chart->setPlotAreaBackgroundVisible(true);
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(2, 2, 2, 2));
        QChartView* view = New_view(chart, parent);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    }

    void draw(QWidget* view, const Line_chart& c) override
    {
        QChart& chart = Chart_of(view);
        Clear(chart);
        QLineSeries* left_line = Series_of(c.left_line);
        QLineSeries* right_line = Series_of(c.right_line);
        // Series and axes must both be in the chart before attachAxis can join them, hence this
        // order. Both lines share the bottom axis, and each has its own vertical axis.
        chart.addSeries(left_line);
        chart.addSeries(right_line);
        QValueAxis* bottom = Axis_of(c.bottom);
        QValueAxis* left = Axis_of(c.left);
        QValueAxis* right = Axis_of(c.right);
        chart.addAxis(bottom, Qt::AlignBottom);
        chart.addAxis(left, Qt::AlignLeft);
        chart.addAxis(right, Qt::AlignRight);
        left_line->attachAxis(bottom);
        left_line->attachAxis(left);
        right_line->attachAxis(bottom);
        right_line->attachAxis(right);
    }

    QWidget* make_box_chart(QWidget* parent) override
    {
        auto* chart = new QChart();
        // The box chart has no legend and square corners.
        chart->legend()->hide();
        chart->setBackgroundRoundness(0);
        return New_view(chart, parent);
    }

    void draw(QWidget* view, const Box_chart& c) override
    {
        QChart& chart = Chart_of(view);
        Clear(chart);
        auto* series = new QBoxPlotSeries();
        series->setName(c.series_name);
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            const auto& five = c.boxes[i];
            // box_names.value(i) gives an empty label when there are fewer names than boxes. Boxes
            // and categories line up by their index.
            series->append(new QBoxSet(five[0], five[1], five[2], five[3], five[4], c.box_names.value(i)));
        }
        chart.addSeries(series);
        auto* categories = new QBarCategoryAxis();
        categories->append(c.categories);
        categories->setTitleText(c.categories_title);
        QValueAxis* values = Axis_of(c.values);
        chart.addAxis(categories, Qt::AlignBottom);
        chart.addAxis(values, Qt::AlignLeft);
        series->attachAxis(categories);
        series->attachAxis(values);
        chart.setTitle(c.title);
    }

    void set_look(QWidget* view, const QFont& title_font, const QFont& font, double line_width,
        double mark_size) override
    {
        QChart& chart = Chart_of(view);
        chart.setTitleFont(title_font);
        chart.legend()->setFont(font);
        // This reaches only the axes and series in the chart now, so it has to follow draw to
        // style a newly drawn chart. Box series are not line series and keep their pen.
        for (QAbstractAxis* axis : chart.axes()) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
        for (QAbstractSeries* series : chart.series())
            if (auto* line = qobject_cast<QLineSeries*>(series)) {
                QPen pen = line->pen();
                pen.setWidthF(line_width);
                line->setPen(pen);
                line->setMarkerSize(mark_size);
            }
    }

    QString title(const QWidget* view) const override { return Chart_of(view).title(); }
};

} // namespace

} // namespace velmora::ui

extern "C" __attribute__((visibility("default"))) velmora::ui::Chart_kit* velmora_chart_kit()
{
    // extern "C" leaves the name unmangled, so the program can find it by Chart_kit_entry. One
    // static kit serves every caller while the module is loaded.
    static velmora::ui::Qt_chart_kit kit;
    return &kit;
}
