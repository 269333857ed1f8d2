// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/my_results_screen.h"

#include "exercise/menu_logic.h"
#include "exercise/session.h"
#include "exercise/supply_review.h"
#include "record/local_record.h"
#include "record/results_setup.h"
#include "record/student_results.h"
#include "circuit/fault_explanations.h"
#include "ui/accessibility.h"
#include "ui/builders.h"
#include "ui/certificate_printing.h"
#include "ui/certificate_screen.h"
#include "ui/chart_kit.h"
#include "ui/exercise_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {

// The attempts nobody put a name to: quit, or their certificate never printed.
const char* const Unnamed_entry = QT_TRANSLATE_NOOP("Velmora", "(attempts without a name)");

// Hours appear only when there is at least one. For example, 3725 seconds gives h 1, m 2, s 5,
// shown as "1:02:05", and 125 seconds gives "2:05".
QString Duration(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    return h > 0 ? QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'))
                 : QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// Any ending other than "completed" or "quit", including an empty one, is shown as "not finished".
QString Ending(const record::Attempt_row& a)
{
    if (a.ending == QLatin1String("completed"))
        return QCoreApplication::translate("Velmora", "completed");
    if (a.ending == QLatin1String("quit"))
        return QCoreApplication::translate("Velmora", "quit");
    return QCoreApplication::translate("Velmora", "not finished");
}

// The system's short date and the hour and minute: enough to tell attempts apart.
QString When(const QDateTime& utc)
{
    // The date follows the system locale's short format, while the time is always 24-hour HH:mm,
    // whatever the locale.
    const QLocale system = QLocale::system();
    const QDateTime local = utc.toLocalTime();
    return system.toString(local.date(), Short_date_format(system)) + QLatin1Char(' ')
        + local.time().toString(QStringLiteral("HH:mm"));
}

// Every cell is read-only; the model is only for display.
QStandardItem* Cell(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(align);
    // What a narrow column cuts short is there in full on hovering.
    item->setToolTip(text);
    return item;
}

// Besides its text, the cell keeps the integer itself under Qt::UserRole.
QStandardItem* Number_cell(int n)
{
    auto* item = Cell(QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
    item->setData(n, Qt::UserRole);
    return item;
}

// A table of rows the student reads and picks one of: whole rows, one at a time.
QTableView* Make_table(QWidget* parent, const QString& name, QRect place, QStandardItemModel* model,
    const QString& accessible_name)
{
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setGeometry(place);
    table->setModel(model);
    table->setFont(Ui_font(11));
    // Selection covers whole rows and only one row at a time, so currentIndex().row() names the
    // chosen attempt or supply.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table rather than moving between its cells, which keeps the screen's tab
    // order usable.
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setHighlightSections(false);
    // The last column takes what the others leave, with the scroll bar or without.
    if (model->columnCount() > 0)
        table->horizontalHeader()->setSectionResizeMode(model->columnCount() - 1, QHeaderView::Stretch);
    table->horizontalHeader()->setMinimumSectionSize(8);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAccessibleName(accessible_name);
    Set_colours(table, Qt::black, Qt::white);
    return table;
}

// The columns' widths in design units; the last one takes what is left.
void Size_columns(QTableView* table, std::initializer_list<int> widths, double s)
{
    // Only the first widths.size() columns get a fixed size; the stretched last column is left
    // out. For example, with s = 1.5, 86 becomes 129, each row is the font height plus lround(6),
    // and the header is 3 taller than a row.
    int column = 0;
    for (int w : widths)
        table->horizontalHeader()->resizeSection(column++, static_cast<int>(std::lround(w * s)));
    const int row = QFontMetrics(table->font()).height() + static_cast<int>(std::lround(4 * s));
    table->verticalHeader()->setDefaultSectionSize(row);
    table->verticalHeader()->setMinimumSectionSize(row);
    table->horizontalHeader()->setFixedHeight(row + static_cast<int>(std::lround(2 * s)));
}

// Text from the record or the review is escaped before it enters the HTML built in show_supply.
QString Html(const std::string& s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

} // namespace

// The checks run in order: a missing or unopened record first, then a record that is open but not
// writable. Only a writable record reports its waiting results through Waiting_results_text.
QString Record_status_text(const record::Local_record* record, int waiting)
{
    if (!record || !record->is_open())
        return QCoreApplication::translate("Velmora", "Results are not recorded on this computer: the results record could not be opened.");
    if (!record->is_writable())
        return QCoreApplication::translate("Velmora", "The results record was written by a newer version of Velmora. It is only read: new results are "
                  "not recorded.");
    return record::Waiting_results_text(waiting);
}

My_results_screen::My_results_screen()
    : Design_stage(QSize(640, 480), Silver)
{
    setObjectName(QStringLiteral("My_results_page"));
    setWindowTitle(QStringLiteral("Velmora"));
    setAccessibleName(QCoreApplication::translate("Velmora", "Velmora, my results"));
    QWidget* root = design_root();
    root->setFont(Ui_font(11, true));

    Make_picture(root, QStringLiteral("My_results_logo"), { 6, 5, 72, 48 }, QStringLiteral("menu_logo"));
    const QString title = QCoreApplication::translate("Velmora", "My results");
    // Shadow and highlight copies of the title, as on the menu, read once.
    QLabel* const headings[] = {
        Make_label(root, QStringLiteral("My_results_heading_shadow"), { 86, 11, 330, 37 }, title, Ui_font(28, true), Gray),
        Make_label(root, QStringLiteral("My_results_heading_light"), { 84, 9, 330, 37 }, title, Ui_font(28, true), Qt::white),
        Make_label(root, QStringLiteral("My_results_heading"), { 85, 10, 330, 37 }, title, Ui_font(28, true), Qt::black) };
    Set_decorative(headings[0]);
    Set_decorative(headings[1]);

    // Beyond the 640 x 480 design: seen on wide screens only, as beside the menu.
    Make_picture(root, QStringLiteral("My_results_wide_panel"), { 640, 0, 214, 480 }, QStringLiteral("menu_wide_panel"));
    (new Bevel(root, QStringLiteral("My_results_bevel_top"), true))->setGeometry(8, 56, 624, 30);
    auto* name_label = Make_label(root, QStringLiteral("student_name_label"), { 14, 60, 56, 22 }, QCoreApplication::translate("Velmora", "&Name:"),
        Ui_font(11, true), Qt::black);
    // With NoInsert, a typed name filters the results but is never added to the list; names are
    // limited to 40 characters.
    name_box_ = new QComboBox(root);
    name_box_->setObjectName(QStringLiteral("student_name_box"));
    name_box_->setGeometry(72, 60, 228, 22);
    name_box_->setFont(Ui_font(11));
    name_box_->setEditable(true);
    name_box_->setInsertPolicy(QComboBox::NoInsert);
    name_box_->lineEdit()->setMaxLength(40);
    name_box_->setAccessibleName(QCoreApplication::translate("Velmora", "Name on the certificates"));
    // The box's line is what a screen reader lands on while typing.
    name_box_->lineEdit()->setAccessibleName(name_box_->accessibleName());
    name_label->setBuddy(name_box_);
    // Read as the label's words, without the mnemonic's marker.
    name_label->setAccessibleName(QString(name_label->text()).remove(u'&'));
    auto* exercise_label = Make_label(root, QStringLiteral("chart_exercise_label"), { 312, 60, 88, 22 },
        QCoreApplication::translate("Velmora", "&Chart of:"), Ui_font(11, true), Qt::black);
    exercise_box_ = new QComboBox(root);
    exercise_box_->setObjectName(QStringLiteral("chart_exercise_box"));
    exercise_box_->setGeometry(402, 60, 226, 22);
    exercise_box_->setFont(Ui_font(11));
    exercise_box_->setAccessibleName(QCoreApplication::translate("Velmora", "Exercise in the chart"));
    exercise_label->setBuddy(exercise_box_);
    exercise_label->setAccessibleName(QString(exercise_label->text()).remove(u'&'));

    Make_label(root, QStringLiteral("attempts_label"), { 10, 90, 300, 16 }, QCoreApplication::translate("Velmora", "Attempts"), Ui_font(11, true), Navy);
    // The five columns are Date, Exercise, Score, Time and Ended. fill_attempts relies on Time
    // being column 3.
    attempts_model_ = new QStandardItemModel(0, 5, this);
    attempts_model_->setHorizontalHeaderLabels({ QCoreApplication::translate("Velmora", "Date"), QCoreApplication::translate("Velmora", "Exercise"), QCoreApplication::translate("Velmora", "Score"), QCoreApplication::translate("Velmora", "Time"), QCoreApplication::translate("Velmora", "Ended") });
    attempts_table_ = Make_table(root, QStringLiteral("attempts_table"), { 8, 107, 376, 196 }, attempts_model_,
        QCoreApplication::translate("Velmora", "Attempts"));
    attempts_table_->setAccessibleDescription(QCoreApplication::translate("Velmora", "Enter opens the attempt's ten supplies."));

    // Charts returns an empty handle when the chart module cannot be used, and writes the reason
    // into no_charts_why_. Every later use of charts_ checks it first.
    charts_ = Charts(&no_charts_why_);
    if (charts_) {
        chart_view_ = charts_->make_line_chart(root);
    } else {
        // Without its module the page works on, with the reason in the chart's place.
        auto* missing = new QLabel(
            QCoreApplication::translate("Velmora", "The chart cannot be shown: %1").arg(no_charts_why_), root);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chart_view_ = missing;
    }
    // These settings apply to either the chart view or the label standing in its place.
    chart_view_->setObjectName(QStringLiteral("score_chart_view"));
    chart_view_->setGeometry(390, 90, 244, 213);
    chart_view_->setFocusPolicy(Qt::NoFocus);
    chart_view_->setAccessibleName(QCoreApplication::translate("Velmora", "Score and time on task over the attempts"));
    chart_view_->setStyleSheet(QStringLiteral("background: transparent"));

    Make_label(root, QStringLiteral("faults_missed_label"), { 10, 308, 370, 16 }, QCoreApplication::translate("Velmora", "Faults I missed most"),
        Ui_font(11, true), Navy);
    // fill_faults fills the four columns in this header's order.
    faults_model_ = new QStandardItemModel(0, 4, this);
    faults_model_->setHorizontalHeaderLabels({ QCoreApplication::translate("Velmora", "Fault"), QCoreApplication::translate("Velmora", "Supply"), QCoreApplication::translate("Velmora", "Missed"), QCoreApplication::translate("Velmora", "Wrong tries") });
    faults_table_ = Make_table(root, QStringLiteral("faults_missed_table"), { 8, 325, 376, 120 }, faults_model_,
        QCoreApplication::translate("Velmora", "Faults I missed most"));
    faults_table_->setAccessibleDescription(
        QCoreApplication::translate("Velmora", "Missed: not found after three wrong tries. Wrong tries: parts chosen before the right one."));

    (new Bevel(root, QStringLiteral("My_results_bevel_buttons"), true))->setGeometry(390, 310, 244, 135);
    open_button_ = Make_button(root, QStringLiteral("open_attempt_button"), { 402, 320, 220, 26 },
        QCoreApplication::translate("Velmora", "&Open attempt"), Ui_font(11));
    print_button_ = Make_button(root, QStringLiteral("print_certificate_again_button"), { 402, 352, 220, 26 },
        QCoreApplication::translate("Velmora", "&Print certificate again"), Ui_font(11));
    auto* back = Make_button(root, QStringLiteral("back_to_menu_button"), { 402, 404, 220, 30 },
        QCoreApplication::translate("Velmora", "&Back to the menu"), Ui_font(11, true));
    Set_colours(back, Navy);

    // The status line starts hidden; show_status fills it and shows it.
    status_ = Make_label(root, QStringLiteral("record_status"), { 10, 449, 622, 26 }, {}, Ui_font(11, true), Navy);
    status_->setWordWrap(true);
    status_->hide();

    // One attempt, opened over the page.
    attempt_panel_ = Make_panel(root, QStringLiteral("attempt_panel"), { 0, 52, 640, 428 }, Silver);
    (new Bevel(attempt_panel_, QStringLiteral("attempt_panel_bevel"), true))->setGeometry(6, 4, 628, 418);
    // open_attempt fills the heading for the attempt being shown.
    attempt_heading_ = Make_label(attempt_panel_, QStringLiteral("attempt_heading"), { 14, 8, 612, 20 }, {},
        Ui_font(13, true), Navy);
    // There is one row for each graded supply of the opened attempt, filled by open_attempt.
    supplies_model_ = new QStandardItemModel(0, 5, this);
    supplies_model_->setHorizontalHeaderLabels({ QCoreApplication::translate("Velmora", "No."), QCoreApplication::translate("Velmora", "Fault"), QCoreApplication::translate("Velmora", "Result"), QCoreApplication::translate("Velmora", "Points"), QCoreApplication::translate("Velmora", "Probes") });
    supplies_table_ = Make_table(attempt_panel_, QStringLiteral("supplies_table"), { 14, 32, 612, 198 },
        supplies_model_, QCoreApplication::translate("Velmora", "The ten supplies"));
    supply_text_ = new QTextBrowser(attempt_panel_);
    supply_text_->setObjectName(QStringLiteral("supply_review_text"));
    supply_text_->setGeometry(14, 235, 612, 146);
    supply_text_->setFont(Ui_font(11));
    supply_text_->setTabChangesFocus(true);
    supply_text_->setAccessibleName(QCoreApplication::translate("Velmora", "The supply and its lesson"));
    Set_colours(supply_text_, Qt::black, Qt::white);
    panel_print_button_ = Make_button(attempt_panel_, QStringLiteral("attempt_print_certificate_button"),
        { 14, 388, 220, 26 }, QCoreApplication::translate("Velmora", "Print certificate &again"), Ui_font(11));
    close_button_ = Make_button(attempt_panel_, QStringLiteral("close_attempt_button"), { 506, 388, 120, 26 },
        QCoreApplication::translate("Velmora", "Close"), Ui_font(11, true));
    Set_colours(close_button_, Navy);
    // The panel is created after the page's widgets, so it lies over them from y 52 down, leaving
    // the title in view; it stays hidden until open_attempt.
    attempt_panel_->hide();

    // There are two separate chains: one for the page, and one inside the attempt panel from
    // supplies_table_ to close_button_.
    setTabOrder(name_box_, exercise_box_);
    setTabOrder(exercise_box_, attempts_table_);
    setTabOrder(attempts_table_, faults_table_);
    setTabOrder(faults_table_, open_button_);
    setTabOrder(open_button_, print_button_);
    setTabOrder(print_button_, back);
    setTabOrder(supplies_table_, supply_text_);
    setTabOrder(supply_text_, panel_print_button_);
    setTabOrder(panel_print_button_, close_button_);
    set_first_focus(attempts_table_);

    // The connection is made before embed_design so that later scale changes resize the columns;
    // the call after it applies the current scale once.
    connect(this, &Design_stage::scale_changed, this, &My_results_screen::follow_scale);
    embed_design();
    follow_scale(scale());

    // Typing a name or picking one shows that student's results at once.
    connect(name_box_, &QComboBox::currentTextChanged, this, [this] {
        if (!filling_)
            show_student();
    });
    connect(exercise_box_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            draw_chart();
    });
    // Choosing an attempt sets the chart box to that attempt's exercise. That change reaches
    // draw_chart through the box's own connection, unless filling_ is set.
    connect(attempts_table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        update_buttons();
        // The chart follows the exercise of the attempt looked at.
        const int row = selected_row();
        if (row >= 0 && !filling_) {
            // If the attempt's exercise is not listed in the box, findData gives -1 and the chart
            // stays as it is.
            const int at = exercise_box_->findData(attempts_[static_cast<std::size_t>(row)].exercise);
            if (at >= 0)
                exercise_box_->setCurrentIndex(at);
        }
    });
    // Activation, for example Enter as the table's description says, opens the activated row.
    connect(attempts_table_, &QTableView::activated, this, [this](const QModelIndex& i) { open_attempt(i.row()); });
    connect(open_button_, &QPushButton::clicked, this, [this] { open_attempt(selected_row()); });
    connect(print_button_, &QPushButton::clicked, this, [this] { print_again(selected_row()); });
    // The panel's button prints the attempts table's current row, the same row the page's button
    // uses.
    connect(panel_print_button_, &QPushButton::clicked, this, [this] { print_again(selected_row()); });
    connect(close_button_, &QPushButton::clicked, this, &My_results_screen::close_attempt);
    // Moving through the supplies rewrites the review text for the new row.
    connect(supplies_table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& i) { show_supply(i.row()); });
}

