// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_view.h"

#include "ui/chart_kit.h"
#include "ui/exercise_names.h"

#include "circuit/fault_explanations.h"
#include "exercise/debrief.h"
#include "exercise/menu_logic.h"
#include "ui/design_stage.h"
#include "ui/table_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velmora::ui {

namespace {

// The largest score of an attempt: ten supplies of at most 13 points.
constexpr int Highest_score = 130;

// The Export role holds the plain text. The tables sort by this role, and CSV export writes it.
QStandardItem* Text_item(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(text, Export_role);
    return item;
}

QStandardItem* Number_item(qint64 n)
{
    // The shown text is in the locale's digits, for example "1,234" in English. The Export role
    // keeps the number, so sorting is numeric and not by text.
    auto* item = new QStandardItem(QLocale().toString(n));
    item->setEditable(false);
    item->setData(n, Export_role);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A decimal shown with `decimals` places in the teacher's language, exported
// plainly with the same rounding.
QStandardItem* Decimal_item(double value, int decimals)
{
    // The shown and exported values are rounded alike. For example, 12.345 with 1 decimal gives
    // scale 10, round(123.45) = 123, so 12.3 is both shown and sorted.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    auto* item = new QStandardItem(QLocale().toString(rounded, 'f', decimals));
    item->setEditable(false);
    item->setData(rounded, Export_role);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QStandardItem* Empty_item()
{
    auto* item = new QStandardItem();
    item->setEditable(false);
    // An empty string rather than no data, so an empty cell still has an Export value.
    item->setData(QString(), Export_role);
    return item;
}

void Reset(QStandardItemModel& model, const QStringList& headers)
{
    // clear() drops the headers along with the rows, so they are set again right after.
    model.clear();
    model.setHorizontalHeaderLabels(headers);
}

// The view let go of its model while a large table is filled, so that it
// does not follow each row as it comes.
class Filling {
public:
    explicit Filling(QTableView& view)
        : view_(view)
        , model_(view.model())
        , selection_(view.selectionModel())
    {
        // Giving the view a model, even none, gives it a new selection model, so the one held
        // before is kept here and deleted when the model comes back.
        view_.setModel(nullptr);
    }
    ~Filling()
    {
        view_.setModel(model_);
        delete selection_;
    }

private:
    QTableView& view_;
    QAbstractItemModel* model_;
    QItemSelectionModel* selection_;
};

const char* const Part_names[] = { QT_TRANSLATE_NOOP("Velmora", "Switch"), QT_TRANSLATE_NOOP("Velmora", "Fuse"),
    QT_TRANSLATE_NOOP("Velmora", "Transformer primary"), QT_TRANSLATE_NOOP("Velmora", "Transformer secondary"),
    QT_TRANSLATE_NOOP("Velmora", "Capacitor C1"), QT_TRANSLATE_NOOP("Velmora", "Resistor R1"),
    QT_TRANSLATE_NOOP("Velmora", "Regulator U1"), QT_TRANSLATE_NOOP("Velmora", "Diode D1"),
    QT_TRANSLATE_NOOP("Velmora", "Diode D2"), QT_TRANSLATE_NOOP("Velmora", "Diode D3"),
    QT_TRANSLATE_NOOP("Velmora", "Diode D4") };

QString Part_name(int item)
{
    // Parts are numbered 1 to 11 in the order of Part_names; 5, for example, gives "Capacitor C1".
    // Any other number is shown as the number itself.
    if (item < 1 || item > 11)
        return QString::number(item);
    return QCoreApplication::translate("Velmora", Part_names[item - 1]);
}

QString Fault_name(int code)
{
    const QString words = QString::fromStdString(Fault_in_plain_words(code));
    // Falls back to the code as a number when there are no plain words for it.
    return words.isEmpty() ? QString::number(code) : words;
}

// Quartiles of scores given as counts per score, by the nearest rank.
struct Five_numbers {
    int attempts = 0;
    double lowest = 0, lower = 0, median = 0, upper = 0, highest = 0;
};

// `counts` must be non-empty and in ascending score order, with `total` the sum of its counts. For
// counts (50,1),(70,2),(90,1) and q = 0.25: total 4, rank 0.75, at(0) = 50, at(1) = 70, giving 50
// + 0.75 × 20 = 65.
double Quantile(const std::vector<std::pair<int, int>>& counts, int total, double q)
{
    // Linear between the two nearest ranks, as a spreadsheet's QUARTILE.INC.
    const double rank = q * (total - 1);
    // Walks the counts until rank r falls inside one; rank 1 above has seen 1 after score 50, then
    // 3 after 70, so it gives 70.
    const auto at = [&](int r) {
        int seen = 0;
        for (const auto& [score, n] : counts) {
            seen += n;
            if (r < seen)
                return score;
        }
        return counts.back().first;
    };
    const int below = static_cast<int>(std::floor(rank));
    const double part = rank - below;
    // The upper rank is held to total − 1, so the top quantile or a single attempt reads the last
    // score and no further.
    return at(below) + part * (at(std::min(below + 1, total - 1)) - at(below));
}

QString Student_label(const QString& name)
{
    // Only for display. The raw name, which may be empty, is what rows keep in Qt::UserRole.
    return name.isEmpty() ? Class_view_page::tr("(no name)") : name;
}

} // namespace

// build must come first, since retitle sets text on the widgets it makes. Students is loaded
// because it is the tab shown first.
Class_view_page::Class_view_page(std::unique_ptr<record::Class_record> record, QWidget* parent)
    : QWidget(parent)
    , record_(std::move(record))
{
    setObjectName(QStringLiteral("Class_view"));
    setAutoFillBackground(true);
    build();
    retitle();
    load(Students);
}

Class_view_page::~Class_view_page() = default;

void Class_view_page::build()
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Class_view_title"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("Class_view_source"));
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Class_view_close"));
    connect(close_, &QPushButton::clicked, this, [this] {
        if (on_close)
            on_close();
    });
    top->addWidget(title_);
    top->addWidget(source_, 1);
    top->addWidget(close_);
    layout->addLayout(top);

    auto* filters = new QHBoxLayout;
    dated_ = new QCheckBox(this);
    dated_->setObjectName(QStringLiteral("Class_view_dated"));
    // Without a filter set, the dates offer the last six months, but they stay unused until the
    // From box is ticked.
    from_ = new QDateEdit(QDate::currentDate().addMonths(-6), this);
    to_ = new QDateEdit(QDate::currentDate(), this);
    from_->setObjectName(QStringLiteral("Class_view_from"));
    to_->setObjectName(QStringLiteral("Class_view_to"));
    for (QDateEdit* edit : { from_, to_ }) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, [this] { filter_changed(); });
    }
    connect(dated_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        filter_changed();
    });
    auto* to_label = new QLabel(this);
    to_label->setObjectName(QStringLiteral("Class_view_to_label"));
    to_label->setBuddy(to_);
    exercise_ = new QComboBox(this);
    exercise_->setObjectName(QStringLiteral("Class_view_exercise"));
    // The first entry has an empty exercise as its data. filter() hands that on as "all
    // exercises"; retitle gives it its text.
    exercise_->addItem(QString(), QString());
    for (const QString& name : record_->exercises())
        exercise_->addItem(Exercise_name(name), name);
    connect(exercise_, &QComboBox::currentIndexChanged, this, [this] { filter_changed(); });
    auto* exercise_label = new QLabel(this);
    exercise_label->setObjectName(QStringLiteral("Class_view_exercise_label"));
    exercise_label->setBuddy(exercise_);
    filters->addWidget(dated_);
    filters->addWidget(from_);
    filters->addWidget(to_label);
    filters->addWidget(to_);
    filters->addSpacing(12);
    filters->addWidget(exercise_label);
    filters->addWidget(exercise_, 1);
    layout->addLayout(filters);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Class_view_tabs"));
    layout->addWidget(tabs_, 1);
    // These names, models_ and tables_ are indexed by Tab, so their order must follow the tabs
    // added below.
    const char* const table_names[Tab_count] = { "Class_students_table", "Class_scores_table", "Class_faults_table",
        "Class_diagnosis_table", "Class_confusion_table", "Class_probe_path_table", "Class_record_code_table" };
    for (int t = 0; t < Tab_count; ++t) {
        models_[t] = new QStandardItemModel(this);
        // Columns sort by the Export role: numbers as numbers, text as exported.
        models_[t]->setSortRole(Export_role);
        auto* view = new QTableView;
        view->setObjectName(QString::fromLatin1(table_names[t]));
        view->setModel(models_[t]);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
        view->verticalHeader()->hide();
        view->setTabKeyNavigation(false);
        view->setWordWrap(false);
        view->horizontalHeader()->setResizeContentsPrecision(100);
        tables_[t] = view;
    }
    // Scores, Probe_path and Record_code are not sortable and keep the order they are filled in.
    for (Tab t : { Students, Faults, Diagnosis, Confusion })
        tables_[t]->setSortingEnabled(true);
    // A student's row opens the student's probe paths.
    connect(tables_[Students], &QTableView::activated, this, [this](const QModelIndex& at) {
        // Column 0 carries the raw student name in Qt::UserRole, which open_probe_path looks up
        // among the path's students.
        open_probe_path(models_[Students]->item(at.row(), 0)->data(Qt::UserRole).toString());
    });

    // The scores: the chart above its table.
    charts_ = Charts(&no_charts_why_);
    if (charts_) {
        // Made without a parent; the layout below takes it in.
        chart_view_ = charts_->make_box_chart(nullptr);
    } else {
        // Without its module the view works on, with the reason in the chart's place.
        auto* missing = new QLabel(tr("The chart cannot be shown: %1").arg(no_charts_why_));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chart_view_ = missing;
    }
    chart_view_->setObjectName(QStringLiteral("Class_scores_chart"));
    chart_view_->setFocusPolicy(Qt::StrongFocus);
    auto* scores = new QWidget;
    auto* scores_layout = new QVBoxLayout(scores);
    scores_layout->setContentsMargins(0, 0, 0, 0);
    scores_layout->addWidget(chart_view_, 3);
    scores_layout->addWidget(tables_[Scores], 2);
    // Ignored vertical size hints let the stretches alone share the height, 3 for the chart to 2
    // for the table.
    tables_[Scores]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    chart_view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    // The probe path: which student, attempt and supply, then the steps.
    auto* path = new QWidget;
    auto* path_layout = new QVBoxLayout(path);
    auto* choose = new QHBoxLayout;
    path_student_ = new QComboBox;
    path_student_->setObjectName(QStringLiteral("Class_path_student"));
    path_attempt_ = new QComboBox;
    path_attempt_->setObjectName(QStringLiteral("Class_path_attempt"));
    path_supply_ = new QComboBox;
    path_supply_->setObjectName(QStringLiteral("Class_path_supply"));
    // Supplies 1 to 10, each with its number as data; open_probe_path picks problem p at index p −
    // 1.
    for (int p = 1; p <= 10; ++p)
        path_supply_->addItem(QString::number(p), p);
    choose->addWidget(path_student_, 2);
    choose->addWidget(path_attempt_, 2);
    choose->addWidget(path_supply_, 1);
    path_layout->addLayout(choose);
    path_summary_ = new QLabel;
    path_summary_->setObjectName(QStringLiteral("Class_path_summary"));
    path_summary_->setWordWrap(true);
    path_summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    path_summary_->setFocusPolicy(Qt::StrongFocus);
    path_layout->addWidget(path_summary_);
    path_layout->addWidget(tables_[Probe_path], 1);
    // While filling_ is set, the code filling these boxes reloads once itself, not for every index
    // change.
    connect(path_student_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            load_attempts_of_student();
    });
    connect(path_attempt_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            load_probe_path();
    });
    connect(path_supply_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            load_probe_path();
    });

    // The record code: type it, see the attempt.
    auto* code = new QWidget;
    auto* code_layout = new QVBoxLayout(code);
    auto* ask = new QHBoxLayout;
    auto* code_label = new QLabel;
    code_label->setObjectName(QStringLiteral("Class_code_label"));
    code_ = new QLineEdit;
    code_->setObjectName(QStringLiteral("Class_code_edit"));
    // The mask takes hexadecimal digits, turns letters to upper case and puts a fixed dash between
    // two groups of four, nine characters in all.
    code_->setMaxLength(9);
    code_->setInputMask(QStringLiteral(">HHHH-HHHH;_"));
    code_label->setBuddy(code_);
    auto* find = new QPushButton;
    find->setObjectName(QStringLiteral("Class_code_find"));
    connect(find, &QPushButton::clicked, this, [this] { look_up(code_->text()); });
    connect(code_, &QLineEdit::returnPressed, this, [this] { look_up(code_->text()); });
    ask->addWidget(code_label);
    ask->addWidget(code_);
    ask->addWidget(find);
    ask->addStretch(1);
    code_layout->addLayout(ask);
    code_result_ = new QLabel;
    code_result_->setObjectName(QStringLiteral("Class_code_result"));
    code_result_->setWordWrap(true);
    code_layout->addWidget(code_result_);
    code_layout->addWidget(tables_[Record_code], 1);
    connect(tables_[Record_code], &QTableView::activated, this, [this](const QModelIndex& at) {
        // In the record-code table, the student is column 1.
        const QString student = models_[Record_code]->item(at.row(), 1)->data(Qt::UserRole).toString();
        open_probe_path(student);
    });

    // Tabs are added in Tab order, since currentChanged below casts the index straight to a Tab.
    tabs_->addTab(tables_[Students], QString());
    tabs_->addTab(scores, QString());
    tabs_->addTab(tables_[Faults], QString());
    tabs_->addTab(tables_[Diagnosis], QString());
    tabs_->addTab(tables_[Confusion], QString());
    tabs_->addTab(path, QString());
    tabs_->addTab(code, QString());
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int t) {
        // load does nothing for a tab already loaded under the present filter.
        load(static_cast<Tab>(t));
        update_buttons();
    });

    auto* bottom = new QHBoxLayout;
    export_table_ = new QPushButton(this);
    export_table_->setObjectName(QStringLiteral("Class_export_csv"));
    connect(export_table_, &QPushButton::clicked, this, [this] { export_table(); });
    export_chart_ = new QPushButton(this);
    export_chart_->setObjectName(QStringLiteral("Class_export_chart"));
    connect(export_chart_, &QPushButton::clicked, this, [this] { export_chart(); });
    bottom->addWidget(export_table_);
    bottom->addWidget(export_chart_);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    update_buttons();
}

