// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include "ui/design_stage.h"
#include "ui/art_cache.h"

#include "instruments/number_format.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QtMath>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace velmora::ui {

namespace {
// A disabled list is still read (the answer list after a supply is graded
// holds the part the arrow points to): its words stay 4.5:1 on silver, and
// its greyed circles show that it no longer takes a choice.
const QColor Disabled_text(74, 74, 74);
} // namespace

QColor To_qcolor(Colour c)
{
    switch (c) {
    case Colour::Black: return QColor(0, 0, 0);
    case Colour::Blue: return QColor(0, 0, 255);
    case Colour::Red: return QColor(255, 0, 0);
    case Colour::Green: return QColor(0, 128, 0);
    case Colour::White: return QColor(255, 255, 255);
    case Colour::Aqua: return QColor(0, 255, 255);
    case Colour::Silver: return QColor(192, 192, 192);
    case Colour::Gray: return QColor(128, 128, 128);
    case Colour::Yellow: return QColor(255, 255, 0);
    }
    return {};
}

namespace {
// The artwork draws its words as outlines on paper, which a reader of the
// document cannot search, copy or have read aloud: the same words go under
// them as text, in ink that does not show.
void Write_words_of_art(QPainter& painter, const QString& art, const QRectF& view_box, const QRectF& target)
{
    if (view_box.isEmpty())
        return;
    const double sx = target.width() / view_box.width();
    const double sy = target.height() / view_box.height();
    for (const Art_words& words : Words_in_art(art)) {
        if (words.letter_size <= 0)
            continue;
        // Laid out at a letter size of 100 and scaled to the artwork's.
        QFont font(words.family);
        font.setBold(words.bold);
        font.setPixelSize(100);
        const double scale = words.letter_size * sy / 100;
        const double width = QFontMetricsF(font).horizontalAdvance(words.text);
        painter.save();
        painter.translate(target.left() + (words.at.x() - view_box.left()) * sx,
            target.top() + (words.at.y() - view_box.top()) * sy);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0, 0));
        painter.drawText(QPointF(words.centred ? -width / 2 : 0, 0), words.text);
        painter.restore();
    }
}
} // namespace

QSizeF Art_size(const QString& art)
{
    QSvgRenderer* renderer = Art_renderer(art);
    return renderer ? QSizeF(renderer->defaultSize()) : QSizeF();
}

void Draw_art(QPainter& painter, const QString& art, const QRectF& target)
{
    if (target.isEmpty())
        return;
    // On paper (a page, or a picture recorded for one) the artwork goes as
    // the lines and fills it is made of, sharp at the page's resolution, in
    // the screen's language.
    if (const QPaintEngine* engine = painter.paintEngine();
        engine && (engine->type() == QPaintEngine::Picture || engine->type() == QPaintEngine::Pdf)) {
        if (QSvgRenderer* renderer = Art_renderer(art)) {
            renderer->render(&painter, target);
            Write_words_of_art(painter, art, renderer->viewBoxF(), target);
        }
        return;
    }
    // Rendering vector art is slow, so each picture is rendered once at the
    // size it covers on the device (and kept, see art_cache.h), and the bitmap
    // is reused until the scale changes. Being rendered at device resolution,
    // it stays sharp.
    const QRectF on_device = painter.deviceTransform().mapRect(target);
    const QSize pixels(qMax(1, qCeil(on_device.width())), qMax(1, qCeil(on_device.height())));
    const QPixmap bitmap = Art_bitmap(art, pixels);
    if (bitmap.isNull())
        return;
    painter.save();
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxScale) {
        // Plain scaling: put the bitmap on the device pixel for pixel, which
        // is both the sharpest and by far the quickest way.
        const QTransform to_device = painter.worldTransform().inverted() * device;
        painter.setWorldTransform(QTransform::fromTranslate(qRound(on_device.left()), qRound(on_device.top())) *
                                  to_device.inverted());
        painter.drawPixmap(QPointF(0, 0), bitmap);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, bitmap, QRectF(bitmap.rect()));
    }
    painter.restore();
}

