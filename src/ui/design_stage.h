#pragma once
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

namespace velmora::ui {

// A screen drawn in its fixed design space (640 x 480 for the full screens)
// and shown uniformly scaled to its window: the largest scale at which the
// design fits, anchored at the top left. Everything, text included, is drawn
// through the scaled painter, so it stays sharp, and the view maps every click
// back to design units, so a click lands on what is drawn under it.
class Design_stage : public QWidget {
    Q_OBJECT
public:
    Design_stage(QSize design_size, QColor background, QWidget* parent = nullptr);

    // The design-space widget that holds the screen's controls.
    QWidget* design_root() const { return root_; }
    double scale() const { return scale_; }
    // Fixes the scale instead of following the window (a dialog sized from
    // another screen's scale).
    void set_fixed_scale(double s);
    QPoint design_to_window(QPointF design_point) const;
    QRect design_to_window(const QRect& design_rect) const;
    QGraphicsView* view() const { return view_; }
    QSize design_size() const { return design_size_; }

signals:
    void scale_changed(double scale);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Puts the finished design on the stage; each screen calls it once its
    // controls are built.
    void embed_design();

private:
    void apply_scale();
    QSize design_size_;
    QGraphicsScene* scene_;
    QGraphicsView* view_;
    QWidget* root_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
    double fixed_scale_ = 0.0;
};

} // namespace velmora::ui