void Class_view_page::retitle()
{
    setWindowTitle(tr("Class view"));
    setAccessibleName(tr("Class view"));
    title_->setText(tr("Class view"));
    // Shows where the record is, or, when it could not be read, where it is and why.
    source_->setText(record_->problem().isEmpty()
            ? tr("Record: %1").arg(record_->where())
            : tr("The record %1 cannot be read: %2").arg(record_->where(), record_->problem()));
    close_->setText(tr("&Close"));
    dated_->setText(tr("&From"));
    // These labels were given no member and are found by the object names build gave them.
    findChild<QLabel*>(QStringLiteral("Class_view_to_label"))->setText(tr("&to"));
    findChild<QLabel*>(QStringLiteral("Class_view_exercise_label"))->setText(tr("E&xercise:"));
    exercise_->setItemText(0, tr("All exercises"));
    from_->setAccessibleName(tr("From date"));
    to_->setAccessibleName(tr("To date"));
    const QString tab_names[Tab_count] = { tr("&Students"), tr("Score &distribution"), tr("&Hardest faults"),
        tr("Dia&gnosis"), tr("&Confusion"), tr("&Probe path"), tr("&Record code") };
    for (int t = 0; t < Tab_count; ++t) {
        tabs_->setTabText(t, tab_names[t]);
        QString plain = tab_names[t];
        // Accessible names drop the '&' that marks a tab's shortcut.
        tables_[t]->setAccessibleName(plain.remove(u'&'));
    }
    chart_view_->setAccessibleName(tr("Score distribution per exercise"));
    chart_view_->setAccessibleDescription(
        tr("A box per exercise: lowest, lower quartile, median, upper quartile and highest score of the completed "
           "attempts. The table below gives the same numbers."));
    path_student_->setAccessibleName(tr("Student"));
    path_attempt_->setAccessibleName(tr("Attempt"));
    path_supply_->setAccessibleName(tr("Supply"));
    findChild<QLabel*>(QStringLiteral("Class_code_label"))->setText(tr("Record c&ode of a certificate:"));
    findChild<QPushButton*>(QStringLiteral("Class_code_find"))->setText(tr("&Look up"));
    export_table_->setText(tr("&Export table as CSV…"));
    export_chart_->setText(tr("Export c&hart…"));
}

