// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"
#include "instruments/scope_geometry.h"

#include <QLineF>
#include <QVector>
#include <QWidget>

#include <vector>

namespace velmora::ui {

// The oscilloscope's screen. It keeps the clipped segments of the last trace
// in its own pixel grid and paints them on every repaint, so the picture
// survives being covered and is redrawn sharp at any scale.
class Scope_plot final : public QWidget, public Scope_screen {
    Q_OBJECT
public:
    Scope_plot(QWidget* parent, const QString& object_name);

    void set_trace_colour(Colour c) override;
    void set_plot_colour(Colour c) override;
    void set_major_grid_colour(Colour c) override;
    void clear() override;
    void move_to(double X, double Y) override;
    void line_to(double X, double Y) override;

    const std::vector<Scope_segment>& segments() const { return segments_; }
    QColor plot_colour() const { return plot_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void request_paint();
    bool paint_requested_ = false;
    QColor trace_;
    QColor plot_;
    QColor grid_;
    double pen_x_ = 0;
    double pen_y_ = 0;
    std::vector<Scope_segment> segments_;
    // The same trace unrounded, in design units, for scales above one: drawn
    // at the device's resolution it is smooth rather than in design-pixel
    // steps.
    QVector<QLineF> fine_;
};

} // namespace velmora::ui