// The destructor is defined here, where Certificate_screen is a complete type, as std::unique_ptr
// needs for reprint_.
My_results_screen::~My_results_screen() = default;

void My_results_screen::connect_to(Session& session)
{
    // close_attempt runs first, so returning to this page later never finds the old attempt still
    // open.
    connect(findChild<QPushButton*>(QStringLiteral("back_to_menu_button")), &QPushButton::clicked, this,
        [this, &session] {
            close_attempt();
            session.show_menu();
        });
    // Escape closes the opened attempt, and from the page goes back to the menu.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut fires only while the focus is inside this screen.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this, &session] {
        if (attempt_open())
            close_attempt();
        else
            session.show_menu();
    });
}

// Each list holds one width fewer than its table's columns, because the last column stretches. The
// chart's look is set only when the chart module is there.
void My_results_screen::follow_scale(double s)
{
    Size_columns(attempts_table_, { 86, 128, 40, 44 }, s);
    Size_columns(faults_table_, { 160, 62, 60 }, s);
    Size_columns(supplies_table_, { 34, 220, 210, 56 }, s);
    const QFont axis_font = Scaled_font(Ui_font(10), s);
    if (charts_)
        charts_->set_look(chart_view_, axis_font, axis_font, 2 * s, 6 * s);
}

