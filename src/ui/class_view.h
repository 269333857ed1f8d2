// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/class_record.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace velmora::ui {

class Chart_kit;

// The teacher's view of a class's record: one row per student, the score
// distribution per exercise as a chart, the hardest faults, how directly the
// class diagnoses each fault, the parts chosen instead of the faulty one, one
// student's supply as its probe path, and a certificate's record code looked
// up. Every table exports as CSV, the chart as PNG or SVG. A table is asked
// of the record when its tab is first shown, and again after the filter
// changes.
class Class_view_page final : public QWidget {
    Q_OBJECT
public:
    enum Tab { Students, Scores, Faults, Diagnosis, Confusion, Probe_path, Record_code, Tab_count };

    explicit Class_view_page(std::unique_ptr<record::Class_record> record, QWidget* parent = nullptr);
    ~Class_view_page() override;

    record::Results_filter filter() const;
    void set_filter(const record::Results_filter& filter);
    void show_tab(Tab tab);
    Tab tab_shown() const;
    // The table each tab shows (the probe path's steps, the codes found).
    QStandardItemModel& model(Tab tab) const { return *models_[tab]; }
    QTableView& table(Tab tab) const { return *tables_[tab]; }
    // The chart (a QChartView), or in its place why it cannot be drawn.
    QWidget& chart_view() const { return *chart_view_; }
    // The probe path of one graded supply of one of the student's attempts
    // (its index in the attempts of the filter, oldest first).
    void open_probe_path(const QString& student, int attempt = -1, int problem = 1);
    void look_up(const QString& code);

    // What the close button does: the program's choice (end, or go back).
    std::function<void()> on_close;
    // The file names suggested for an export, without folder.
    QString csv_name(Tab tab) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void build();
    void retitle();
    void filter_changed();
    void load(Tab tab);
    void load_students();
    void load_scores();
    void load_faults();
    void load_diagnosis();
    void load_confusion();
    void load_attempts_of_student();
    void load_probe_path();
    void export_table();
    void export_chart();
    void update_buttons();

    std::unique_ptr<record::Class_record> record_;
    std::array<QStandardItemModel*, Tab_count> models_ {};
    std::array<QTableView*, Tab_count> tables_ {};
    std::array<bool, Tab_count> loaded_ {};
    QTabWidget* tabs_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* source_ = nullptr;
    QCheckBox* dated_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* exercise_ = nullptr;
    QPushButton* export_table_ = nullptr;
    QPushButton* export_chart_ = nullptr;
    QPushButton* close_ = nullptr;
    Chart_kit* charts_ = nullptr;
    QString no_charts_why_;
    QWidget* chart_view_ = nullptr;
    QComboBox* path_student_ = nullptr;
    QComboBox* path_attempt_ = nullptr;
    QComboBox* path_supply_ = nullptr;
    QLabel* path_summary_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* code_result_ = nullptr;
    std::vector<record::Attempt_row> path_attempts_;
    bool filling_ = false;
};

} // namespace velmora::ui