Picture::Picture(QWidget* parent, const QString& object_name, const QString& art) : QWidget(parent), art_(art)
{
    setObjectName(object_name);
}

void Picture::set_art(const QString& art, bool stretched)
{
    art_ = art;
    stretched_ = stretched;
    update();
}

void Picture::pass_clicks_through()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
}

void Picture::copy_from(const Picture& other)
{
    set_art(other.art_, false);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (art_.isEmpty())
        return;
    QPainter p(this);
    Draw_art(p, art_, stretched_ ? QRectF(rect()) : QRectF(QPointF(0, 0), Art_size(art_) * Design_scale(this)));
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}

int Device_line_width(const QWidget* w)
{
    return std::max(1, qRound(Design_scale(w)));
}

void Draw_focus_frame(QPainter& p, const QRectF& r, int line_width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const qreal half = line_width / 2.0;
    const QRectF frame = r.adjusted(half, half, -half, -half);
    p.setPen(QPen(Qt::white, line_width));
    p.drawRect(frame);
    p.setPen(QPen(Qt::black, line_width, Qt::DotLine));
    p.drawRect(frame);
    p.restore();
}

Hotspot::Hotspot(QWidget* parent, const QString& object_name, Activation activation)
    : QAbstractButton(parent)
    , activation_(activation)
{
    setObjectName(object_name);
    setFocusPolicy(Qt::NoFocus);
}

void Hotspot::paintEvent(QPaintEvent*)
{
    // Nothing to see but the keyboard focus: the board beneath shows the place.
    if (!hasFocus())
        return;
    QPainter p(this);
    Draw_focus_frame(p, QRectF(rect()), Device_line_width(this));
}

namespace {
// Enter presses a focused button as Space does; true when it did.
bool Pressed_by_enter(QAbstractButton& button, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    e->accept();
    button.click();
    return true;
}
} // namespace

void Hotspot::keyPressEvent(QKeyEvent* e)
{
    if (!Pressed_by_enter(*this, e))
        QAbstractButton::keyPressEvent(e);
}

void Hotspot::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void Hotspot::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (activation_ == Activation::Single_click && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
}

void Hotspot::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    // Act once the double-click's own events are through: what it opens
    // (a cover over this very place) must not come between its press and
    // its release.
    if (activation_ == Activation::Double_click && e->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &QAbstractButton::click, Qt::QueuedConnection);
}

Shape::Shape(QWidget* parent, const QString& object_name, QColor pen, int pen_width, QColor fill)
    : QWidget(parent), pen_(pen), pen_width_(pen_width), fill_(fill)
{
    setObjectName(object_name);
}

void Shape::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void Shape::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

void Shape::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}