// Choosing the unnamed entry gives an empty name, which stands for the attempts without a name.
// The comparison uses the translated text, so it must match the entry that refresh adds.
QString My_results_screen::chosen_student() const
{
    const QString typed = name_box_->currentText().trimmed();
    return typed == QCoreApplication::translate("Velmora", Unnamed_entry) ? QString() : typed;
}

// filling_ keeps clear() and addItems() from calling show_student for each change. show_student
// runs once at the end, for the name finally set.
void My_results_screen::refresh()
{
    filling_ = true;
    QStringList names;
    // Without an open record the list holds only the unnamed entry.
    if (record_ && record_->is_open())
        names = record::Student_names(record_->database());
    // The name last used on this machine, unless the student typed another.
    QString student = name_box_->currentText().trimmed();
    if (student.isEmpty() && !names.isEmpty())
        student = names.front();
    name_box_->clear();
    name_box_->addItems(names);
    // The unnamed entry is always added last, after the students' names.
    name_box_->addItem(QCoreApplication::translate("Velmora", Unnamed_entry));
    name_box_->setCurrentText(student);
    filling_ = false;
    show_student();
}

// close_attempt must come before the refill, because opened_ points into attempts_, which
// fill_attempts clears. The order of the fills matters too: fill_faults and fill_exercises both
// read the attempts_ that fill_attempts has just built.
void My_results_screen::show_student()
{
    close_attempt();
    filling_ = true;
    fill_attempts(chosen_student());
    fill_faults(chosen_student());
    fill_exercises();
    filling_ = false;
    draw_chart();
    // Selecting row 0, the newest attempt, also sets the chart box to that attempt's exercise.
    if (attempts_model_->rowCount() > 0)
        attempts_table_->setCurrentIndex(attempts_model_->index(0, 0));
    update_buttons();
}