record::Results_filter Class_view_page::filter() const
{
    record::Results_filter f;
    if (dated_->isChecked()) {
        // Dates count only while From is ticked; otherwise `from` and `to` stay invalid.
        f.from = from_->date().startOfDay();
        // Up to the end of the last day asked for.
        f.to = to_->date().addDays(1).startOfDay();
    }
    // This is an empty string for "All exercises".
    f.exercise = exercise_->currentData().toString();
    return f;
}

void Class_view_page::set_filter(const record::Results_filter& f)
{
    filling_ = true;
    // Any valid bound ticks From.
    dated_->setChecked(f.from.isValid() || f.to.isValid());
    if (f.from.isValid())
        from_->setDate(f.from.toLocalTime().date());
    if (f.to.isValid())
        to_->setDate(f.to.toLocalTime().addMSecs(-1).date());
    const int at = exercise_->findData(f.exercise);
    // An exercise not in the box falls back to "All exercises".
    exercise_->setCurrentIndex(at < 0 ? 0 : at);
    // filling_ stopped each widget's signal from reloading along the way, so the filter is applied
    // once here.
    filling_ = false;
    filter_changed();
}

void Class_view_page::filter_changed()
{
    if (filling_)
        return;
    // Every tab is marked stale, but only the one shown is loaded now; the others load when they
    // are next shown.
    loaded_.fill(false);
    // The record code stands on its own; the probe path follows the filter.
    loaded_[Record_code] = true;
    load(tab_shown());
}

