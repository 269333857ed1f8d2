// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace velmora::ui {

// A screen laid out in its fixed design space (640 x 480 for the full
// screens) and shown uniformly scaled to its window: the largest scale at
// which the design fits, anchored at the top left. The controls are real
// child widgets of the window, each placed at its design rectangle times the
// scale, with fonts scaled alike; custom controls paint in design units
// through a scaled painter. So the window has a true accessibility tree and
// normal keyboard focus, a click lands on what is drawn under it, and text
// and artwork are drawn at device resolution, sharp at any scale.
class Design_stage : public QWidget {
    Q_OBJECT
public:
    Design_stage(QSize design_size, QColor background, QWidget* parent = nullptr);

    // The widget that holds the screen's controls: the window itself.
    QWidget* design_root() { return this; }
    double scale() const { return scale_; }
    QPoint design_to_window(QPointF design_point) const;
    QRect design_to_window(const QRect& design_rect) const;
    QSize design_size() const { return design_size_; }
    // Lays the controls out for the stage's present size now; a hidden
    // stage gets its resize event only when it is shown.
    void follow_size() { apply_scale(); }

    // Lets the keyboard reach exactly the controls a click can reach: a
    // control that something lies over (an open panel, a cover) leaves the
    // Tab order until it is uncovered. Focus inside a covered control moves
    // on to the next reachable one.
    void update_reachable();
    // The control that has the focus whenever the screen is shown.
    void set_first_focus(QWidget* w) { first_focus_ = w; }

    // A control's rectangle in design units, relative to its parent.
    static QRect design_rect(const QWidget* w);
    // Moves a control to a place given in design units.
    static void move_in_design(QWidget* w, QPoint design_top_left);
    // Gives a control, new or laid out before, its place in design units.
    static void set_design_rect(QWidget* w, const QRect& design_rect);
    // Runs the bench's front edge under the design on windows taller than
    // 4:3 (a screen whose own pictures reach below the design does without).
    void show_bench_edge() { bench_edge_ = true; }
    // Marks a picture beyond the design (scenery for wide windows) to be
    // shown only while the window holds it whole: a panel cut at the
    // window's edge would cut its words.
    static void show_only_whole(QWidget* w);
    // Gives a control a font of the design, applied now at its screen's scale
    // and again at every new scale.
    static void set_design_font(QWidget* w, const QFont& design_font);
    // Takes a part built after the screen (in design units, as the builders
    // build) into the design, at the screen's present scale.
    void embed_part(QWidget* part);

signals:
    void scale_changed(double scale);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Takes the geometry and fonts the builders gave, which are in design
    // units, as the design; each screen calls it once its controls are built.
    void embed_design();

private:
    void apply_scale();
    void place_children(QWidget* parent, QPointF parent_origin) const;
    void show_what_fits_whole();
    QSize design_size_;
    double scale_ = 1.0;
    bool bench_edge_ = false;
    QWidget* first_focus_ = nullptr;
};

// The property a page of Qt's layouts sets to its scale (a double), which
// Design_scale reports for the widgets inside it.
inline constexpr const char* Page_scale_property = "velmora_page_scale";
// The scale of the screen a widget is on (through its parents, so a dialog
// opened over a screen takes its scale); 1 for widgets on no screen.
double Design_scale(const QWidget* w);
// The scale of the screen shown in the program window a widget belongs to,
// for dialogs opened over it that are no part of a screen; 1 for none.
double Shown_screen_scale(const QWidget* w);
// A font of the design scaled for the screen a widget is on.
QFont Scaled_font(const QFont& design_font, double scale);

} // namespace velmora::ui
