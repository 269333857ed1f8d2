// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_stage.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/accessibility.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {
// Where the builders' design geometry, fonts and frame widths are kept while
// the widgets themselves carry the scaled ones.
const char* const Design_rect_property = "velmora_design_rect";
const char* const Design_font_property = "velmora_design_font";
const char* const Only_whole_property = "velmora_only_whole";
const char* const Design_line_width_property = "velmora_design_line_width";
const char* const Focus_policy_property = "velmora_focus_policy";

// Controls the screens built themselves; Qt's own parts of a control (a
// notebook's pages and tab bar, a memo's scroll bars) are laid out by it.
bool Is_own_control(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

int Edge(double design, double scale)
{
    return static_cast<int>(std::lround(design * scale));
}

// The design position of a control's top left within the nearest widget
// that is not placed by design (the window, or a notebook page).
QPointF Design_origin(const QWidget* w)
{
    QPointF origin;
    for (; w; w = w->parentWidget()) {
        const QVariant r = w->property(Design_rect_property);
        if (!r.isValid())
            break;
        origin += r.toRect().topLeft();
    }
    return origin;
}

// Puts a control at its design rectangle times the scale. Both edges are
// rounded from the design position on the same grid as the parent's, so
// neighbours that touch in the design touch on screen, without seams.
void Place(QWidget* w, QPointF parent_origin, double s)
{
    const QRect r = w->property(Design_rect_property).toRect();
    const int left = Edge(parent_origin.x() + r.left(), s);
    const int top = Edge(parent_origin.y() + r.top(), s);
    const int right = Edge(parent_origin.x() + r.left() + r.width(), s);
    const int bottom = Edge(parent_origin.y() + r.top() + r.height(), s);
    const QPoint parent_at(Edge(parent_origin.x(), s), Edge(parent_origin.y(), s));
    w->setGeometry(QRect(QPoint(left, top) - parent_at, QSize(right - left, bottom - top)));
}

// Notes the geometry, font and frame width a builder gave a control, which
// are in design units, before the control takes the scaled ones.
void Record_design(QWidget* w)
{
    if (w->testAttribute(Qt::WA_SetFont))
        w->setProperty(Design_font_property, w->font());
    if (!Is_own_control(w))
        return;
    if (!w->property(Design_rect_property).isValid())
        w->setProperty(Design_rect_property, w->geometry());
    if (auto* frame = qobject_cast<QFrame*>(w))
        w->setProperty(Design_line_width_property, frame->lineWidth());
    if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<Radio_group*>(w->parentWidget()))
        w->setProperty(Focus_policy_property, static_cast<int>(w->focusPolicy()));
}

// Gives a control the font and frame width of its design at scale `s`.
void Scale_control(QWidget* w, double s)
{
    const QVariant f = w->property(Design_font_property);
    if (f.isValid())
        w->setFont(Scaled_font(f.value<QFont>(), s));
    const QVariant line = w->property(Design_line_width_property);
    if (line.isValid() && line.toInt() > 0)
        static_cast<QFrame*>(w)->setLineWidth(std::max(1, Edge(line.toInt(), s)));
    // A line edit keeps a fixed two-pixel gap between its frame and its
    // text; the rest of that gap grows with the design.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const int extra = std::max(0, static_cast<int>(std::lround(2 * (s - 1))));
        edit->setTextMargins(extra, 0, extra, 0);
    }
}
} // namespace

Design_stage::Design_stage(QSize design_size, QColor background, QWidget* parent)
    : QWidget(parent)
    , design_size_(design_size)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(design_size);
}

void Design_stage::embed_design()
{
    setProperty(Design_font_property, font());
    for (QWidget* w : findChildren<QWidget*>())
        Record_design(w);
    scale_ = 0; // the first placement applies everything
    apply_scale();
}

void Design_stage::embed_part(QWidget* part)
{
    Record_design(part);
    for (QWidget* w : part->findChildren<QWidget*>())
        Record_design(w);
    Scale_control(part, scale_);
    for (QWidget* w : part->findChildren<QWidget*>())
        Scale_control(w, scale_);
    const QPointF origin = Design_origin(part->parentWidget());
    Place(part, origin, scale_);
    place_children(part, origin + design_rect(part).topLeft());
}

void Design_stage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    update_reachable();
    if (first_focus_ && !e->spontaneous())
        first_focus_->setFocus(Qt::ActiveWindowFocusReason);
}

void Design_stage::update_reachable()
{
    // A hidden screen is brought up to date when it is shown; the set-up of a
    // screen before its first showing changes its controls many times over.
    if (!isVisible())
        return;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* group = qobject_cast<Radio_group*>(w)) {
            group->set_reachable(Is_reachable(group));
            continue;
        }
        const QVariant policy = w->property(Focus_policy_property);
        if (policy.isValid())
            w->setFocusPolicy(Is_reachable(w) ? static_cast<Qt::FocusPolicy>(policy.toInt()) : Qt::NoFocus);
    }
    QWidget* focused = focusWidget();
    if (focused && focused != this && focused->focusPolicy() == Qt::NoFocus) {
        // Find the next control the keyboard can reach.
        for (QWidget* next = focused->nextInFocusChain(); next != focused; next = next->nextInFocusChain())
            if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible()
                && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
    }
}

void Design_stage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    apply_scale();
    show_what_fits_whole();
}