void Class_view_page::show_tab(Tab tab)
{
    tabs_->setCurrentIndex(tab);
    load(tab);
}

Class_view_page::Tab Class_view_page::tab_shown() const
{
    return static_cast<Tab>(tabs_->currentIndex());
}

void Class_view_page::load(Tab tab)
{
    // Marked before loading, so a tab is loaded once per filter change.
    if (loaded_[tab])
        return;
    loaded_[tab] = true;
    switch (tab) {
    case Students:
        load_students();
        break;
    case Scores:
        load_scores();
        break;
    case Faults:
        load_faults();
        break;
    case Diagnosis:
        load_diagnosis();
        break;
    case Confusion:
        load_confusion();
        break;
    case Probe_path: {
        // The students of the filter, to choose from.
        const QString chosen = path_student_->currentData().toString();
        filling_ = true;
        path_student_->clear();
        QStringList names;
        for (const record::Student_summary& s : record_->student_summaries(filter()))
            if (names.isEmpty() || names.back() != s.student_name)
                names << s.student_name;
        for (const QString& name : names)
            path_student_->addItem(Student_label(name), name);
        const int at = path_student_->findData(chosen);
        path_student_->setCurrentIndex(at < 0 ? 0 : at);
        filling_ = false;
        // Left until filling_ is cleared, so the attempts and the steps load exactly once.
        load_attempts_of_student();
        break;
    }
    case Record_code:
    case Tab_count:
        break;
    }
}

