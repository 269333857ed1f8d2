// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class QFont;
class QWidget;

namespace velmora::ui {

// The charts of My results and of the class view are drawn with Qt Charts,
// which, with the OpenGL libraries it brings, takes more than a millisecond
// to load: longer than a tenth of the whole start. So the charts live in a
// module of their own (libvelmora_charts.so), loaded the first time a chart
// is made, and the screens hand it what to draw in plain terms.

// An axis of values.
struct Value_axis {
    QString title;
    double from = 0;
    double to = 1;
    // A tick and its label at `tick_anchor` and every `tick_interval` from it.
    double tick_anchor = 0;
    double tick_interval = 1;
    QColor labels_colour; // the chart's own when invalid
};

// A line through points, with a mark at each.
struct Chart_line {
    QString name; // in the legend
    QString object_name; // the series' object name
    QColor colour;
    QVector<QPointF> points;
};

// Two lines over one axis along the bottom, each against an axis of its own:
// the left line against the left axis, the right line against the right.
struct Line_chart {
    Value_axis bottom;
    Chart_line left_line;
    Value_axis left;
    Chart_line right_line;
    Value_axis right;
};

// A box plot: for each category its lowest value, lower quartile, median,
// upper quartile and highest value.
struct Box_chart {
    QString title;
    QString series_name;
    QString categories_title;
    QStringList categories; // under the boxes
    QStringList box_names; // each box's own name
    QVector<std::array<double, 5>> boxes;
    Value_axis values; // on the left
};

class Chart_kit {
public:
    virtual ~Chart_kit() = default;
    // A chart view (a QChartView) on a page of the program's own drawing: no
    // background of its own, a white plot area, the legend below.
    virtual QWidget* make_line_chart(QWidget* parent) = 0;
    virtual void draw(QWidget* view, const Line_chart& chart) = 0;
    // A chart view in a plain window: its own background, no legend.
    virtual QWidget* make_box_chart(QWidget* parent) = 0;
    virtual void draw(QWidget* view, const Box_chart& chart) = 0;
    // The lettering and lines at the screen's scale: the title in
    // `title_font`, the legend and the axes in `font`; lines `line_width`
    // wide with marks `mark_size` across.
    virtual void set_look(
        QWidget* view, const QFont& title_font, const QFont& font, double line_width, double mark_size)
        = 0;
    virtual QString title(const QWidget* view) const = 0;
};

// The charts' module, loaded the first time it is asked for: from beside the
// program while it is being built, otherwise from where it is installed.
// Null when it cannot be loaded, with the reason in `why`.
Chart_kit* Charts(QString* why = nullptr);

// The module by the file name or path `module`: for tests.
Chart_kit* Load_chart_kit(const QByteArray& module, QString* why);

// The name of the function the module hands its kit out by.
inline constexpr const char* Chart_kit_entry = "velmora_chart_kit";

} // namespace velmora::ui
