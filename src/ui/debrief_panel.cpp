// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/debrief_panel.h"

#include "instruments/test_points.h"
#include "ui/builders.h"
#include "ui/design_stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QApplication>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {

const QColor Tell_tale_colour(200, 0, 120);
const QColor Tell_tale_row(255, 236, 170);

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A ring around a test point on the board; it only draws.
class Tell_tale_ring final : public QWidget {
public:
    Tell_tale_ring(QWidget* board, QRect around)
        : QWidget(board)
    {
        setObjectName(QStringLiteral("Tell_tale_marker"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Design_stage::set_design_rect(this, around.adjusted(-6, -6, 6, 6));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = Design_scale(this);
        p.setPen(QPen(Tell_tale_colour, 2.5 * s));
        p.setBrush(QColor(255, 220, 0, 70));
        p.drawEllipse(QRectF(rect()).adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s));
    }
};

} // namespace

Debrief_panel::Debrief_panel(QWidget* board, QRect place)
    : QFrame(board)
    , board_(board)
{
    setObjectName(QStringLiteral("Debrief_panel"));
    setAccessibleName(QCoreApplication::translate("Velmora", "What was wrong with this power supply"));
    setGeometry(place);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    Set_colours(this, Qt::black, Silver);

    title_ = Make_label(this, QStringLiteral("Debrief_fault"), { 8, 4, 340, 19 }, {}, Ui_font(14, true), Navy);
    close_ = Make_button(this, QStringLiteral("Debrief_close_button"), { 356, 4, 58, 20 },
        QCoreApplication::translate("Velmora", "Close"), Ui_font(11));
    connect(close_, &QPushButton::clicked, this, &Debrief_panel::close_debrief);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Debrief_text"));
    text_->setAccessibleName(
        QCoreApplication::translate("Velmora", "What the fault does and the readings that give it away"));
    text_->setGeometry(6, 26, 410, 106);
    text_->setFont(Ui_font(10));
    text_->document()->setDocumentMargin(3);
    text_->setFocusPolicy(Qt::StrongFocus);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("Debrief_probe_table"));
    table_->setAccessibleName(
        QCoreApplication::translate("Velmora", "Test points you probed, in order, beside a working supply"));
    table_->setGeometry(6, 135, 410, 68);
    table_->setFont(Ui_font(10));
    table_->setHorizontalHeaderLabels({ QCoreApplication::translate("Velmora", "Test point"),
        QCoreApplication::translate("Velmora", "Setting"), QCoreApplication::translate("Velmora", "You saw"),
        QCoreApplication::translate("Velmora", "Working supply") });
    table_->horizontalHeader()->setFont(Ui_font(10, true));
    table_->horizontalHeader()->setFixedHeight(16);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(14);
    table_->setColumnWidth(0, 118);
    table_->setColumnWidth(1, 44);
    table_->setColumnWidth(2, 118);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(true);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the next control
    // Escape closes the lesson whichever of its controls has the focus.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, &Debrief_panel::close_debrief);

    hide();
}

void Debrief_panel::open(const Debrief& debrief)
{
    title_->setText(Q(debrief.fault));
    title_->setAccessibleName(Q(debrief.fault));

    // Paragraphs a short step apart: the panel has little height to spare.
    const QString paragraph = QStringLiteral("<p style=\"margin:0 0 4px 0\">");
    html_ = paragraph + Q(debrief.explanation).toHtmlEscaped() + QStringLiteral("</p>");
    html_ += paragraph + QStringLiteral("<b style=\"color:%1\">").arg(Tell_tale_colour.name())
        + Q(debrief.tell_tale).toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!debrief.ohmmeter.empty())
        html_ += paragraph + Q(debrief.ohmmeter).toHtmlEscaped() + QStringLiteral("</p>");

    fill_table(debrief);
    lay_out();

    for (QWidget* m : markers_)
        delete m;
    markers_.clear();
    for (const Reading_place& place : debrief.tell_tale_places) {
        const Rect a = Test_point_for(place.point).area;
        const QRect around(a.left, a.top, a.width, a.height);
        const bool ringed = std::any_of(markers_.begin(), markers_.end(),
            [&](QWidget* m) { return Design_stage::design_rect(m) == around.adjusted(-6, -6, 6, 6); });
        if (!ringed)
            markers_.push_back(new Tell_tale_ring(board_, around));
    }

    show();
    raise();
    for (QWidget* m : markers_) {
        m->show();
        m->raise();
    }
    text_->setFocus(Qt::OtherFocusReason);
}