void Class_view_page::load_students()
{
    const record::Results_filter f = filter();
    const std::vector<record::Student_summary> summaries = record_->student_summaries(f);
    // The exercises as columns: those of the filter that anyone attempted.
    QStringList exercises;
    // The exercise columns are the sorted set of exercises met in the summaries, each with a best
    // and a last column.
    for (const record::Student_summary& s : summaries)
        if (!exercises.contains(s.exercise))
            exercises << s.exercise;
    std::sort(exercises.begin(), exercises.end());
    QStringList headers { tr("Student"), tr("Attempts"), tr("Completed"), tr("Time on task (min)") };
    for (const QString& e : exercises)
        headers << tr("%1: best").arg(Exercise_name(e)) << tr("%1: last").arg(Exercise_name(e));
    QStandardItemModel& m = *models_[Students];
    const bool sorting = tables_[Students]->isSortingEnabled();
    // Sorting is off while rows arrive, so that rows stay where they are appended; the earlier
    // setting comes back at the end.
    tables_[Students]->setSortingEnabled(false);
    std::optional<Filling> filling(std::in_place, *tables_[Students]);
    Reset(m, headers);
    const int columns = static_cast<int>(headers.size());
    QList<QStandardItem*> row;
    qint64 attempts = 0, completed = 0, seconds = 0;
    QString student;
    // Sums the student's totals into columns 1 to 3 and fills each exercise the student never
    // tried with an empty cell. Seconds become minutes to one place: 150 s gives 2.5.
    const auto finish = [&] {
        if (row.isEmpty())
            return;
        row[1] = Number_item(attempts);
        row[2] = Number_item(completed);
        row[3] = Decimal_item(seconds / 60.0, 1);
        for (QStandardItem*& cell : row)
            if (!cell)
                cell = Empty_item();
        m.appendRow(row);
        row.clear();
    };
    for (const record::Student_summary& s : summaries) {
        // A new student's row starts whenever the name changes, so summaries must come grouped by
        // student, as for the probe path.
        if (row.isEmpty() || s.student_name != student) {
            finish();
            student = s.student_name;
            row = QList<QStandardItem*>(columns, nullptr);
            row[0] = Text_item(Student_label(s.student_name));
            row[0]->setData(s.student_name, Qt::UserRole);
            attempts = completed = seconds = 0;
        }
        attempts += s.attempts;
        completed += s.completed;
        seconds += s.seconds_on_task;
        // With exercises "a" and "b", a summary for "b" goes to column 6 (best) and 7 (last).
        const int column = 4 + 2 * static_cast<int>(exercises.indexOf(s.exercise));
        // No best score leaves the cell empty.
        row[column] = s.best_score ? Number_item(*s.best_score) : Empty_item();
        row[column + 1] = Number_item(s.last_score);
    }
    finish();
    // The model goes back to the view before sorting is turned on again.
    filling.reset();
    // In the record's order, by name, whatever a style's default order is.
    tables_[Students]->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    tables_[Students]->setSortingEnabled(sorting);
    tables_[Students]->resizeColumnsToContents();
}

