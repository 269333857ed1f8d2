// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workbench_screen.h"

#include "exercise/session.h"
#include "exercise/session_debrief.h"
#include "instruments/probe_lead.h"
#include "circuit/fault_explanations.h"
#include "exercise/board_controls.h"
#include "instruments/number_format.h"
#include "instruments/test_points.h"
#include "ui/accessibility.h"
#include "ui/builders.h"
#include "ui/debrief_panel.h"
#include "ui/scope_plot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace velmora::ui {

namespace {
// Turns a control's Latin-1 name into the object name that widgets are created and found by.
QString Name(Control c)
{
    const auto n = Control_name(c);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// A part's double-click area on the board. An empty hint marks an area that only blocks clicks: it
// gets no tooltip, takes no focus and is skipped in the tab order.
struct Part_hotspot {
    Control control;
    QRect place;
    const char* hint;
};

// Parts that can go on the ohmmeter, and the hotspots that only mark places.
const Part_hotspot part_hotspots[] = {
    { Control::primary_side_of_transformer, { 113, 55, 34, 114 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test primary. ") },
    { Control::secondary_side_of_transformer, { 161, 56, 37, 115 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test secondary.") },
    { Control::body_diode_1, { 210, 83, 20, 27 }, QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test D1.") },
    { Control::body_of_diode_2, { 232, 82, 18, 29 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test D2.") },
    { Control::body_of_diode_3, { 211, 137, 17, 27 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test D3.") },
    { Control::body_of_diode_4, { 233, 137, 15, 31 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test D4.") },
    { Control::body_of_resistor, { 336, 138, 18, 38 },
        QT_TRANSLATE_NOOP("Velmora", "Double click to ohmmeter test R1.") },
    { Control::body_of_capacitor, { 254, 66, 60, 108 }, "" },
    { Control::bottom_of_capacitor, { 272, 173, 26, 35 }, "" },
    { Control::bottom_of_resistor, { 335, 175, 22, 18 }, "" },
};

// Keeps a memo's lines whole where a cover lies over its lower part: while
// the cover is shown, the memo shows only the lines that end above it.
class Whole_lines_above final : public QObject {
public:
    // Parented to the cover, so it is destroyed with the cover. The memo is held weakly because it
    // may be destroyed first.
    Whole_lines_above(QLabel* memo, QWidget* cover)
        : QObject(cover)
        , memo_(memo)
        , cover_(cover)
    {
    }

protected:
    // Installed on the cover. Every change to the cover's visibility or geometry recomputes the
    // memo's mask. The event itself is never consumed.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            update_mask();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The cover's top is measured relative to the memo's top, in window coordinates, so the two
    // widgets may have different parents. That offset is rounded down to whole lines. For example,
    // a cover 50 pixels below the memo's top with 16-pixel lines leaves a 48-pixel mask: three
    // whole lines. A cover above the memo gives 0, and the mask is kept at least one pixel high.
    void update_mask()
    {
        if (!memo_)
            return;
        if (cover_->isHidden()) {
            memo_->clearMask();
            return;
        }
        const int cover_top
            = cover_->mapTo(cover_->window(), QPoint(0, 0)).y() - memo_->mapTo(memo_->window(), QPoint(0, 0)).y();
        const int line = memo_->fontMetrics().lineSpacing();
        const int whole = std::max(0, cover_top) / std::max(1, line) * line;
        memo_->setMask(QRegion(0, 0, memo_->width(), std::max(1, std::min(whole, memo_->height()))));
    }
    QPointer<QLabel> memo_; // the notebook may go first when the screen closes
    QWidget* cover_;
};

// What each test point is, for a screen reader, by its number.
const char* const test_point_places[24] = {
    QT_TRANSLATE_NOOP("Velmora", "AC line input L1"),
    QT_TRANSLATE_NOOP("Velmora", "AC line input L2"),
    QT_TRANSLATE_NOOP("Velmora", "main ground"),
    QT_TRANSLATE_NOOP("Velmora", "left side of switch"),
    QT_TRANSLATE_NOOP("Velmora", "right side of switch"),
    QT_TRANSLATE_NOOP("Velmora", "left side of fuse"),
    QT_TRANSLATE_NOOP("Velmora", "right side of fuse"),
    QT_TRANSLATE_NOOP("Velmora", "transformer secondary S1"),
    QT_TRANSLATE_NOOP("Velmora", "transformer secondary S2"),
    QT_TRANSLATE_NOOP("Velmora", "top of diode D1"),
    QT_TRANSLATE_NOOP("Velmora", "top of diode D2"),
    QT_TRANSLATE_NOOP("Velmora", "top of diode D3"),
    QT_TRANSLATE_NOOP("Velmora", "top of diode D4"),
    QT_TRANSLATE_NOOP("Velmora", "bottom of diode D1"),
    QT_TRANSLATE_NOOP("Velmora", "bottom of diode D2"),
    QT_TRANSLATE_NOOP("Velmora", "bottom of diode D3"),
    QT_TRANSLATE_NOOP("Velmora", "bottom of diode D4"),
    QT_TRANSLATE_NOOP("Velmora", "top of capacitor C1"),
    QT_TRANSLATE_NOOP("Velmora", "top of resistor R1"),
    QT_TRANSLATE_NOOP("Velmora", "regulator U1 output"),
    QT_TRANSLATE_NOOP("Velmora", "regulator U1 common"),
    QT_TRANSLATE_NOOP("Velmora", "regulator U1 input"),
    QT_TRANSLATE_NOOP("Velmora", "transformer primary P1"),
    QT_TRANSLATE_NOOP("Velmora", "transformer primary P2"),
};

// The name a screen reader gives a test point: its number, then what lies there.
QString Test_point_accessible_name(int number, const QString& place)
{
    return QCoreApplication::translate("Velmora", "Test point %1, %2").arg(number).arg(place);
}

} // namespace

// Building order sets stacking: later siblings lie above earlier ones. The covers come after the
// board, instruments, probe and ohmmeter, and the window controls come after the covers.
// build_answer looks up the notebook's memo, so build_notebook must run before it. embed_design
// comes last, once every part exists.
Workbench_screen::Workbench_screen()
    : Design_stage(QSize(640, 480), Silver), drift_timer_(new QTimer(this)), on_task_timer_(new QTimer(this))
{
    show_bench_edge();
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Velmora"));
    setAccessibleName(QCoreApplication::translate("Velmora", "Velmora, workbench"));
    QWidget* root = design_root();
    root->setFont(Ui_font(13, true));

    build_board(root);
    build_instruments(root);
    build_probe(root);
    build_ohmmeter(root);

    // Invisible covers: the ohmmeter's mask over board and instruments, and
    // the cover after a grading over every picture of the window. Window
    // controls built after them stay usable above them.
    auto* mask = new Shape(root, Name(Control::mask_for_board_scope), QColor(), 0, QColor());
    // The ohmmeter's mask spans the board and the instruments. It starts hidden.
    mask->setGeometry(0, -1, 663, 263);
    mask->hide();
    auto* cover = Make_picture(root, Name(Control::graded_supply_cover), {14, -5, 625, 504}, {});
    cover->hide();

    // Window controls.
    Make_panel(root, Name(Control::Voltmeter_oscilloscope_cover_panel), {413, 24, 212, 90}, QColor(112, 116, 122));
    auto* decoration = new QFrame(root);
    decoration->setObjectName(Name(Control::Voltmeter_Panel_Decoration));
    decoration->setGeometry(427, 35, 186, 70);
    decoration->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    decoration->setLineWidth(3);
    Set_colours(decoration, Qt::black, Aqua);
    auto* display = Make_label(root, Name(Control::Voltmeter_Display), {452, 51, 132, 37}, {}, Ui_font(32, true),
                               QColor(255, 0, 0), Aqua, Qt::AlignRight | Qt::AlignVCenter);
    display->setTextInteractionFlags(Qt::NoTextInteraction);
    // Limits the voltmeter's window to the characters the meter holds, so the drawn text and the
    // accessible text agree.
    static_cast<Display_label*>(display)->set_display_cells(Voltmeter_display_characters);

    // The scope plot sits just inside the three screen frames that build_instruments draws.
    scope_ = new Scope_plot(root, Name(Control::Scope_screen_plot));
    scope_->setGeometry(418, 30, 201, 81);

    // Each item's place is relative to the group. Four gain steps are stacked 14 pixels apart.
    auto* gain = new Radio_group(root, Name(Control::Scope_Vertical_Gain_Radiogroup),
        QCoreApplication::translate("Velmora", "Vertical Gain"),
        { { QCoreApplication::translate("Velmora", ".2  V/Div"), { 6, 14, 66, 13 } },
            { QCoreApplication::translate("Velmora", "1   V/Div"), { 6, 28, 66, 13 } },
            { QCoreApplication::translate("Velmora", "5   V/Div"), { 6, 42, 66, 13 } },
            { QCoreApplication::translate("Velmora", "50 V/Div"), { 6, 56, 66, 13 } } });
    gain->setGeometry(472, 115, 76, 73);
    gain->setFont(Ui_font(9));
    Set_colours(gain, Qt::black, Case_panel);
    gain->setAccessibleName(QCoreApplication::translate("Velmora", "Vertical Gain"));

    // This group has no caption; its accessible name below says what it chooses.
    auto* coupling = new Radio_group(root, Name(Control::Scope_AC_DC_Selection), {},
        { { QCoreApplication::translate("Velmora", "DC"), { 6, 5, 44, 16 } },
            { QCoreApplication::translate("Velmora", "AC"), { 6, 23, 44, 16 } } });
    coupling->setGeometry(474, 192, 53, 44);
    coupling->setFont(Ui_font(11));
    Set_colours(coupling, Qt::black, Case_panel);
    coupling->setAccessibleName(QCoreApplication::translate("Velmora", "DC or AC"));

    auto* storage = Make_label(root, Name(Control::Oscilloscope_Storage_Mode_Message), { 420, 118, 46, 53 },
        QCoreApplication::translate("Velmora", "Storage\n  Mode\n Active"), Ui_font(11), QColor(255, 255, 0), Gray,
        Qt::AlignLeft | Qt::AlignTop);
    // The storage-mode message starts hidden.
    storage->hide();
    Make_label(root, Name(Control::Oscilloscope_Horz_memo), { 416, 162, 55, 33 },
        QCoreApplication::translate("Velmora", "Horizontal \n5 mS/Div."), Ui_font(11), Qt::black, Case_panel,
        Qt::AlignLeft | Qt::AlignTop);

    auto* ohm_display = Make_label(root, Name(Control::ohmmeter_display), { 204, 294, 77, 25 },
        QCoreApplication::translate("Velmora", "OFF"), Ui_font(13, true), QColor(255, 0, 0), Aqua,
        Qt::AlignRight | Qt::AlignVCenter);
    // Like the voltmeter, the ohmmeter's window only shows what its display holds. It starts
    // reading "OFF".
    static_cast<Display_label*>(ohm_display)->set_display_cells(Ohmmeter_display_characters);
    ohm_display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ohm_display->setLineWidth(2);

    build_notebook(root);
    build_answer(root);
    set_tab_order(root);

    // Neither timer is started here. connect_to gives them their work: a meter drift tick every
    // 2.5 s and a task tick every second.
    drift_timer_->setObjectName(QStringLiteral("Timer1"));
    drift_timer_->setInterval(2500);
    on_task_timer_->setObjectName(QStringLiteral("Timer_for_on_task"));
    on_task_timer_->setInterval(1000);
    embed_design();
}

// Widgets are found by object name, so every control listed must already exist under root. Each
// consecutive pair is chained, so the list order is the Tab order. Parts without a hint are left
// out, as they take no focus. The coupling items come before the gain items.
void Workbench_screen::set_tab_order(QWidget* root)
{
    // Board first, the test points by number, then the parts; then the
    // instrument's controls, the ohmmeter, the notebook and the answer.
    std::vector<QWidget*> order;
    // A control that cannot be found adds a null entry to the chain.
    const auto add = [&](Control c) { order.push_back(root->findChild<QWidget*>(Name(c))); };
    for (const Test_point& tp : Test_points())
        add(Test_point_hotspot(tp.number));
    for (const auto& part : part_hotspots)
        if (*part.hint)
            add(part.control);
    for (Control group : { Control::Scope_AC_DC_Selection, Control::Scope_Vertical_Gain_Radiogroup }) {
        auto* g = root->findChild<Radio_group*>(Name(group));
        for (int i = 0; i < g->count(); ++i)
            order.push_back(g->item(i));
    }
    for (Control c : { Control::scope_up_arrow, Control::scope_down_arrow, Control::scope_left_arrow,
             Control::scope_right_arrow, Control::ohmmeter_on_button, Control::ohmmeter_change_sign_button,
             Control::ohmmeter_off_button, Control::ohmmeter_cancel_button, Control::notebook })
        add(c);
    auto* list = root->findChild<Radio_group*>(Name(Control::answer_list));
    for (int i = 0; i < list->count(); ++i)
        order.push_back(list->item(i));
    for (Control c : { Control::grade_button, Control::next_supply_button })
        add(c);
    // The lesson's button stands beside the next-supply button.
    order.push_back(root->findChild<QWidget*>(QStringLiteral("Explain_button")));
    add(Control::quit_exercise_button);
    // Starts at 1 so each widget is linked to the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The board and its decorations come first, so everything built later lies above them.
void Workbench_screen::build_board(QWidget* root)
{
    Make_picture(root, Name(Control::main_pc_board), {3, 50, 417, 166}, QStringLiteral("main_pc_board"));
    // The cable and the switch lever are drawn over the board but let clicks through to what is
    // beneath.
    Make_picture(root, QStringLiteral("Image7"), {-20, 145, 30, 25}, QStringLiteral("board_edge_cable"))->pass_clicks_through();
    Make_picture(root, QStringLiteral("rest_of_main_pc_board"), {626, 44, 350, 229}, QStringLiteral("rest_of_main_pc_board"));
    Design_stage::show_only_whole(
        Make_picture(root, QStringLiteral("Spare_parts_tray"), {640, 404, 214, 72}, QStringLiteral("spare_parts_tray")));
    Design_stage::show_only_whole(
        Make_picture(root, QStringLiteral("Image2"), {680, 352, 73, 49}, QStringLiteral("wide_logo")));
    Make_picture(root, Name(Control::switch_on_position), {60, 98, 23, 54}, QStringLiteral("switch_on_position"))
        ->pass_clicks_through();

    struct Board_picture {
        Control control;
        QRect place;
    };
    // Overlays for each supply type and for removed parts. Each is named after its control and
    // uses its own art. All start hidden.
    const Board_picture hidden_pictures[] = {
        {Control::bridge_overlay_picture, {201, 72, 59, 110}},
        {Control::full_wave_overlay_picture, {188, 65, 82, 111}},
        {Control::half_wave_overlay_picture, {179, 65, 99, 145}},
        {Control::half_wave_empty_holes_overlay, {148, 77, 65, 118}},
        {Control::full_wave_empty_holes_overlay, {161, 64, 88, 128}},
        {Control::missing_transformer, {98, 51, 114, 162}},
        {Control::missing_diode_d1, {212, 72, 17, 53}},
        {Control::missing_diode_d2, {233, 72, 19, 51}},
        {Control::missing_diode_d3, {212, 127, 18, 50}},
        {Control::missing_diode_d4, {231, 126, 27, 59}},
        {Control::missing_diode_d4_for_fullwave, {225, 124, 38, 59}},
        {Control::missing_resistor, {333, 129, 25, 63}},
    };
    for (const auto& bp : hidden_pictures) {
        auto* p = Make_picture(root, Name(bp.control), bp.place, Name(bp.control));
        p->hide();
        // Drawn over the board, but the hotspots beneath still take the clicks.
        p->pass_clicks_through();
    }

    // Every part area becomes a double-click hotspot. Only the hinted ones take Tab and click
    // focus. The unhinted ones sit over the capacitor and the resistor's lower end and only catch
    // clicks.
    for (const auto& part : part_hotspots) {
        const QString hint = *part.hint ? QCoreApplication::translate("Velmora", part.hint) : QString();
        // Named by the exercise, as the board of its supply letters the part.
        auto* hotspot = Make_hotspot(root, Name(part.control), part.place, hint, Hotspot::Activation::Double_click, {});
        if (!hint.isEmpty())
            hotspot->setFocusPolicy(Qt::StrongFocus);
    }
    // Single-click hotspots, one per test point. The table of places is indexed from zero, so
    // point 1 reads test_point_places[0]. A test point numbered beyond the table's 24 entries
    // would index past its end.
    for (const Test_point& tp : Test_points())
        Make_hotspot(root, Name(Test_point_hotspot(tp.number)),
            { tp.area.left, tp.area.top, tp.area.width, tp.area.height },
            QCoreApplication::translate("Velmora", tp.hint.data()), Hotspot::Activation::Single_click,
            Test_point_accessible_name(
                tp.number, QCoreApplication::translate("Velmora", test_point_places[tp.number - 1])));
}

// Called when a supply is shown. It renames every test point for screen readers, using the given
// supply type.
void Workbench_screen::name_test_points_for(const std::string& supply_type)
{
    // The diode positions carry the names this board letters its diodes with.
    for (const Test_point& tp : Test_points()) {
        const std::string board_name = Test_point_name(supply_type, tp.number);
        // Points 10 to 17 are the tops and bottoms of D1 to D4 in the places table.
        const bool diode_position = tp.number >= 10 && tp.number <= 17;
        // A non-bridge board's own letter for a diode point replaces the generic place. If the
        // board has no name for it, the generic place stays. The bridge always keeps the generic
        // places.
        const QString place = diode_position && supply_type != "bridge" && !board_name.empty()
            ? QString::fromStdString(board_name)
            : QCoreApplication::translate("Velmora", test_point_places[tp.number - 1]);
        // The lookup runs from the screen itself, not design_root, and assumes every test point
        // hotspot exists.
        findChild<QWidget*>(Name(Test_point_hotspot(tp.number)))
            ->setAccessibleName(Test_point_accessible_name(tp.number, place));
    }
}

void Workbench_screen::build_instruments(QWidget* root)
{
    Make_picture(root, Name(Control::scope_and_meter_body), {407, 15, 229, 236}, QStringLiteral("scope_and_meter_body"));
    Make_picture(root, QStringLiteral("Image9"), {333, 183, 136, 94}, QStringLiteral("black_test_lead"))->pass_clicks_through();

    // Three overlapping outlines make the scope screen's frame. The filled white one is built
    // first and so lies beneath the other two.
    auto* frame_one = new Shape(root, Name(Control::Scope_Screen_Frame_one), Qt::black, 1, Qt::white);
    frame_one->setGeometry(417, 27, 204, 87);
    auto* frame_two = new Shape(root, Name(Control::Scope_screen_frame_two), Qt::black, 2, QColor());
    frame_two->setGeometry(415, 26, 208, 88);
    auto* frame_three = new Shape(root, Name(Control::Scope_Screen_Frame_Three), Qt::white, 2, QColor());
    frame_three->setGeometry(416, 27, 206, 86);
    // A Shape swallows clicks by default. These frames are made transparent so they do not.
    for (QWidget* w : {static_cast<QWidget*>(frame_one), static_cast<QWidget*>(frame_two), static_cast<QWidget*>(frame_three)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    Make_picture(root, Name(Control::Voltmeter_logo), {490, 134, 122, 92}, QStringLiteral("Voltmeter_logo"));
    Make_picture(root, Name(Control::Oscilloscope_logo), {533, 185, 87, 46}, QStringLiteral("Oscilloscope_logo"));
    Make_label(root, Name(Control::Voltmeter_Caption), { 477, 114, 116, 16 },
        QCoreApplication::translate("Velmora", "Digital Voltmeter"), Ui_font(11), Qt::black, QColor(), Qt::AlignCenter);
    Make_label(root, Name(Control::Scope_Position_label), { 572, 114, 37, 13 },
        QCoreApplication::translate("Velmora", "Position"), Ui_font(10), Qt::black, QColor(), Qt::AlignCenter);

    const struct {
        Control control;
        QPoint place;
        const char* art;
        const char* name;
    } arrows[] = {
        { Control::scope_up_arrow, { 583, 127 }, "arrow_up", QT_TRANSLATE_NOOP("Velmora", "Move trace up") },
        { Control::scope_down_arrow, { 583, 159 }, "arrow_down", QT_TRANSLATE_NOOP("Velmora", "Move trace down") },
        { Control::scope_left_arrow, { 567, 143 }, "arrow_left", QT_TRANSLATE_NOOP("Velmora", "Move trace left") },
        { Control::scope_right_arrow, { 599, 143 }, "arrow_right", QT_TRANSLATE_NOOP("Velmora", "Move trace right") },
    };
    // Flat glyph buttons, each 17x19, arranged as a cross around the Position label.
    for (const auto& a : arrows) {
        auto* b = new Glyph_button(root, Name(a.control), QString::fromLatin1(a.art), true);
        b->setGeometry(QRect(a.place, QSize(17, 19)));
        b->setAccessibleName(QCoreApplication::translate("Velmora", a.name));
    }

    // The gray copy lies one pixel down and right, over the white one: engraved lettering. A dark gray
    // (5.7:1 on silver) keeps it readable; the white copy still gives the engraved edge.
    const QColor engraved_gray(64, 64, 64);
    // Both headings start empty. The gray copy is built second, so it is drawn over the white one.
    Make_label(root, Name(Control::Heading_main_label), {12, 16, 385, 25}, {}, Ui_font(16, true, true), Qt::white, QColor(),
               Qt::AlignCenter);
    Set_decorative(Make_label(root, Name(Control::Heading_main_label_2), {13, 17, 385, 25}, {}, Ui_font(16, true, true),
                              engraved_gray, QColor(), Qt::AlignCenter));
}

// Every lead piece and the probe are built at placeholder positions. Lead_run_top and Probe_start
// give their first rows and corner.
void Workbench_screen::build_probe(QWidget* root)
{
    // The red lead, laid from the instrument back to the probe so the probe
    // lies on top; none of it takes clicks.
    for (Control c : Horizontal_lead_segments)
        Make_picture(root, Name(c), {0, Lead_run_top, 35, 32}, QStringLiteral("red_lead_horizontal"))->pass_clicks_through();
    // One size per vertical segment, indexed alongside Vertical_lead_segments. That list must hold
    // no more than five entries.
    const QSize vertical_sizes[] = {{12, 35}, {12, 34}, {12, 33}, {11, 34}, {11, 34}};
    for (std::size_t i = 0; i < Vertical_lead_segments.size(); ++i) {
        auto* segment = Make_picture(root, Name(Vertical_lead_segments[i]), QRect(QPoint(0, 0), vertical_sizes[i]), {});
        // One cable drawing at its own size serves the slightly narrower pieces too.
        segment->set_art(QStringLiteral("red_lead_vertical"), false);
        segment->pass_clicks_through();
    }
    // The bend lies over the ends of the straight runs it joins.
    Make_picture(root, Name(Control::red_lead_upturn), {0, Lead_run_top, 42, 40}, QStringLiteral("red_lead_upturn"))
        ->pass_clicks_through();
    Make_picture(root, Name(Control::red_probe_lead_end), {0, 0, 49, 51}, QStringLiteral("red_probe_lead_end"))
        ->pass_clicks_through();
    Make_picture(root, Name(Control::red_probe_tip_icon), {Probe_start.left, Probe_start.top, 34, 34},
                 QStringLiteral("red_probe_tip_icon"))
        ->pass_clicks_through();
}

// Every connection holds the session by reference. The session must outlive this screen's
// connections. The clicked signal serves mouse, keyboard and accessible presses alike.
void Workbench_screen::connect_to(Session& session)
{
    QWidget* root = design_root();
    const auto find = [root](Control c) { return root->findChild<QWidget*>(Name(c)); };
    for (const Test_point& tp : Test_points()) {
        auto* hotspot = static_cast<Hotspot*>(find(Test_point_hotspot(tp.number)));
        const int number = tp.number;
        // The number is copied into the lambda, so each hotspot probes its own point.
        connect(hotspot, &QAbstractButton::clicked, this, [&session, number] { session.probe(number); });
    }
    for (const auto& part : part_hotspots) {
        auto* hotspot = static_cast<Hotspot*>(find(part.control));
        const Control c = part.control;
        connect(hotspot, &QAbstractButton::clicked, this, [&session, c] { session.test_part_on_ohmmeter(c); });
    }
    // Wires a button's click to a Session member function with no arguments. The member pointer is
    // called on the captured session.
    const auto on_click = [&](Control c, void (Session::*handler)()) {
        connect(static_cast<QAbstractButton*>(find(c)), &QAbstractButton::clicked, this,
                [&session, handler] { (session.*handler)(); });
    };
    on_click(Control::scope_up_arrow, &Session::raise_trace);
    on_click(Control::scope_down_arrow, &Session::lower_trace);
    on_click(Control::scope_left_arrow, &Session::move_trace_left);
    on_click(Control::scope_right_arrow, &Session::move_trace_right);
    on_click(Control::ohmmeter_on_button, &Session::switch_ohmmeter_on);
    on_click(Control::ohmmeter_off_button, &Session::switch_ohmmeter_off);
    on_click(Control::ohmmeter_change_sign_button, &Session::reverse_ohmmeter_leads);
    on_click(Control::ohmmeter_cancel_button, &Session::put_part_back);
    on_click(Control::grade_button, &Session::grade_selected_part);
    on_click(Control::quit_exercise_button, &Session::quit_exercise);
    on_click(Control::next_supply_button, &Session::next_supply);
    // Radio groups report only user choices, so a selection made by the program does not reach the
    // session.
    for (Control group : {Control::answer_list, Control::Scope_Vertical_Gain_Radiogroup, Control::Scope_AC_DC_Selection})
        connect(static_cast<Radio_group*>(find(group)), &Radio_group::item_chosen, this,
                [&session, group] { session.radio_item_clicked(group); });
    auto* explain = root->findChild<QPushButton*>(QStringLiteral("Explain_button"));
    // Opens the explanation only when one is available for the current supply. The panel is built
    // on first use.
    connect(explain, &QPushButton::clicked, this, [this, &session] {
        if (Debrief_available(session))
            debrief()->open(Debrief_of_current_supply(session));
    });
    connect(drift_timer_, &QTimer::timeout, this, [&session] { session.meter_drift_tick(); });
    // Keyboard probing needs the session, so it is wired here rather than in the constructor.
    connect_test_point_keys(session);
    connect(on_task_timer_, &QTimer::timeout, this, [&session] { session.on_task_tick(); });
}

namespace {
// How long a typed "1" or "2" waits for the second digit of 10..24.
constexpr int Second_digit_wait = 700;
} // namespace

// Stores the session for eventFilter and probe_by_key. It sets up the digit shortcuts and the wait
// for a second digit. It then installs this screen as the filter on every test point hotspot for
// arrow navigation.
void Workbench_screen::connect_test_point_keys(Session& session)
{
    session_ = &session;
    second_digit_timer_ = new QTimer(this);
    second_digit_timer_->setSingleShot(true);
    second_digit_timer_->setInterval(Second_digit_wait);
    // When the wait runs out, the lone first digit is probed as a one-digit number.
    connect(second_digit_timer_, &QTimer::timeout, this, [this] {
        const int number = first_digit_;
        first_digit_ = 0;
        probe_by_key(number);
    });
    for (int digit = 0; digit <= 9; ++digit) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_0 + digit), this);
        // The digits act only while the focus is in this screen or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, digit] { type_test_point_digit(digit); });
    }
    for (const Test_point& tp : Test_points())
        design_root()->findChild<QWidget*>(Name(Test_point_hotspot(tp.number)))->installEventFilter(this);
}

// Traces: 1 then 5 within the wait probes 15. 2 then 9 gives 29, too high, so the 9 is taken alone
// and probes point 9. A 1 or 2 that follows an unusable pair starts a new wait. 0 typed with no
// first digit does nothing.
void Workbench_screen::type_test_point_digit(int digit)
{
    if (first_digit_ != 0) {
        const int number = first_digit_ * 10 + digit;
        first_digit_ = 0;
        second_digit_timer_->stop();
        // An unusable two-digit number falls through, and the second digit is handled as if typed
        // first.
        if (number <= Test_point_count) {
            probe_by_key(number);
            return;
        }
    }
    // 1 and 2 may begin 10..24; the other digits are whole numbers at once.
    if (digit == 1 || digit == 2) {
        first_digit_ = digit;
        second_digit_timer_->start();
    } else if (digit >= 3) {
        probe_by_key(digit);
    }
}

// As a click would: the probe moves there (and the move is charged), and the
// point has the focus, so that the arrows go on from it.
void Workbench_screen::probe_by_key(int number)
{
    // Also rejects the 0 left when the timer fires with no digit pending.
    if (number < 1 || number > Test_point_count)
        return;
    auto* hotspot = qobject_cast<QAbstractButton*>(design_root()->findChild<QWidget*>(Name(Test_point_hotspot(number))));
    // A point that is hidden, disabled or not reachable is ignored, so a key cannot probe through
    // a cover.
    if (!hotspot || !hotspot->isVisible() || !hotspot->isEnabled() || !Is_reachable(hotspot))
        return;
    // Focus goes first, so the arrow keys continue from the probed point. The click then goes
    // through the same path as the mouse.
    hotspot->setFocus(Qt::ShortcutFocusReason);
    hotspot->click();
}

// Only key presses on the test point hotspots are handled here. Everything else, and everything
// before a session is connected, goes to Design_stage.
bool Workbench_screen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !session_)
        return Design_stage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad lets the key through unhandled.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    Board_direction direction;
    switch (key->key()) {
    case Qt::Key_Left: direction = Board_direction::Left; break;
    case Qt::Key_Right: direction = Board_direction::Right; break;
    case Qt::Key_Up: direction = Board_direction::Up; break;
    case Qt::Key_Down: direction = Board_direction::Down; break;
    default: return false;
    }
    // The watched widget is matched against each test point to learn its number. If none matches,
    // from stays 0.
    int from = 0;
    for (const Test_point& tp : Test_points())
        if (watched == design_root()->findChild<QWidget*>(Name(Test_point_hotspot(tp.number))))
            from = tp.number;
    // Before a supply type is known, the bridge layout is used to find the neighbour.
    const int to = Nearest_test_point(from, direction, session_->supply_type().empty() ? "bridge" : session_->supply_type());
    // Focus only moves to a different point that can be reached. Otherwise it stays where it is,
    // but the arrow key is still consumed.
    if (auto* next = design_root()->findChild<QWidget*>(Name(Test_point_hotspot(to))); next && to != from && Is_reachable(next))
        next->setFocus(Qt::TabFocusReason);
    // The arrows never leave the board for the number order.
    return true;
}

// The panel is created once and then reused. It is placed under the board so the board stays
// visible.
Debrief_panel* Workbench_screen::debrief()
{
    // Built when first asked for: most supplies are never explained, and
    // the workbench is built before the splash can be shown.
    if (!debrief_) {
        QWidget* root = design_root();
        // Across the whole bench below the board, so the rings on the board
        // stay in sight, the text takes few lines and the table has room for
        // every row; raised above the covers that follow a grading when it opens.
        debrief_ = new Debrief_panel(root, {2, 218, 636, 258});
        // The panel closes when the score cover is hidden.
        debrief_->close_when_hidden(root->findChild<QWidget*>(Name(Control::Score_page_text_cover_panel)));
        auto* explain = root->findChild<QPushButton*>(QStringLiteral("Explain_button"));
        // When the panel closes, focus goes back to the Explain button that opened it.
        connect(debrief_, &Debrief_panel::closed, explain, [explain] { explain->setFocus(Qt::OtherFocusReason); });
        embed_part(debrief_);
    }
    return debrief_;
}

// The ohmmeter, the parts that can sit on it and its buttons.
void Workbench_screen::build_ohmmeter(QWidget* root)
{
    Make_picture(root, Name(Control::ohmmeter_picture), {114, 266, 214, 206}, QStringLiteral("ohmmeter_picture"));
    Make_picture(root, Name(Control::Ohmmeter_brand_label), {200, 332, 88, 47}, QStringLiteral("Ohmmeter_brand_label"));
    // The reversed-polarity mark starts hidden and lets clicks through.
    auto* reversed = Make_picture(root, Name(Control::plus_minus_reversed), {189, 404, 36, 13},
                                  QStringLiteral("plus_minus_reversed"));
    reversed->pass_clicks_through();
    reversed->hide();
    const struct {
        Control control;
        QRect place;
        const char* art;
    } parts[] = {
        {Control::transformer_on_ohmmeter_primary, {21, 292, 116, 150}, "transformer_on_ohmmeter_primary"},
        {Control::transformer_on_ohmmeter_with_ct, {22, 293, 121, 153}, "transformer_on_ohmmeter_with_ct"},
        {Control::transformer_on_ohmmeter_no_CT, {24, 291, 113, 155}, "transformer_on_ohmmeter_no_CT"},
        {Control::diode_on_ohmmeter, {119, 343, 17, 84}, "diode_on_ohmmeter"},
        {Control::resistor_on_ohmmeter, {118, 338, 24, 93}, "resistor_on_ohmmeter"},
    };
    // One picture per part that can go on the ohmmeter. All start hidden.
    for (const auto& p : parts)
        Make_picture(root, Name(p.control), p.place, QString::fromLatin1(p.art))->hide();

    const struct {
        Control control;
        QRect place;
        const char* art;
        const char* hint;
        const char* does;
    } buttons[] = {
        { Control::ohmmeter_off_button, { 251, 389, 20, 16 }, "ohm_off",
            QT_TRANSLATE_NOOP("Velmora", "Select if finished with ohmmeter."),
            QT_TRANSLATE_NOOP("Velmora", "Ohmmeter off, part back on the board") },
        { Control::ohmmeter_on_button, { 270, 389, 21, 16 }, "ohm_on",
            QT_TRANSLATE_NOOP("Velmora", "Two points for each use."),
            QT_TRANSLATE_NOOP("Velmora", "Ohmmeter on, costs two points") },
        { Control::ohmmeter_change_sign_button, { 251, 404, 40, 16 }, "ohm_sign",
            QT_TRANSLATE_NOOP("Velmora", "Click on +/- to switch test lead polarity"),
            QT_TRANSLATE_NOOP("Velmora", "Swap the ohmmeter's test leads") },
        { Control::ohmmeter_cancel_button, { 251, 419, 40, 16 }, "ohm_cancel",
            QT_TRANSLATE_NOOP("Velmora", "Leave ohmmeter without using."),
            QT_TRANSLATE_NOOP("Velmora", "Cancel, leave the ohmmeter without using it") },
    };
    // The hint is both the tooltip and the accessible description. The accessible name says what
    // the button does.
    for (const auto& b : buttons) {
        auto* button = new Glyph_button(root, Name(b.control), QString::fromLatin1(b.art), true);
        button->setGeometry(b.place);
        button->setToolTip(QCoreApplication::translate("Velmora", b.hint));
        button->setAccessibleName(QCoreApplication::translate("Velmora", b.does));
        button->setAccessibleDescription(QCoreApplication::translate("Velmora", b.hint));
    }
}

// The notebook is built after the ohmmeter, so it lies over it.
void Workbench_screen::build_notebook(QWidget* root)
{
    auto* tabs = new QTabWidget(root);
    tabs->setObjectName(Name(Control::notebook));
    tabs->setGeometry(2, 265, 422, 209);
    tabs->setFont(Ui_font(11));
    tabs->setDocumentMode(false);
    // The notebook lies over the ohmmeter: opaque to its very edges, so
    // nothing of the ohmmeter shows through at any scale.
    Set_colours(tabs, Qt::black, Silver);

    // Each page takes the bold 13-point font and the silver background.
    const auto make_page = [&](const QString& caption) {
        auto* page = new QWidget;
        page->setFont(Ui_font(13, true));
        Set_colours(page, Qt::black, Silver);
        tabs->addTab(page, caption);
        return page;
    };

    // All three schematics start hidden.
    QWidget* schematic = make_page(QCoreApplication::translate("Velmora", "Schematic Diagram"));
    // Each diagram 1.45 times its first size, centred on the page: at the
    // first size its lettering was five pixels high on a 1366x768 screen.
    Make_picture(schematic, Name(Control::half_wave_schematic), {11, 17, 396, 146}, QStringLiteral("half_wave_schematic"))->hide();
    Make_picture(schematic, Name(Control::Full_wave_schematic_Diagram), {13, 13, 392, 154},
                 QStringLiteral("Full_wave_schematic_Diagram"))
        ->hide();
    Make_picture(schematic, Name(Control::Bridge_type_schematic_2), {14, 23, 389, 133}, QStringLiteral("Bridge_type_schematic_2"))
        ->hide();

    QWidget* about = make_page(QCoreApplication::translate("Velmora", "About"));
    Make_picture(about, QStringLiteral("Image1"), {8, 4, 410, 137}, QStringLiteral("about_picture"));

    QWidget* specs = make_page(QCoreApplication::translate("Velmora", "Part Specifications"));
    const Control spec_labels[] = {Control::Component_spec_1, Control::Component_spec_2, Control::Component_spec_3,
                                   Control::Component_spec_4, Control::Component_spec_5};
    // Five spec lines, 16 pixels apart from y=48. The first is narrower: 316 pixels against 348.
    for (int i = 0; i < 5; ++i)
        Make_label(specs, Name(spec_labels[i]), {96, 48 + 16 * i, i == 0 ? 316 : 348, 16}, {}, Ui_font(13, true), Qt::black);

    QWidget* score = make_page(QCoreApplication::translate("Velmora", "User Score"));
    const struct {
        Control control;
        QRect place;
    } lines[] = {
        {Control::User_Score_line_four, {23, 6, 390, 17}}, {Control::User_Score_third_line, {21, 22, 385, 18}},
        {Control::User_Score_top_line, {22, 37, 238, 19}}, {Control::User_Score_second_line, {158, 38, 241, 16}},
        {Control::User_Score_line_five, {22, 53, 390, 18}},
    };
    // The lines overlap a little; drawn without a background of their own,
    // none of them paints over the letters of its neighbour.
    for (const auto& l : lines)
        Make_label(score, Name(l.control), l.place, {}, Ui_font(13), QColor(0, 0, 255), QColor(),
                   Qt::AlignLeft | Qt::AlignTop);
    // The scoring memo whose lines Whole_lines_above keeps whole when the score cover lies over
    // it. Its object name is how build_answer finds it.
    Make_label(score, QStringLiteral("Memo1"), { 32, 72, 357, 78 },
        QCoreApplication::translate("Velmora",
            "SCORING                                           \n"
            "Ten power supplies have to be repaired each game.  13 points are\n"
            "available for  servicing each power supply. Moving the voltmeter or\n"
            "oscilloscope lead to another point cost 1 point. Testing with the ohmmeter\n"
            "cost 2 points. Selecting the wrong part cost 5 points. Your total score\n"
            "is the sum of all unused points."),
        Ui_font(11), Qt::black, Silver, Qt::AlignLeft | Qt::AlignTop);
    // Covers the score page with the practice note. It starts hidden.
    auto* practice = Make_panel(score, Name(Control::Grade_Information_Cover_Panel), {0, -8, 409, 180}, Silver);
    Make_label(practice, Name(Control::No_scoring_memo_for_practice), { 48, 31, 304, 53 },
        QCoreApplication::translate("Velmora",
            "This is a simulation of a functional circuit for  use in  \n"
            "practicing measurement. There is no scoring.  Only\n"
            "troubleshooting exercises are scored."),
        Ui_font(11, true), Qt::black, QColor(), Qt::AlignLeft | Qt::AlignTop);
    practice->hide();
}

void Workbench_screen::build_answer(QWidget* root)
{
    // Holds the next-supply and Explain buttons. It is the cover the memo's mask follows and the
    // panel that closes the explanation when hidden. It starts hidden.
    auto* score_cover = Make_panel(root, Name(Control::Score_page_text_cover_panel), {25, 381, 379, 78}, Silver);
    Make_button(score_cover, Name(Control::next_supply_button), { 127, 40, 116, 24 },
        QCoreApplication::translate("Velmora", "Next Power Supply"), Ui_font(11));
    Make_button(score_cover, QStringLiteral("Explain_button"), { 250, 40, 64, 24 },
        QCoreApplication::translate("Velmora", "Explain"), Ui_font(11))
        ->setToolTip(QCoreApplication::translate("Velmora", "What was wrong, and which readings would have shown it"));
    score_cover->hide();
    // The cover over the score page leaves the memo's lines whole.
    auto* memo = root->findChild<QWidget*>(Name(Control::notebook))->findChild<QLabel*>(QStringLiteral("Memo1"));
    // The filter is parented to the cover and is destroyed with it.
    score_cover->installEventFilter(new Whole_lines_above(memo, score_cover));

    std::vector<Radio_group::Item> items;
    const char* names[] = { QT_TRANSLATE_NOOP("Velmora", "Switch"), QT_TRANSLATE_NOOP("Velmora", "Fuse"),
        QT_TRANSLATE_NOOP("Velmora", "Transformer primary"), QT_TRANSLATE_NOOP("Velmora", "Transformer secondary"),
        QT_TRANSLATE_NOOP("Velmora", "Capacitor C1"), QT_TRANSLATE_NOOP("Velmora", "Resistor R1"),
        QT_TRANSLATE_NOOP("Velmora", "Regulator U1"), QT_TRANSLATE_NOOP("Velmora", "Diode D1"),
        QT_TRANSLATE_NOOP("Velmora", "Diode D2"), QT_TRANSLATE_NOOP("Velmora", "Diode D3"),
        QT_TRANSLATE_NOOP("Velmora", "Diode D4") };
    // Eleven parts. Item k sits at y = 14k, so from 14 down to 154, inside the 173-pixel group.
    // names is indexed from zero.
    for (int k = 1; k <= 11; ++k)
        items.push_back({ QCoreApplication::translate("Velmora", names[k - 1]), { 8, 14 * k, 147, 14 } });
    // The caption is drawn by the group and also given as its accessible name.
    auto* list = new Radio_group(
        root, Name(Control::answer_list), QCoreApplication::translate("Velmora", "SELECT PART TO REPLACE"), items);
    list->setGeometry(454, 264, 159, 173);
    list->setFont(Ui_font(11));
    Set_colours(list, Qt::black, Silver);
    list->setToolTip(QCoreApplication::translate("Velmora", "Selection graded when \"Grade selection\" is clicked."));
    list->setAccessibleDescription(list->toolTip());
    list->setAccessibleName(QCoreApplication::translate("Velmora", "SELECT PART TO REPLACE"));

    // The correct-answer arrow starts hidden.
    auto* arrow = Make_picture(root, Name(Control::right_answer_arrow), {425, 264, 31, 31},
                               QStringLiteral("answer_arrow"));
    arrow->setToolTip(QCoreApplication::translate("Velmora", "Points to the correct part to replace."));
    arrow->setAccessibleName(QCoreApplication::translate("Velmora", "Points to the correct part to replace."));
    arrow->setAccessibleDescription(arrow->toolTip());
    arrow->hide();

    // Grade and Quit are built last, so they lie above the covers.
    Make_button(root, Name(Control::grade_button), { 439, 443, 94, 24 },
        QCoreApplication::translate("Velmora", "Grade selection"), Ui_font(11));
    Make_button(root, Name(Control::quit_exercise_button), { 536, 443, 94, 24 },
        QCoreApplication::translate("Velmora", "Quit exercise"), Ui_font(11));
}

} // namespace velmora::ui