void Design_stage::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // The screens and their scenery fill a window from 4:3 to 16:9. Wider,
    // a pegboard wall stands beyond the scenery; taller, the bench's front
    // edge runs under the screen: no shape of window shows bare ground.
    const double s = scale_ > 0 ? scale_ : 1.0;
    const double scenery_right = design_size_.width() * 4.0 / 3.0 * s;
    const double design_bottom = design_size_.height() * s;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (bench_edge_ && height() > design_bottom + 2 * s) {
        const QRectF edge(0, design_bottom, width(), height() - design_bottom);
        QLinearGradient wood(edge.topLeft(), edge.bottomLeft());
        wood.setColorAt(0, QColor(150, 154, 160));
        wood.setColorAt(std::min(1.0, 6 * s / edge.height()), QColor(120, 124, 130));
        wood.setColorAt(1, QColor(96, 100, 106));
        p.fillRect(edge, wood);
        p.setPen(QPen(QColor(226, 228, 232), std::max(1.0, s)));
        p.drawLine(QPointF(0, design_bottom + 0.5 * s), QPointF(width(), design_bottom + 0.5 * s));
    }
    if (width() > scenery_right + 2 * s) {
        const QRectF wall(scenery_right, 0, width() - scenery_right, std::min<double>(height(), design_bottom));
        p.fillRect(wall, QColor(164, 168, 172));
        p.fillRect(QRectF(wall.left(), 0, 3 * s, wall.height()), QColor(120, 124, 130));
        p.fillRect(QRectF(wall.left() + 3 * s, 0, 1 * s, wall.height()), QColor(214, 216, 220));
        p.setPen(Qt::NoPen);
        const double pitch = 16 * s, hole = 1.6 * s;
        for (double y = pitch / 2; y < wall.height(); y += pitch)
            for (double x = wall.left() + 4 * s + pitch / 2; x < wall.right(); x += pitch) {
                p.setBrush(QColor(232, 234, 236));
                p.drawEllipse(QPointF(x + 0.4 * s, y + 0.4 * s), hole, hole);
                p.setBrush(QColor(78, 82, 88));
                p.drawEllipse(QPointF(x, y), hole, hole);
            }
    }
}

void Design_stage::show_only_whole(QWidget* w)
{
    w->setProperty(Only_whole_property, true);
}

void Design_stage::show_what_fits_whole()
{
    // A few design units over the edge are rounding, or a frame's edge.
    const int slack = static_cast<int>(std::ceil(4 * scale_));
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(Only_whole_property).toBool()) {
            const QRect on_screen(w->mapTo(this, QPoint(0, 0)), w->size());
            const bool whole = on_screen.right() <= rect().right() + slack && on_screen.bottom() <= rect().bottom() + slack;
            // Only a change: showing what is shown already marks it shown by
            // hand, and a page's start (its first paint, the bitmaps kept
            // for the next start) then goes another way.
            if (w->isHidden() == whole)
                w->setVisible(whole);
        }
}

void Design_stage::apply_scale()
{
    const double s
        = std::max(0.05, std::min(width() / double(design_size_.width()), height() / double(design_size_.height())));
    if (s == scale_)
        return;
    scale_ = s;
    Scale_control(this, s);
    for (QWidget* w : findChildren<QWidget*>())
        Scale_control(w, s);
    place_children(this, QPointF());
    emit scale_changed(s);
}

void Design_stage::place_children(QWidget* parent, QPointF parent_origin) const
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        const QVariant r = w->property(Design_rect_property);
        if (r.isValid()) {
            Place(w, parent_origin, scale_);
            place_children(w, parent_origin + r.toRect().topLeft());
        } else {
            place_children(w, QPointF());
        }
    }
}

void Design_stage::set_design_font(QWidget* w, const QFont& design_font)
{
    w->setProperty(Design_font_property, design_font);
    w->setFont(Scaled_font(design_font, Design_scale(w)));
}

QRect Design_stage::design_rect(const QWidget* w)
{
    const QVariant r = w->property(Design_rect_property);
    return r.isValid() ? r.toRect() : w->geometry();
}

void Design_stage::move_in_design(QWidget* w, QPoint design_top_left)
{
    const QVariant r = w->property(Design_rect_property);
    if (!r.isValid())
        return w->move(design_top_left);
    set_design_rect(w, QRect(design_top_left, r.toRect().size()));
}

void Design_stage::set_design_rect(QWidget* w, const QRect& design_rect)
{
    w->setProperty(Design_rect_property, design_rect);
    Place(w, Design_origin(w->parentWidget()), Design_scale(w));
}

QPoint Design_stage::design_to_window(QPointF p) const
{
    return QPoint(Edge(p.x(), scale_), Edge(p.y(), scale_));
}

QRect Design_stage::design_to_window(const QRect& r) const
{
    const QPoint tl = design_to_window(QPointF(r.topLeft()));
    const QPoint br = design_to_window(QPointF(r.left() + r.width(), r.top() + r.height()));
    return QRect(tl, br - QPoint(1, 1));
}

double Design_scale(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* stage = qobject_cast<const Design_stage*>(w))
            return stage->scale() > 0 ? stage->scale() : 1.0;
        // A page laid out by Qt's layouts rather than on the design keeps its
        // scale here, for Qt's own parts of its controls.
        const QVariant page_scale = w->property(Page_scale_property);
        if (page_scale.isValid())
            return page_scale.toDouble();
    }
    return 1.0;
}

double Shown_screen_scale(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        for (const Design_stage* stage : w->findChildren<const Design_stage*>())
            if (stage->isVisible() && stage->scale() > 0)
                return stage->scale();
    return 1.0;
}

QFont Scaled_font(const QFont& design_font, double scale)
{
    QFont f = design_font;
    if (design_font.pixelSize() > 0) {
        // A point size, unlike a pixel size, may be fractional: the letters
        // keep the design's proportions at every scale.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        f.setPointSizeF(design_font.pixelSize() * scale * 72.0 / dpi);
    }
    return f;
}

} // namespace velmora::ui