void Class_view_page::load_scores()
{
    // Counts per score, per exercise, in score order.
    QMap<QString, std::vector<std::pair<int, int>>> by_exercise;
    for (const record::Score_count& c : record_->completed_scores(filter()))
        by_exercise[c.exercise].emplace_back(c.score, c.attempts);
    QStandardItemModel& m = *models_[Scores];
    Reset(m,
        { tr("Exercise"), tr("Completed attempts"), tr("Lowest"), tr("Lower quartile"), tr("Median"),
            tr("Upper quartile"), tr("Highest") });
    Box_chart chart;
    chart.series_name = tr("Score");
    for (auto e = by_exercise.cbegin(); e != by_exercise.cend(); ++e) {
        int total = 0;
        for (const auto& [score, n] : *e)
            total += n;
        // An exercise with no completed attempts gets neither a box nor a row.
        if (total == 0)
            continue;
        // Lowest and highest are the first and last scores present; the quartiles come from
        // Quantile.
        const std::array<double, 5> five { double(e->front().first), Quantile(*e, total, 0.25),
            Quantile(*e, total, 0.5), Quantile(*e, total, 0.75), double(e->back().first) };
        const QString label = Exercise_name(e.key());
        // Two lines under a box, the supply and the instrument: the chart
        // draws its labels as rich text, where only a line break breaks.
        chart.categories << QStringLiteral("<center>%1</center>")
                                .arg(label.toHtmlEscaped().replace(QStringLiteral(", "), QStringLiteral("<br>")));
        chart.box_names << label;
        chart.boxes.append(five);
        QList<QStandardItem*> row { Text_item(label), Number_item(total) };
        // The exercise's key rides along in Qt::UserRole.
        row.first()->setData(e.key(), Qt::UserRole);
        for (double v : five)
            row << Decimal_item(v, 1);
        m.appendRow(row);
    }
    chart.categories_title = tr("Exercise");
    chart.values.title = tr("Score");
    chart.values.from = 0;
    chart.values.to = Highest_score;
    // Ticks every 20 points from 0, on a scale up to the highest possible score.
    chart.values.tick_interval = 20;
    chart.title = tr("Scores of completed attempts per exercise");
    // Without the chart module, only the table is filled.
    if (charts_)
        charts_->draw(chart_view_, chart);
    tables_[Scores]->resizeColumnsToContents();
    // Called with no event, so that set_look styles the axes and series just drawn at the present
    // scale.
    resizeEvent(nullptr);
}

void Class_view_page::load_faults()
{
    QStandardItemModel& m = *models_[Faults];
    // Off while refilling, so the rows keep the record's order as they are appended.
    tables_[Faults]->setSortingEnabled(false);
    Reset(m,
        { tr("Supply type"), tr("Fault"), tr("Graded"), tr("Missed"), tr("Missed (%)"), tr("Wrong tries"),
            tr("Wrong tries per supply") });
    for (const record::Fault_difficulty& f : record_->hardest_faults(filter())) {
        // max(1, graded) keeps a fault with no graded supplies at 0 rather than dividing by zero;
        // 3 missed of 12 graded shows 25.0.
        m.appendRow({ Text_item(Supply_name(f.supply_type)), Text_item(Fault_name(f.fault_code)),
            Number_item(f.graded), Number_item(f.missed), Decimal_item(100.0 * f.missed / std::max(1, f.graded), 1),
            Number_item(f.wrong_tries), Decimal_item(double(f.wrong_tries) / std::max(1, f.graded), 2) });
    }
    // The record's order (the hardest first) until the teacher sorts.
    tables_[Faults]->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tables_[Faults]->setSortingEnabled(true);
    tables_[Faults]->resizeColumnsToContents();
}

void Class_view_page::load_diagnosis()
{
    QStandardItemModel& m = *models_[Diagnosis];
    tables_[Diagnosis]->setSortingEnabled(false);
    Reset(m,
        { tr("Supply type"), tr("Fault"), tr("Tell-tale readings"), tr("Graded"), tr("Right"),
            tr("Probes per supply"), tr("With a tell-tale reading (%)"), tr("Probes up to the first tell-tale") });
    for (const record::Fault_diagnosis& f : record_->diagnosis(filter())) {
        QStringList places;
        const std::string type = f.supply_type.toStdString();
        for (const Reading_place& p : Tell_tale_readings(type, f.fault_code))
            places << QStringLiteral("%1 (%2)").arg(
                QString::fromStdString(Test_point_name(type, p.point)), p.row == 2 ? tr("AC") : tr("DC"));
        m.appendRow({ Text_item(Supply_name(f.supply_type)), Text_item(Fault_name(f.fault_code)),
            Text_item(places.isEmpty() ? tr("only the ohmmeter") : places.join(QStringLiteral("; "))),
            Number_item(f.graded), Number_item(f.right), Decimal_item(f.mean_probes(), 1),
            Decimal_item(100.0 * f.tell_tale_share(), 1),
            f.found_tell_tale ? Decimal_item(f.mean_probes_to_tell_tale(), 1) : Empty_item() });
    }
    // The record's order (the hardest first) until the teacher sorts.
    tables_[Diagnosis]->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tables_[Diagnosis]->setSortingEnabled(true);
    tables_[Diagnosis]->resizeColumnsToContents();
}

void Class_view_page::load_confusion()
{
    QStandardItemModel& m = *models_[Confusion];
    tables_[Confusion]->setSortingEnabled(false);
    Reset(m, { tr("Supply type"), tr("Faulty part"), tr("Chosen instead"), tr("Times") });
    for (const record::Part_confusion& c : record_->part_confusion(filter()))
        m.appendRow({ Text_item(Supply_name(c.supply_type)), Text_item(Part_name(c.faulty_part)),
            Text_item(Part_name(c.chosen_part)), Number_item(c.times) });
    // The record's order (the hardest first) until the teacher sorts.
    tables_[Confusion]->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tables_[Confusion]->setSortingEnabled(true);
    tables_[Confusion]->resizeColumnsToContents();
}

