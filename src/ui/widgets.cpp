#include "ui/widgets.h"

#include "ui/art_cache.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QSvgRenderer>

#include <memory>

namespace velmora::ui {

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
// One parsed renderer per artwork file: many lead segments share a picture.
QSvgRenderer* Renderer_for(const QString& art)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(art);
    if (it == cache.end())
        it = cache.insert(art, std::make_shared<QSvgRenderer>(QStringLiteral(":/art/%1.svg").arg(art)));
    return it.value()->isValid() ? it.value().get() : nullptr;
}
} // namespace

QSizeF Art_size(const QString& art)
{
    QSvgRenderer* renderer = Renderer_for(art);
    return renderer ? QSizeF(renderer->defaultSize()) : QSizeF();
}

void Draw_art(QPainter& painter, const QString& art, const QRectF& target)
{
    if (target.isEmpty())
        return;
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
    Draw_art(p, art_, stretched_ ? QRectF(rect()) : QRectF(QPointF(0, 0), Art_size(art_)));
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    // Act once the double-click's own events are through: what it opens
    // (a cover over this very picture) must not come between its press and
    // its release.
    if (e->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &Picture::double_clicked, Qt::QueuedConnection);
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
    const qreal w = pen_.isValid() ? pen_width_ : 0;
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
    setFocusPolicy(flat ? Qt::NoFocus : Qt::StrongFocus);
}

void Glyph_button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool down = isDown();
    if (!flat_ || hovered_ || down) {
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        face.setColorAt(0, down ? QColor(176, 176, 176) : QColor(236, 236, 236));
        face.setColorAt(1, down ? QColor(200, 200, 200) : QColor(196, 196, 196));
        p.setBrush(face);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRoundedRect(r, 2, 2);
    }
    QRectF inner = r.adjusted(2, 2, -2, -2);
    if (down)
        inner.translate(0.5, 0.5);
    QRectF glyph = inner;
    if (!text().isEmpty()) {
        // Glyph at the left, caption beside it.
        glyph = QRectF(inner.left() + 2, inner.top() + inner.height() * 0.2, inner.height() * 0.6, inner.height() * 0.6);
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        p.setFont(font());
        QRectF text_rect = inner.adjusted(glyph.width() + 4, 0, 0, 0);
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
    if (hasFocus() && !flat_) {
        p.setOpacity(1);
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(3, 3, -3, -3));
    }
}

namespace {
// The whole row of an item takes its click, not only the circle and the words.
class Radio_item final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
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
        auto* b = new Radio_item(it.text, this);
        b->setObjectName(object_name + QStringLiteral("_item_%1").arg(id));
        b->setGeometry(it.place);
        b->setFocusPolicy(Qt::StrongFocus);
        group_->addButton(b, id++);
    }
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !signalsBlocked())
            emit item_chosen();
    });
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
        return;
    }
    group_->button(index)->setChecked(true);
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
    const int caption_half = caption_.isEmpty() ? 0 : fontMetrics().height() / 2;
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5 + caption_half, -1.5, -1.5);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawRect(r);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawRect(r.translated(1, 1));
    if (!caption_.isEmpty()) {
        const int tw = fontMetrics().horizontalAdvance(caption_);
        const QRect text_rect(8, 0, tw + 6, fontMetrics().height());
        p.fillRect(text_rect, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text_rect, Qt::AlignCenter, caption_);
    }
}

} // namespace velmora::ui
