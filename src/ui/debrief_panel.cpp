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
#include <QStyle>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <array>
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

    const int width = place.width();
    title_ = Make_label(this, QStringLiteral("Debrief_fault"), { 8, 4, width - 82, 19 }, {}, Ui_font(14, true), Navy);
    close_ = Make_button(this, QStringLiteral("Debrief_close_button"), { width - 66, 4, 58, 20 },
        QCoreApplication::translate("Velmora", "Close"), Ui_font(11));
    connect(close_, &QPushButton::clicked, this, &Debrief_panel::close_debrief);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Debrief_text"));
    text_->setAccessibleName(
        QCoreApplication::translate("Velmora", "What the fault does and the readings that give it away"));
    text_->setGeometry(6, 26, width - 12, 106);
    text_->setFont(Ui_font(10));
    text_->document()->setDocumentMargin(3);
    text_->setFocusPolicy(Qt::StrongFocus);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("Debrief_probe_table"));
    table_->setAccessibleName(
        QCoreApplication::translate("Velmora", "Test points you probed, in order, beside a working supply"));
    table_->setGeometry(6, 135, width - 12, place.height() - 141);
    table_->setFont(Ui_font(10));
    table_->setHorizontalHeaderLabels({ QCoreApplication::translate("Velmora", "Test point"),
        QCoreApplication::translate("Velmora", "Setting"), QCoreApplication::translate("Velmora", "You saw"),
        QCoreApplication::translate("Velmora", "Working supply") });
    table_->horizontalHeader()->setFont(Ui_font(10, true));
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every column is sized to the panel; a cell too long for its column
    // wraps rather than pushing the table sideways.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(1);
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
    const QString paragraph = QStringLiteral("<p style=\"margin:0 0 3px 0\">");
    html_ = paragraph + Q(debrief.explanation).toHtmlEscaped() + QStringLiteral("</p>");
    html_ += paragraph + QStringLiteral("<b style=\"color:%1\">").arg(Tell_tale_colour.name())
        + Q(debrief.tell_tale).toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!debrief.ohmmeter.empty())
        html_ += paragraph + Q(debrief.ohmmeter).toHtmlEscaped() + QStringLiteral("</p>");
    if (!debrief.wrong_choices.empty())
        html_ += paragraph + Q(debrief.wrong_choices).toHtmlEscaped() + QStringLiteral("</p>");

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

void Debrief_panel::size_table(int pixels)
{
    const double s = Design_scale(this);
    Design_stage::set_design_font(table_, Ui_font(pixels));
    Design_stage::set_design_font(table_->horizontalHeader(), Ui_font(pixels, true));
    const QFont plain = Scaled_font(Ui_font(pixels), s);
    const QFont bold = Scaled_font(Ui_font(pixels, true), s);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < table_->columnCount(); ++column)
            if (QTableWidgetItem* item = table_->item(row, column))
                item->setFont(item->data(Qt::UserRole).toBool() ? bold : plain);

    // The two short columns as wide as their longest cell or heading; the
    // readings share the rest in proportion to what they hold, each at
    // least as wide as its heading.
    const QFontMetrics heading(table_->horizontalHeader()->font());
    const QFontMetrics cells(bold);
    const int pad = static_cast<int>(std::lround(10 * s));
    std::array<int, 4> wanted {};
    for (int column = 0; column < 4; ++column) {
        wanted[column] = heading.horizontalAdvance(table_->horizontalHeaderItem(column)->text()) + pad;
        for (int row = 0; row < table_->rowCount(); ++row)
            if (const QTableWidgetItem* item = table_->item(row, column); item && table_->columnSpan(row, column) == 1)
                wanted[column] = std::max(wanted[column], cells.horizontalAdvance(item->text()) + pad);
    }
    const int room = table_->width() - 2 * table_->frameWidth() - table_->verticalScrollBar()->sizeHint().width();
    // A test point's name never takes more than a third of the table.
    const int point = std::min(wanted[0], room / 3);
    const int setting = std::min(wanted[1], room / 6);
    const int readings = room - point - setting;
    const int least_seen = heading.horizontalAdvance(table_->horizontalHeaderItem(2)->text()) + pad;
    const int seen = std::clamp(readings * wanted[2] / std::max(1, wanted[2] + wanted[3]), least_seen, readings / 2 + readings / 4);
    table_->setColumnWidth(0, point);
    table_->setColumnWidth(1, setting);
    table_->setColumnWidth(2, seen);
    table_->setColumnWidth(3, readings - seen);
    table_->horizontalHeader()->setFixedHeight(heading.height() + static_cast<int>(std::lround(4 * s)));
    fit_rows();
}