void Shape::paintEvent(QPaintEvent*)
{
    if (!pen_.isValid() && !fill_.isValid())
        return;
    QPainter p(this);
    const qreal w = pen_.isValid() ? pen_width_ * Design_scale(this) : 0;
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(pen_.isValid() ? QPen(pen_, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    p.drawRect(r);
}

Bevel::Bevel(QWidget* parent, const QString& object_name, bool raised) : QFrame(parent)
{
    setObjectName(object_name);
    setFrameShape(QFrame::Box);
    setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Glyph_button::Glyph_button(QWidget* parent, const QString& object_name, const QString& art, bool flat,
                           const QString& caption)
    : QAbstractButton(parent), art_(art), flat_(flat)
{
    setObjectName(object_name);
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void Glyph_button::keyPressEvent(QKeyEvent* e)
{
    if (!Pressed_by_enter(*this, e))
        QAbstractButton::keyPressEvent(e);
}

void Glyph_button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = Design_scale(this);
    const QRectF r = QRectF(rect()).adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s);
    const bool down = isDown();
    if (!flat_ || hovered_ || down) {
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        face.setColorAt(0, down ? QColor(176, 176, 176) : QColor(236, 236, 236));
        face.setColorAt(1, down ? QColor(200, 200, 200) : QColor(196, 196, 196));
        p.setBrush(face);
        p.setPen(QPen(QColor(90, 90, 90), s));
        p.drawRoundedRect(r, 2 * s, 2 * s);
    }
    QRectF inner = r.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
    if (down)
        inner.translate(0.5 * s, 0.5 * s);
    QRectF glyph = inner;
    if (!text().isEmpty()) {
        // Glyph at the left, caption beside it.
        glyph = QRectF(
            inner.left() + 2 * s, inner.top() + inner.height() * 0.2, inner.height() * 0.6, inner.height() * 0.6);
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        p.setFont(font());
        QRectF text_rect = inner.adjusted(glyph.width() + 4 * s, 0, 0, 0);
        p.drawText(text_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (!art_.isEmpty() && !Art_size(art_).isEmpty()) {
        // Keep the glyph's proportions inside the face.
        QSizeF size = Art_size(art_);
        size.scale(glyph.size(), Qt::KeepAspectRatio);
        const QRectF target(glyph.center() - QPointF(size.width() / 2, size.height() / 2), size);
        if (!isEnabled())
            p.setOpacity(0.45);
        Draw_art(p, art_, target);
    }
    if (hasFocus()) {
        p.setOpacity(1);
        // A flat button's face is its glyph alone: the frame goes round it all.
        Draw_focus_frame(
            p, flat_ ? QRectF(rect()) : QRectF(rect()).adjusted(3 * s, 3 * s, -3 * s, -3 * s), Device_line_width(this));
    }
}

namespace {
// One item of a radio group, drawn in design units so the indicator and its
// words keep the layout's spacing at every scale. The whole row of an item
// takes its click, not only the circle and the words; the arrow keys move the
// selection through the group, round from the last item to the first.
class Radio_item final : public QRadioButton {
public:
    Radio_item(const QString& text, QWidget* parent, QButtonGroup* group)
        : QRadioButton(text, parent)
        , group_(group)
    {
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void keyPressEvent(QKeyEvent* e) override
    {
        int step = 0;
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            return QRadioButton::keyPressEvent(e);
        }
        e->accept();
        const QList<QAbstractButton*> items = group_->buttons();
        const auto n = items.size();
        auto i = items.indexOf(this);
        for (qsizetype k = 0; k < n; ++k) {
            i = (i + step + n) % n;
            QAbstractButton* next = items[i];
            if (!next->isHidden() && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                return;
            }
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = Design_scale(this);
        const bool enabled = isEnabled();
        // A ten-unit circle, centred on the row: rows fourteen units apart
        // keep clear of each other.
        const double d = 10 * s;
        const QRectF circle(1.5 * s, (height() - d) / 2, d, d);
        p.setPen(QPen(enabled ? QColor(64, 64, 64) : QColor(150, 150, 150), s));
        p.setBrush(enabled ? QColor(255, 255, 255) : QColor(212, 212, 212));
        p.drawEllipse(circle);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
            p.drawEllipse(circle.center(), 2.5 * s, 2.5 * s);
        }
        const QRectF words = QRectF(rect()).adjusted(15 * s, 0, 0, 0);
        p.setFont(font());
        p.setPen(enabled ? palette().color(QPalette::WindowText) : Disabled_text);
        p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) {
            const QRectF around = p.boundingRect(words, Qt::AlignLeft | Qt::AlignVCenter, text());
            Draw_focus_frame(p, around.adjusted(-2 * s, 0, 2 * s, 0) & QRectF(rect()), Device_line_width(this));
        }
    }

private:
    QButtonGroup* group_;
};
} // namespace

Radio_group::Radio_group(QWidget* parent, const QString& object_name, const QString& caption,
                         const std::vector<Item>& items)
    : QFrame(parent), caption_(caption), group_(new QButtonGroup(this))
{
    setObjectName(object_name);
    setAutoFillBackground(true);
    int id = 0;
    for (const Item& it : items) {
        auto* b = new Radio_item(it.text, this, group_);
        b->setObjectName(object_name + QStringLiteral("_item_%1").arg(id));
        b->setGeometry(it.place);
        group_->addButton(b, id++);
    }
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        update_tab_stop();
        if (checked && !signalsBlocked())
            emit item_chosen();
    });
    update_tab_stop();
}

int Radio_group::selected() const
{
    return group_->checkedId();
}

void Radio_group::set_selected(int index)
{
    const QSignalBlocker block(this);
    const QSignalBlocker block_group(group_);
    if (index < 0 || index >= count()) {
        group_->setExclusive(false);
        for (QAbstractButton* b : group_->buttons())
            b->setChecked(false);
        group_->setExclusive(true);
        update_tab_stop();
        return;
    }
    group_->button(index)->setChecked(true);
    update_tab_stop();
}

void Radio_group::set_reachable(bool reachable)
{
    reachable_ = reachable;
    update_tab_stop();
}

void Radio_group::update_tab_stop()
{
    QAbstractButton* stop = group_->checkedButton() ? group_->checkedButton() : group_->button(0);
    for (QAbstractButton* b : group_->buttons())
        b->setFocusPolicy(!reachable_ ? Qt::NoFocus : b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Radio_group::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    // A locked list looks locked: its items are drawn gray.
    if (e->type() == QEvent::EnabledChange)
        update();
}

QAbstractButton* Radio_group::item(int index) const
{
    return group_->button(index);
}

int Radio_group::count() const
{
    return static_cast<int>(group_->buttons().size());
}

void Radio_group::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    // Three-dimensional etched frame with the caption set into its top edge.
    QPainter p(this);
    const int line = Device_line_width(this);
    const int caption_half = caption_.isEmpty() ? 0 : fontMetrics().height() / 2;
    QRectF r = QRectF(rect()).adjusted(0.5 * line, 0.5 * line + caption_half, -1.5 * line, -1.5 * line);
    p.setPen(QPen(QColor(128, 128, 128), line));
    p.drawRect(r);
    p.setPen(QPen(QColor(255, 255, 255), line));
    p.drawRect(r.translated(line, line));
    if (!caption_.isEmpty()) {
        const int tw = fontMetrics().horizontalAdvance(caption_);
        const QRect text_rect(qRound(8 * Design_scale(this)), 0, tw + 6 * line, fontMetrics().height());
        p.fillRect(text_rect, palette().color(QPalette::Window));
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : Disabled_text);
        p.drawText(text_rect, Qt::AlignCenter, caption_);
    }
}