void My_results_screen::fill_attempts(const QString& student)
{
    attempts_.clear();
    attempts_model_->removeRows(0, attempts_model_->rowCount());
    // The list stays empty only when both the chosen name and the box's text are empty. The
    // unnamed entry has text, so it still queries the attempts stored with an empty name.
    if (!record_ || !record_->is_open() || (student.isEmpty() && name_box_->currentText().trimmed().isEmpty()))
        return;
    // Practice attempts are left out, so only graded attempts are listed, counted and charted.
    for (const record::Attempt_row& a : record::Record_queries(record_->database()).attempts_of_student(student))
        if (!a.practice)
            attempts_.push_back(a);
    // The newest first: the attempt just made is at the top.
    std::reverse(attempts_.begin(), attempts_.end());
    for (const record::Attempt_row& a : attempts_) {
        attempts_model_->appendRow({ Cell(When(a.started_at)), Cell(Exercise_name(a.supply_type, a.using_voltmeter)),
            Number_cell(a.score), Cell(Duration(a.seconds_on_task), Qt::AlignRight | Qt::AlignVCenter),
            Cell(Ending(a)) });
        // Column 3 shows the formatted time and also keeps the seconds under Qt::UserRole, as
        // Number_cell does for numbers.
        attempts_model_->item(attempts_model_->rowCount() - 1, 3)->setData(a.seconds_on_task, Qt::UserRole);
    }
}

