// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QVector>
#include <QWidget>

#include <vector>

namespace velmora::ui {

QColor To_qcolor(Colour c);

// Draws a piece of the program's artwork into a rectangle, sharp at whatever
// scale the painter has.
void Draw_art(QPainter& painter, const QString& art, const QRectF& target);
QSizeF Art_size(const QString& art);

// A picture drawn from SVG artwork at the size it is shown, so it stays sharp
// at any scale. Stretched pictures fill their rectangle; a copied picture
// keeps its source's own size from the top left, as copied pictures do.
// A picture without artwork draws nothing but still takes clicks: that is
// what the invisible covers are.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& object_name, const QString& art = {});
    void set_art(const QString& art, bool stretched = true);
    const QString& art() const { return art_; }
    // Decorations that lie over hotspots let clicks pass through.
    void pass_clicks_through();
    void copy_from(const Picture& other);

protected:
    void paintEvent(QPaintEvent*) override;
    // A picture swallows the clicks on it, so none reaches what lies beneath.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString art_;
    bool stretched_ = true;
};

// An invisible place on the board that does something: a test point (a click
// probes there) or a part (a double-click takes it out for the ohmmeter). For
// the keyboard and screen readers it is a button: it takes focus, shows it,
// and Enter, Space or the accessible press action do what the mouse does,
// through the same `clicked` signal. A place without a name only blocks the
// clicks on what lies beneath it.
class Hotspot : public QAbstractButton {
    Q_OBJECT
public:
    enum class Activation { Single_click, Double_click };
    Hotspot(QWidget* parent, const QString& object_name, Activation activation);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void nextCheckState() override { }

private:
    Activation activation_;
};

// An outline or filled rectangle (the scope screen's frames) or, with no pen
// and no brush, an invisible click-catching shape.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& object_name, QColor pen, int pen_width, QColor fill);

protected:
    void paintEvent(QPaintEvent*) override;
    // A shown shape swallows every click on what lies beneath it.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QColor pen_;
    int pen_width_;
    QColor fill_;
};

// A raised or lowered decorative frame.
class Bevel : public QFrame {
    Q_OBJECT
public:
    Bevel(QWidget* parent, const QString& object_name, bool raised);
};

// A push button whose face is an SVG glyph, drawn at whatever size it has.
class Glyph_button : public QAbstractButton {
    Q_OBJECT
public:
    Glyph_button(QWidget* parent, const QString& object_name, const QString& art, bool flat,
                 const QString& caption = {});

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent*) override { hovered_ = true; update(); }
    void leaveEvent(QEvent*) override { hovered_ = false; update(); }

private:
    QString art_;
    bool flat_;
    bool hovered_ = false;
};

// A group of radio items laid out at fixed places; `item_chosen` fires when
// the user changes the selection (mouse or keyboard), never when the program
// sets it.
class Radio_group : public QFrame {
    Q_OBJECT
public:
    struct Item {
        QString text;
        QRect place; // relative to the group
    };
    Radio_group(QWidget* parent, const QString& object_name, const QString& caption, const std::vector<Item>& items);
    int selected() const;
    void set_selected(int index);
    QAbstractButton* item(int index) const;
    int count() const;
    // Whether the keyboard can reach the group (nothing lies over it). Only
    // the selected item (or the first) is a Tab stop; the arrow keys move
    // between the items.
    void set_reachable(bool reachable);

signals:
    void item_chosen();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void update_tab_stop();
    QString caption_;
    QButtonGroup* group_;
    bool reachable_ = true;
};

// The width of a line of one design unit on the screen a widget is on, in
// whole device pixels.
int Device_line_width(const QWidget* w);
// Draws a keyboard focus frame just inside a rectangle, visible on light and
// dark faces alike.
void Draw_focus_frame(QPainter& p, const QRectF& r, int line_width);

// A one-line text field whose text, when wider than the field, is shown from
// its first character and loses only what does not fit at its right end: a
// meter reading keeps its sign, its integer digits and its decimal point and
// drops trailing digits. Text that fits keeps the field's own alignment.
class Display_label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // A meter's window of `cells` character cells shows only what the meter
    // holds of a reading (Shown_on_display), so that what a screen reader is
    // told is what is seen; 0: the whole text, as much as fits.
    void set_display_cells(int cells) { cells_ = cells; update(); }
    // What the label draws of its text: whole characters from the start,
    // as many as its cells hold and fit.
    QString drawn_text() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect text_area() const;
    QString held_text() const;
    bool drawn_as_label(const QString& shown) const;
    int cells_ = 0;
};

} // namespace velmora::ui
