#include "ui/design_stage.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

Design_stage::Design_stage(QSize design_size, QColor background, QWidget* parent)
    : QWidget(parent), design_size_(design_size), scene_(new QGraphicsScene(this)), view_(new QGraphicsView(scene_, this)),
      root_(new QWidget)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);

    root_->setObjectName(QStringLiteral("design_root"));
    root_->setPalette(pal);
    root_->setAutoFillBackground(true);
    root_->resize(design_size);

    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setTransformationAnchor(QGraphicsView::NoAnchor);
    view_->setResizeAnchor(QGraphicsView::NoAnchor);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    view_->setBackgroundBrush(background);
    // Repaint only what changed: a click redraws the probe and a display,
    // not the whole board.
    view_->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view_->setFocusPolicy(Qt::StrongFocus);
    resize(design_size);
}

void Design_stage::embed_design()
{
    // Embedding shows the root, and with it every control the screen did not
    // hide on purpose.
    proxy_ = scene_->addWidget(root_);
    proxy_->setPos(0, 0);
    apply_scale();
}

void Design_stage::set_fixed_scale(double s)
{
    fixed_scale_ = s;
    resize(static_cast<int>(std::lround(design_size_.width() * s)), static_cast<int>(std::lround(design_size_.height() * s)));
    apply_scale();
}

void Design_stage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    apply_scale();
}

void Design_stage::apply_scale()
{
    view_->setGeometry(rect());
    const double s = fixed_scale_ > 0 ? fixed_scale_
                                      : std::max(0.05, std::min(width() / double(design_size_.width()),
                                                                height() / double(design_size_.height())));
    // The design space reaches as far as the window shows, so decorations
    // placed beyond the design's right edge appear on wide screens.
    const QSize visible(static_cast<int>(std::ceil(width() / s)), static_cast<int>(std::ceil(height() / s)));
    root_->resize(visible.expandedTo(design_size_));
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(root_->size())));
    view_->setTransform(QTransform::fromScale(s, s));
    view_->horizontalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(0);
    const bool changed = s != scale_;
    scale_ = s;
    if (changed)
        emit scale_changed(s);
}

QPoint Design_stage::design_to_window(QPointF design_point) const
{
    return view_->mapFromScene(design_point);
}

QRect Design_stage::design_to_window(const QRect& r) const
{
    const QPoint tl = view_->mapFromScene(QPointF(r.topLeft()));
    const QPoint br = view_->mapFromScene(QPointF(r.left() + r.width(), r.top() + r.height()));
    return QRect(tl, br - QPoint(1, 1));
}

} // namespace velmora::ui