void My_results_screen::fill_faults(const QString& student)
{
    faults_model_->removeRows(0, faults_model_->rowCount());
    // With no graded attempts listed, the faults table stays empty and nothing is queried.
    if (!record_ || !record_->is_open() || attempts_.empty())
        return;
    for (const record::Fault_difficulty& f : record::Faults_missed_by(record_->database(), student))
        faults_model_->appendRow({ Cell(QString::fromStdString(Fault_in_plain_words(f.fault_code))),
            Cell(Supply_name(f.supply_type)), Number_cell(f.missed), Number_cell(f.wrong_tries) });
}

// The list follows the order of Exercise_buttons() and includes only non-practice exercises this
// student has attempted. Each item's data is the button name, which matches Attempt_row::exercise.
void My_results_screen::fill_exercises()
{
    // The exercise shown is read before clear() empties the box.
    const QVariant shown = exercise_box_->currentData();
    exercise_box_->clear();
    for (const Exercise_button& b : Exercise_buttons()) {
        if (b.practice)
            continue;
        const QString button = QString::fromLatin1(b.button.data(), static_cast<qsizetype>(b.button.size()));
        if (std::any_of(attempts_.begin(), attempts_.end(), [&](const auto& a) { return a.exercise == button; }))
            exercise_box_->addItem(Exercise_name(button), button);
    }
    const int keep = exercise_box_->findData(shown);
    // The exercise of the latest attempt, unless another was chosen.
    const int latest = attempts_.empty() ? -1 : exercise_box_->findData(attempts_.front().exercise);
    // For example, if the box showed an exercise the new student has also done, it stays.
    // Otherwise the box takes the newest attempt's exercise, and with no attempts at all the index
    // is -1, leaving the box blank.
    exercise_box_->setCurrentIndex(keep >= 0 ? keep : latest);
}