QRect Display_label::text_area() const
{
    const QFontMetrics metrics = fontMetrics();
    // The space QLabel lays its text out in: inside the frame and margins,
    // and, beside a frame, half an "x" in from the edge it is aligned to.
    const int inset =
        std::max(0, indent() >= 0 ? indent() : (frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin() : 0));
    return contentsRect().adjusted(margin() + inset, margin(), -margin(), -margin());
}

QString Display_label::held_text() const
{
    return cells_ > 0 ? QString::fromStdString(Shown_on_display(text().toStdString(), cells_)) : text();
}

bool Display_label::drawn_as_label(const QString& shown) const
{
    return shown == text()
        && (wordWrap() || shown.contains(QLatin1Char('\n')) || textFormat() == Qt::RichText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))
            || fontMetrics().horizontalAdvance(shown) <= text_area().width());
}

QString Display_label::drawn_text() const
{
    const QString shown = held_text();
    if (drawn_as_label(shown) || fontMetrics().horizontalAdvance(shown) <= text_area().width())
        return shown;
    // Only whole characters: a half-drawn digit could be read as another one.
    const QFontMetrics metrics = fontMetrics();
    const int width = text_area().width();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, shown);
    qsizetype fitting = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (metrics.horizontalAdvance(shown.left(end)) > width)
            break;
        fitting = end;
    }
    return shown.left(fitting);
}

void Display_label::paintEvent(QPaintEvent* e)
{
    const QString held = held_text();
    if (drawn_as_label(held)) {
        QLabel::paintEvent(e);
        return;
    }
    // What fits keeps the label's alignment; what is cut shows from its start.
    const bool fits = fontMetrics().horizontalAdvance(held) <= text_area().width();
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, text_area(),
        fits ? static_cast<int>(alignment()) : Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask), palette(),
        isEnabled(), drawn_text(), foregroundRole());
}

} // namespace velmora::ui