void Debrief_panel::fit_rows()
{
    // Each row as high as its tallest cell's lines and a little air: the
    // style's own row height leaves half a line of padding, which the lesson
    // cannot spare. The text's width inside a cell is the style's.
    const double s = Design_scale(this);
    const int margin = table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
    for (int row = 0; row < table_->rowCount(); ++row) {
        int height = 0;
        for (int column = 0; column < table_->columnCount(); ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            if (!item)
                continue;
            int width = 0;
            for (int spanned = 0; spanned < table_->columnSpan(row, column); ++spanned)
                width += table_->columnWidth(column + spanned);
            height = std::max(height,
                QFontMetrics(item->font())
                    .boundingRect(QRect(0, 0, width - 2 * margin, 100000), Qt::TextWordWrap | Qt::AlignLeft, item->text())
                    .height());
        }
        table_->setRowHeight(row, height + static_cast<int>(std::lround(3 * s)));
    }
}

int Debrief_panel::measure_text(int pixels)
{
    const double s = Design_scale(this);
    text_->setHtml(html_);
    QTextCursor all(text_->document());
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(Scaled_font(Ui_font(pixels), s).pointSizeF());
    all.mergeCharFormat(size);
    // Measured as wide as it is beside a scroll bar: a text that fits there
    // fits without one, and never brings one up by being narrowed.
    const int frame = text_->frameWidth();
    text_->document()->setTextWidth(text_->width() - 2 * frame - text_->verticalScrollBar()->sizeHint().width());
    return static_cast<int>(std::ceil((text_->document()->size().height() + 2 * frame) / s));
}

void Debrief_panel::lay_out()
{
    const QRect panel = Design_stage::design_rect(this);
    const int top = 25, bottom = panel.height() - 5, gap = 3, width = panel.width() - 12;
    const double s = Design_scale(this);
    // Placed at full width first: the text and the columns are measured at it.
    Design_stage::set_design_rect(text_, { 6, top, width, 48 });
    Design_stage::set_design_rect(table_, { 6, top + 48 + gap, width, bottom - top - 48 - gap });
    const auto table_height = [&] {
        int rows = 0;
        for (int row = 0; row < table_->rowCount(); ++row)
            rows += table_->rowHeight(row);
        return static_cast<int>(std::ceil((table_->horizontalHeader()->height() + rows + 2 * table_->frameWidth()) / s));
    };

    // The text and every row of the table in the largest type that lets
    // both show whole; the text is set smaller before the table is. A
    // lesson that does not fit even in the smallest type keeps its text
    // whole and lets the table scroll.
    const struct {
        int text, table;
    } sizes[] = { { 12, 12 }, { 11, 11 }, { 10, 10 }, { 9, 10 }, { 9, 9 }, { 8, 9 }, { 8, 8 } };
    int text_height = 0;
    for (const auto& size : sizes) {
        size_table(size.table);
        text_height = measure_text(size.text);
        if (text_height + gap + table_height() <= bottom - top)
            break;
    }
    const int least_table = static_cast<int>(
        std::ceil((table_->horizontalHeader()->height() + table_->rowHeight(0) + 2 * table_->frameWidth()) / s));
    text_height = std::clamp(text_height, 40, bottom - top - gap - least_table);
    // The table right below the text and no taller than its rows: the
    // panel's silver under a short table shows where the readings end.
    const int table_top = top + text_height + gap;
    Design_stage::set_design_rect(text_, { 6, top, width, text_height });
    Design_stage::set_design_rect(table_, { 6, table_top, width, std::min(bottom - table_top, table_height() + 1) });
    fit_rows();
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
                item->setData(Qt::UserRole, true); // set in bold in the table's size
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