// Only attempts at the box's exercise are drawn. They are numbered 1 to n, oldest first, with
// score on the left axis and minutes on the right.
void My_results_screen::draw_chart()
{
    const QString exercise = exercise_box_->currentData().toString();
    Line_chart chart;
    chart.left_line.name = QCoreApplication::translate("Velmora", "Score (points)");
    chart.left_line.object_name = QStringLiteral("score_series");
    chart.left_line.colour = Navy;
    chart.right_line.name = QCoreApplication::translate("Velmora", "Time on task (minutes)");
    chart.right_line.object_name = QStringLiteral("time_series");
    chart.right_line.colour = QColor(176, 32, 32);
    QStringList spoken;
    int n = 0;
    // Starting at one minute keeps the right axis at least one step tall when every attempt was
    // shorter.
    double longest = 1;
    // Oldest first, as the attempts were made.
    for (auto a = attempts_.rbegin(); a != attempts_.rend(); ++a) {
        if (a->exercise != exercise)
            continue;
        ++n;
        chart.left_line.points.append(QPointF(n, a->score));
        chart.right_line.points.append(QPointF(n, a->seconds_on_task / 60.0));
        longest = std::max(longest, a->seconds_on_task / 60.0);
        spoken.append(QCoreApplication::translate("Velmora", "attempt %1: %2 points in %3").arg(n).arg(a->score).arg(Duration(a->seconds_on_task)));
    }
    chart.bottom.title = QCoreApplication::translate("Velmora", "Attempt");
    chart.bottom.from = 0.5;
    // The half-point margins centre attempt 1 and attempt n on the axis. Ticks are spaced by
    // ceil(n / 8), so 20 attempts gives a tick every 3.
    chart.bottom.to = std::max(1, n) + 0.5;
    chart.bottom.tick_anchor = 1;
    chart.bottom.tick_interval = std::max(1, static_cast<int>(std::ceil(n / 8.0)));
    chart.left.from = 0;
    chart.left.to = 130;
    chart.left.tick_interval = 25;
    chart.left.labels_colour = Navy;
    // For example, a longest time of 45 minutes gives a step of 10 and an axis up to 50, and 12.5
    // minutes gives a step of 5 and an axis up to 15.
    const double step = longest <= 20 ? 5 : longest <= 60 ? 10 : 30;
    chart.right.from = 0;
    chart.right.to = std::ceil(longest / step) * step;
    chart.right.tick_interval = step;
    chart.right.labels_colour = chart.right_line.colour;
    if (charts_)
        charts_->draw(chart_view_, chart);
    // The look is applied again after drawing, so the new chart takes the current scale.
    follow_scale(scale());
    // The description speaks every plotted point, so the chart's content is available without
    // seeing it.
    chart_view_->setAccessibleDescription(spoken.isEmpty() ? QCoreApplication::translate("Velmora", "No attempts at this exercise yet.")
                                                           : exercise_box_->currentText() + QStringLiteral(": ")
                                                                 + spoken.join(QStringLiteral("; ")));
}

