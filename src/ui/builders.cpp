// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/builders.h"

#include <QFontDatabase>
#include <QResource>

namespace velmora::ui {

void Load_fonts()
{
    // The font files lie uncompressed among the resources, and the font
    // database is given them where they lie: read from a file name instead, a
    // font is copied into memory once for the database and again for every
    // thread that draws text with it.
    for (const QString& name : { QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf"),
             QStringLiteral("LiberationSerif-Bold.ttf") }) {
        const QResource font(QStringLiteral(":/fonts/") + name);
        QFontDatabase::addApplicationFontFromData(font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size())
                : font.uncompressedData());
    }
}

QFont Ui_font(int pixel_size, bool bold, bool underline)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting); // the same shapes at every scale
    // A touch narrower, so the lines the layout was drawn for fit their boxes.
    f.setStretch(93);
    return f;
}

void Set_colours(QWidget* w, QColor foreground, QColor background)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, foreground);
    pal.setColor(QPalette::Text, foreground);
    pal.setColor(QPalette::ButtonText, foreground);
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::Base, background);
        w->setAutoFillBackground(true);
    } else {
        w->setAutoFillBackground(false);
        pal.setColor(QPalette::Base, Qt::transparent);
    }
    w->setPalette(pal);
}

Picture* Make_picture(QWidget* parent, const QString& name, QRect place, const QString& art)
{
    auto* p = new Picture(parent, name, art);
    p->setGeometry(place);
    return p;
}

Hotspot* Make_hotspot(QWidget* parent, const QString& name, QRect place, const QString& hint, Hotspot::Activation activation,
    const QString& accessible_name)
{
    auto* h = new Hotspot(parent, name, activation);
    h->setGeometry(place);
    if (!hint.isEmpty()) {
        h->setToolTip(hint);
        h->setAccessibleDescription(hint);
        h->setCursor(Qt::PointingHandCursor);
    }
    if (!accessible_name.isEmpty()) {
        h->setAccessibleName(accessible_name);
        h->setFocusPolicy(Qt::StrongFocus);
    }
    return h;
}

QLabel* Make_label(QWidget* parent, const QString& name, QRect place, const QString& text, const QFont& font,
                   QColor foreground, QColor background, Qt::Alignment align)
{
    auto* l = new Display_label(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(align);
    l->setAccessibleName(text);
    Set_colours(l, foreground, background);
    return l;
}

QPushButton* Make_button(QWidget* parent, const QString& name, QRect place, const QString& caption, const QFont& font)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(font);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // Enter presses a button that has the focus, as Space does.
    b->setAutoDefault(true);
    return b;
}

QWidget* Make_panel(QWidget* parent, const QString& name, QRect place, QColor background)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    Set_colours(w, Qt::black, background);
    return w;
}

} // namespace velmora::ui