void Debrief_panel::lay_out()
{
    constexpr int top = 26, bottom = 203, gap = 3, width = 410;
    const double s = Design_scale(this);
    const auto scaled = [s](int design) { return static_cast<int>(std::lround(design * s)); };

    // The setting's column as wide as its heading, which some languages
    // make longer; the working supply's column, last, takes what is left.
    const QFontMetrics heading(table_->horizontalHeader()->font());
    const int setting_width
        = std::max(scaled(44), heading.horizontalAdvance(table_->horizontalHeaderItem(1)->text()) + scaled(8));
    table_->horizontalHeader()->setFixedHeight(scaled(16));
    table_->verticalHeader()->setMinimumSectionSize(scaled(14));
    table_->setColumnWidth(0, scaled(118));
    table_->setColumnWidth(1, setting_width);
    table_->setColumnWidth(2, scaled(118));
    // The tell-tale's rows, in bold, in the table's size at this scale.
    QFont bold = table_->font();
    bold.setBold(true);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < table_->columnCount(); ++column)
            if (QTableWidgetItem* item = table_->item(row, column); item && item->font().bold())
                item->setFont(bold);
    table_->resizeRowsToContents();

    // The text takes the height it needs, the table the rest, with room for
    // its header and its first row whole. A lesson longer than that (in some
    // languages most are) is set a size or two smaller, so that it shows
    // whole rather than behind a scroll bar. Measured at the screen's scale;
    // placed in design units.
    const int least_table = static_cast<int>(
        std::ceil((table_->horizontalHeader()->height() + table_->rowHeight(0) + 2 * table_->frameWidth()) / s));
    const int most = bottom - top - gap - least_table;
    const int frame = text_->frameWidth();
    int wanted = most;
    for (const int pixels : { 10, 9, 8 }) {
        text_->setHtml(html_);
        QTextCursor all(text_->document());
        all.select(QTextCursor::Document);
        QTextCharFormat size;
        size.setFontPointSize(Scaled_font(Ui_font(pixels), s).pointSizeF());
        all.mergeCharFormat(size);
        // Measured as wide as it is beside a scroll bar: a text that fits
        // there fits without one, and never brings one up by being narrowed.
        text_->document()->setTextWidth(scaled(width) - 2 * frame - text_->verticalScrollBar()->sizeHint().width());
        wanted = static_cast<int>(std::ceil((text_->document()->size().height() + 2 * frame) / s));
        if (wanted <= most)
            break;
    }
    const int text_height = std::clamp(wanted, 48, most);
    Design_stage::set_design_rect(text_, { 6, top, width, text_height });
    Design_stage::set_design_rect(table_, { 6, top + text_height + gap, width, bottom - top - text_height - gap });
    table_->resizeRowsToContents();
}

void Debrief_panel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // A new scale: the text is measured again at the new size.
    if (!html_.isEmpty())
        lay_out();
}

void Debrief_panel::fill_table(const Debrief& debrief)
{
    table_->clearSpans();
    table_->setRowCount(0);
    if (debrief.probes.empty()) {
        table_->setRowCount(1);
        table_->setSpan(0, 0, 1, 4);
        table_->setItem(0, 0,
            new QTableWidgetItem(QCoreApplication::translate("Velmora", "You probed no test point on this supply.")));
        return;
    }
    table_->setRowCount(static_cast<int>(debrief.probes.size()));
    QFont tell_tale_font = table_->font();
    tell_tale_font.setBold(true);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const Probe_row& probe = debrief.probes[static_cast<std::size_t>(row)];
        const QString cells[] = { Q(probe.point), Q(probe.setting), Q(probe.seen), Q(probe.working) };
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            if (probe.tell_tale) {
                item->setFont(tell_tale_font);
                item->setBackground(Tell_tale_row);
            }
            table_->setItem(row, column, item);
        }
    }
}

void Debrief_panel::close_debrief()
{
    if (isHidden())
        return;
    hide();
    for (QWidget* m : markers_)
        delete m;
    markers_.clear();
    emit closed();
}

void Debrief_panel::close_when_hidden(QWidget* w)
{
    w->installEventFilter(this);
}

void Debrief_panel::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close_debrief();
        return;
    }
    QFrame::keyPressEvent(e);
}

bool Debrief_panel::focusNextPrevChild(bool next)
{
    QList<QWidget*> ring;
    for (QWidget* w : { static_cast<QWidget*>(close_), static_cast<QWidget*>(text_), static_cast<QWidget*>(table_) })
        if (w->isVisible() && w->isEnabled())
            ring.append(w);
    if (ring.isEmpty())
        return QFrame::focusNextPrevChild(next);
    const qsizetype at = ring.indexOf(QApplication::focusWidget());
    const qsizetype n = ring.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    ring[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Debrief_panel::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Hide)
        close_debrief();
    return QFrame::eventFilter(watched, e);
}

} // namespace velmora::ui