void Class_view_page::open_probe_path(const QString& student, int attempt, int problem)
{
    // Shows and loads the tab first, so the student box holds the students of the filter.
    show_tab(Probe_path);
    filling_ = true;
    const int at = path_student_->findData(student);
    // A student not in the filter leaves the choice as it was.
    if (at >= 0)
        path_student_->setCurrentIndex(at);
    filling_ = false;
    load_attempts_of_student();
    filling_ = true;
    // `attempt` indexes the attempt box, where 0 is the latest; an index out of range keeps the
    // one loaded.
    if (attempt >= 0 && attempt < path_attempt_->count())
        path_attempt_->setCurrentIndex(attempt);
    // Problems outside 1 to 10 are held to the nearest end: 0 shows supply 1, 12 shows supply 10.
    path_supply_->setCurrentIndex(std::clamp(problem, 1, 10) - 1);
    filling_ = false;
    load_probe_path();
    tables_[Probe_path]->setFocus();
}

void Class_view_page::load_attempts_of_student()
{
    // Kept for load_probe_path, which maps the attempt box back into this list.
    path_attempts_ = record_->attempts_of_student(path_student_->currentData().toString(), filter());
    filling_ = true;
    path_attempt_->clear();
    const QLocale locale;
    // The latest attempt first: the one a teacher asks about.
    for (auto a = path_attempts_.crbegin(); a != path_attempts_.crend(); ++a)
        path_attempt_->addItem(tr("%1, %2: %3 points")
                                   .arg(locale.toString(a->started_at.toLocalTime(), QLocale::ShortFormat),
                                       Exercise_name(a->exercise))
                                   .arg(a->score));
    filling_ = false;
    load_probe_path();
}

void Class_view_page::load_probe_path()
{
    QStandardItemModel& m = *models_[Probe_path];
    Reset(m, { tr("Step"), tr("Test point"), tr("Setting"), tr("Tell-tale") });
    const int index = path_attempt_->currentIndex();
    // An empty box has index −1 and ends here with a message.
    if (index < 0 || index >= static_cast<int>(path_attempts_.size())) {
        path_summary_->setText(tr("No attempt of this student in the filter."));
        return;
    }
    // With three attempts, box index 0, the latest, picks element 2.
    const record::Attempt_row& attempt = path_attempts_[path_attempts_.size() - 1 - static_cast<std::size_t>(index)];
    const int problem = path_supply_->currentData().toInt();
    const std::vector<record::Supply_row> supplies = record_->graded_supplies_of(attempt.id);
    const auto supply = std::find_if(
        supplies.begin(), supplies.end(), [&](const record::Supply_row& s) { return s.problem == problem; });
    // A supply of the attempt that was not graded has no path to show.
    if (supply == supplies.end()) {
        path_summary_->setText(tr("Supply %1 of this attempt was not graded.").arg(problem));
        return;
    }
    const std::string type = supply->supply_type.toStdString();
    const std::vector<Reading_place> tell_tales = Tell_tale_readings(type, supply->fault_code);
    QStringList chosen;
    for (int part : supply->parts_chosen)
        chosen << Part_name(part);
    path_summary_->setText(tr("Supply %1: %2. Parts chosen, in order: %3. %4 wrong tries, %5 points, %6 probes, "
                              "ohmmeter used %7 times.")
                               .arg(problem)
                               .arg(Fault_name(supply->fault_code), chosen.join(QStringLiteral(", ")))
                               .arg(supply->wrong_tries)
                               .arg(supply->points)
                               .arg(supply->probe_points.size())
                               .arg(supply->ohmmeter_uses));
    for (qsizetype i = 0; i < supply->probe_points.size(); ++i) {
        const int point = supply->probe_points[i];
        // A probe with no row recorded counts as row 0 and so shows DC.
        const int row = i < supply->probe_rows.size() ? supply->probe_rows[i] : 0;
        // A probe is a tell-tale only when both its point and its setting match.
        const bool tell = std::find(tell_tales.begin(), tell_tales.end(), Reading_place { point, row })
            != tell_tales.end();
        m.appendRow({ Number_item(i + 1), Text_item(QString::fromStdString(Test_point_name(type, point))),
            Text_item(row == 2 ? tr("AC") : tr("DC")), Text_item(tell ? tr("yes") : QString()) });
    }
    tables_[Probe_path]->resizeColumnsToContents();
}