int My_results_screen::selected_row() const
{
    const QModelIndex current = attempts_table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void My_results_screen::update_buttons()
{
    const int row = selected_row();
    // The range check guards against a current row the model still holds after attempts_ changed.
    const bool any = row >= 0 && row < static_cast<int>(attempts_.size());
    open_button_->setEnabled(any);
    // These are the same conditions print_again checks, so an enabled button always leads to a
    // print attempt.
    const bool printable = any && attempts_[static_cast<std::size_t>(row)].ending == QLatin1String("completed")
        && !attempts_[static_cast<std::size_t>(row)].student_name.isEmpty();
    print_button_->setEnabled(printable);
    panel_print_button_->setEnabled(printable);
}

void My_results_screen::show_status(const QString& status)
{
    status_->setText(status);
    status_->setAccessibleName(status);
    status_->setVisible(!status.isEmpty());
}

bool My_results_screen::attempt_open() const
{
    // isVisibleTo(this) asks about the panel alone, not the whole window, so it stays true while
    // the screen itself is hidden.
    return attempt_panel_->isVisibleTo(this);
}

// opened_ points into attempts_ and stays valid until attempts_ is refilled, which show_student
// does only after closing the panel.
void My_results_screen::open_attempt(int row)
{
    if (row < 0 || row >= static_cast<int>(attempts_.size()) || !record_)
        return;
    const record::Attempt_row& a = attempts_[static_cast<std::size_t>(row)];
    opened_ = &a;
    attempt_heading_->setText(QCoreApplication::translate("Velmora", "%1, %2: %3 points, %4")
                                  .arg(Exercise_name(a.supply_type, a.using_voltmeter), When(a.started_at))
                                  .arg(a.score)
                                  .arg(Ending(a)));
    attempt_heading_->setAccessibleName(attempt_heading_->text());
    supplies_ = record::Record_queries(record_->database()).graded_supplies_of(a.id);
    supplies_model_->removeRows(0, supplies_model_->rowCount());
    for (const record::Supply_row& g : supplies_) {
        // For example, found with 0 wrong tries reads "found at the first try", 1 reads "found
        // after one wrong try", 3 reads "found after 3 wrong tries", and not found reads "missed".
        const QString result = g.right
            ? (g.wrong_tries == 0   ? QCoreApplication::translate("Velmora", "found at the first try")
                    : g.wrong_tries == 1 ? QCoreApplication::translate("Velmora", "found after one wrong try")
                                         : QCoreApplication::translate("Velmora", "found after %1 wrong tries")
                                               .arg(g.wrong_tries))
            : QCoreApplication::translate("Velmora", "missed");
        supplies_model_->appendRow({ Number_cell(g.problem),
            Cell(QString::fromStdString(Fault_in_plain_words(g.fault_code))), Cell(result), Number_cell(g.points),
            Number_cell(static_cast<int>(g.probe_points.size())) });
    }
    attempt_panel_->show();
    // raise() puts the panel above every sibling, including widgets created after it.
    attempt_panel_->raise();
    update_reachable();
    // Selecting the first supply fills the review text through the supplies table's
    // currentRowChanged connection.
    if (supplies_model_->rowCount() > 0)
        supplies_table_->setCurrentIndex(supplies_model_->index(0, 0));
    else
        supply_text_->setHtml(QCoreApplication::translate("Velmora", "No supply of this attempt was graded."));
    supplies_table_->setFocus(Qt::OtherFocusReason);
}

void My_results_screen::close_attempt()
{
    // Closing when no attempt is open does nothing, so show_student and the back button can call
    // it freely.
    if (!attempt_open())
        return;
    attempt_panel_->hide();
    opened_ = nullptr;
    update_reachable();
    attempts_table_->setFocus(Qt::OtherFocusReason);
}

// opened_ is checked because the review needs the attempt's supply type and instrument.
void My_results_screen::show_supply(int row)
{
    if (!opened_ || row < 0 || row >= static_cast<int>(supplies_.size()))
        return;
    const record::Supply_row& g = supplies_[static_cast<std::size_t>(row)];
    std::vector<int> parts(g.parts_chosen.begin(), g.parts_chosen.end());
    std::vector<Probe_step> probes;
    // Points and rows are paired only as far as the shorter list goes; for example, 5 points and 4
    // rows give 4 steps.
    for (qsizetype i = 0; i < g.probe_points.size() && i < g.probe_rows.size(); ++i)
        probes.push_back({ g.probe_points[i], g.probe_rows[i] });
    const Supply_review r
        = Review_of(opened_->supply_type.toStdString(), opened_->using_voltmeter, g.fault_code, parts, probes);

    // Translated words and review text are both escaped; only the tags and the &rarr; joiner are
    // raw HTML.
    QString html = QStringLiteral("<p><b>%1 %2</b></p>")
                       .arg(QCoreApplication::translate("Velmora", "Supply %1:").arg(g.problem).toHtmlEscaped(), Html(r.fault));
    QStringList chosen;
    for (const std::string& p : r.parts_chosen)
        chosen.append(Html(p));
    html += QStringLiteral("<p><b>%1</b> %2</p>")
                .arg(QCoreApplication::translate("Velmora", "Parts chosen, in order:").toHtmlEscaped(),
                    chosen.isEmpty() ? QCoreApplication::translate("Velmora", "none").toHtmlEscaped() : chosen.join(QStringLiteral(" &rarr; ")));
    QStringList probed;
    // Probes that were tell-tale readings are shown in bold and marked as such.
    for (const Supply_review::Probe& p : r.probes)
        probed.append(p.tell_tale ? QStringLiteral("<b>%1 (%2)</b>").arg(Html(p.place), QCoreApplication::translate("Velmora", "tell-tale").toHtmlEscaped())
                                  : Html(p.place));
    html += QStringLiteral("<p><b>%1</b> %2</p>")
                .arg(QCoreApplication::translate("Velmora", "Points probed, in order:").toHtmlEscaped(),
                    probed.isEmpty() ? QCoreApplication::translate("Velmora", "none").toHtmlEscaped() : probed.join(QStringLiteral(", ")));
    QStringList tell_tales;
    for (const std::string& t : r.tell_tales)
        tell_tales.append(Html(t));
    // The tell-tale paragraph appears only when the review names at least one tell-tale reading.
    if (!tell_tales.isEmpty())
        html += QStringLiteral("<p><b>%1</b> %2. %3</p>")
                    .arg(QCoreApplication::translate("Velmora", "The lesson's tell-tale readings:").toHtmlEscaped(),
                        tell_tales.join(QStringLiteral(", ")),
                        QCoreApplication::translate("Velmora", "You probed %1 of %2.").arg(r.tell_tales_probed).arg(r.tell_tales.size()).toHtmlEscaped());
    // Only the first fault that reads alike is named.
    if (!r.reading_alike.empty())
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("Velmora", "It reads like \"%1\" on every test point: only the ohmmeter tells the two apart.")
                             .arg(QString::fromStdString(r.reading_alike.front()))
                             .toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(Html(r.explanation));
    supply_text_->setHtml(html);
}

bool My_results_screen::print_again(int row)
{
    // The checks match update_buttons, so a call for a row that cannot be printed returns false
    // without printing.
    if (row < 0 || row >= static_cast<int>(attempts_.size()))
        return false;
    const record::Attempt_row& a = attempts_[static_cast<std::size_t>(row)];
    if (a.ending != QLatin1String("completed") || a.student_name.isEmpty())
        return false;
    // A form of its own, never shown, so the certificate page keeps its state.
    if (!reprint_)
        reprint_ = std::make_unique<Certificate_screen>();
    // An attempt without a valid end time uses its start time, shown in local time.
    const QDateTime completed = (a.ended_at.isValid() ? a.ended_at : a.started_at).toLocalTime();
    const Print_result result = reprint_->print_copy({ a.supply_type, a.using_voltmeter, a.score,
        static_cast<std::uint32_t>(a.seconds_on_task), completed, a.student_name, record::Record_code(a.id) });
    Certificate_screen::Tell_outcome(result, window(), scale());
    // Any outcome other than Failed counts as a success for the caller.
    return result.outcome != Print_outcome::Failed;
}

} // namespace velmora::ui
