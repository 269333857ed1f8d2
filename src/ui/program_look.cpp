// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_look.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace velmora::ui {

QPalette Program_palette()
{
    // The light colours of Qt's Fusion style, which the screens were drawn against.
    const QColor background(239, 239, 239);
    const QColor mid = background.darker(130);
    const QColor dark = background.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabled_text(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette p(Qt::black, background, background.lighter(150), dark, mid, Qt::black, Qt::white);
    p.setColor(QPalette::Midlight, mid.lighter(110));
    p.setColor(QPalette::Button, background);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(QPalette::PlaceholderText, placeholder);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled_text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled_text);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled_text);
    p.setColor(QPalette::Disabled, QPalette::Base, background);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every colour set explicitly: a theme changed while the program runs
    // then has nothing left to fill in.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (role != QPalette::NoRole)
                p.setBrush(group, role, p.brush(group, role));
        }
    return p;
}

namespace {
// The program's icon at the sizes a window system asks for (title bars, task
// switchers): the smallest have their own drawing, as the desktop's icon
// theme does. Each size is drawn when it is first asked for, not at start,
// and straight from its SVG: an icon made from the file would load Qt's SVG
// icon plug-in at start for nothing else.
class Program_icon_engine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new Program_icon_engine; }
    QString key() const override { return QStringLiteral("velmora_program_icon"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : { 16, 22, 24, 32, 48, 64, 128, 256 })
            sizes.append(QSize(side, side));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        if (square.isEmpty())
            return {};
        QPixmap& drawn = drawn_[square.width()];
        if (drawn.isNull()) {
            drawn = QPixmap(square);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            drawing_for(square).render(&painter, QRectF(QPointF(0, 0), QSizeF(square)));
        }
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        painter->drawPixmap(QRect(rect.center() - QPoint(drawn.width() / 2, drawn.height() / 2), drawn.size()), drawn);
    }

private:
    QSvgRenderer& drawing_for(QSize size)
    {
        const bool small = qMax(size.width(), size.height()) < 24;
        std::unique_ptr<QSvgRenderer>& drawing = small ? small_ : large_;
        if (!drawing)
            drawing = std::make_unique<QSvgRenderer>(
                small ? QStringLiteral(":/icons/velmora_16.svg") : QStringLiteral(":/icons/velmora.svg"));
        return *drawing;
    }

    std::unique_ptr<QSvgRenderer> small_;
    std::unique_ptr<QSvgRenderer> large_;
    QHash<int, QPixmap> drawn_;
};
} // namespace

QIcon Program_icon()
{
    return QIcon(new Program_icon_engine);
}

void Apply_program_look()
{
    // A platform style may draw with its own theme's colours and ignore a palette.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    QApplication::setPalette(Program_palette());
    QApplication::setWindowIcon(Program_icon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
}

} // namespace velmora::ui