void Class_view_page::look_up(const QString& code)
{
    // show_tab loads nothing for this tab, so the table is filled here.
    show_tab(Record_code);
    if (code_->text() != code)
        code_->setText(code);
    QStandardItemModel& m = *models_[Record_code];
    Reset(m,
        { tr("Record code"), tr("Student"), tr("Exercise"), tr("Started"), tr("Ended"), tr("Ending"), tr("Score"),
            tr("Time on task (min)"), tr("Machine") });
    // Every attempt matching the code is listed; none leaves only the message below.
    const std::vector<record::Attempt_row> found = record_->attempts_with_record_code(code);
    const QLocale locale;
    for (const record::Attempt_row& a : found) {
        auto* student = Text_item(Student_label(a.student_name));
        student->setData(a.student_name, Qt::UserRole);
        // Endings other than "completed" and "quit" are shown as not ended.
        const QString ending = a.ending == QStringLiteral("completed") ? tr("completed")
            : a.ending == QStringLiteral("quit")                       ? tr("quit")
                                                                       : tr("not ended");
        m.appendRow({ Text_item(record::Record_code(a.id)), student, Text_item(Exercise_name(a.exercise)),
            Text_item(locale.toString(a.started_at.toLocalTime(), QLocale::ShortFormat)),
            Text_item(a.ended_at.isValid() ? locale.toString(a.ended_at.toLocalTime(), QLocale::ShortFormat)
                                           : QString()),
            Text_item(ending), Number_item(a.score), Decimal_item(a.seconds_on_task / 60.0, 1),
            Text_item(a.login_user + u'@' + a.host) });
    }
    code_result_->setText(found.empty() ? tr("No attempt has the record code %1.").arg(code.trimmed())
                                        : tr("%n attempt(s) with this record code.", nullptr, int(found.size())));
    tables_[Record_code]->resizeColumnsToContents();
}

QString Class_view_page::csv_name(Tab tab) const
{
    // Indexed by Tab, so the order must follow the tabs.
    static const char* const names[Tab_count] = { "class-students", "class-scores", "class-hardest-faults",
        "class-diagnosis", "class-confusion", "class-probe-path", "class-record-code" };
    return QString::fromLatin1(names[tab]) + QStringLiteral(".csv");
}

void Class_view_page::export_table()
{
    Export_table_as_csv(this, *models_[tab_shown()], csv_name(tab_shown()));
}

void Class_view_page::export_chart()
{
    // chart_view_ may be the label that stands in the chart's place, and then the picture has no
    // title.
    Export_picture(this, *chart_view_, QStringLiteral("class-scores.png"), charts_ ? charts_->title(chart_view_) : QString());
}

void Class_view_page::update_buttons()
{
    // The chart can be exported only from its own tab, and only when the module loaded.
    export_chart_->setEnabled(tab_shown() == Scores && charts_);
}

void Class_view_page::resizeEvent(QResizeEvent* e)
{
    // load_scores calls this with no event, just to restyle; only a real resize goes to the base.
    if (e)
        QWidget::resizeEvent(e);
    // Laid out on a 640x480 design like the other screens: the text grows
    // with the window so that a 4K screen shows it as a small one does.
    const double scale = std::max(1.0, std::min(width() / 640.0, height() / 480.0));
    // Qt's own parts (check boxes, scroll bars, arrows) grow with the text.
    setProperty(Page_scale_property, scale);
    QFont f = font();
    f.setPixelSize(static_cast<int>(std::lround(12 * scale)));
    // Only a change in size resets the font and refits the columns, so plain resizes do not redo
    // every table.
    const bool grown = font().pixelSize() != f.pixelSize();
    if (grown)
        setFont(f);
    QFont small = f;
    small.setPixelSize(static_cast<int>(std::lround(11 * scale)));
    if (charts_)
        charts_->set_look(chart_view_, f, small, 2 * scale, 6 * scale);
    for (QTableView* t : tables_) {
        // A style may give headers a font of their own: they follow the page's.
        t->horizontalHeader()->setFont(f);
        // Rows are 1.6 times the text's height (18 px gives 29), and columns at least 2.5 times
        // (45).
        t->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(f.pixelSize() * 1.6)));
        t->horizontalHeader()->setMinimumSectionSize(static_cast<int>(std::lround(f.pixelSize() * 2.5)));
    }
    if (grown)
        for (QTableView* t : tables_)
            t->resizeColumnsToContents();
    // Margins of 6 and spacing of 4 at the design size: 9 and 6 at a scale of 1.5.
    layout()->setContentsMargins(QMargins(1, 1, 1, 1) * static_cast<int>(std::lround(6 * scale)));
    layout()->setSpacing(static_cast<int>(std::lround(4 * scale)));
}

void Class_view_page::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Every text is set again in the new language.
    if (e->type() == QEvent::LanguageChange)
        retitle();
}

} // namespace velmora::ui
