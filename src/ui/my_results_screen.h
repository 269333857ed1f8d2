// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/record_queries.h"
#include "ui/design_stage.h"

#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTextBrowser;

namespace velmora {
class Session;
namespace record {
class Local_record;
}
} // namespace velmora

namespace velmora::ui {

class Certificate_screen;
class Chart_kit;

// What the record's state means for the student, in a sentence: results
// waiting for the class server, or a record that is only read or could not
// be opened. Empty when all is well.
QString Record_status_text(const record::Local_record* record, int waiting);

// The student's own results, a page of the window: the attempts of the
// student named on the certificates, a chart of score and time on task over
// the attempts at one exercise, the faults most often missed, and one
// attempt opened supply by supply. A completed attempt prints its
// certificate again, dated as it was.
class My_results_screen final : public Design_stage {
    Q_OBJECT
public:
    My_results_screen();
    ~My_results_screen() override;
    void connect_to(Session& session);
    // The record read; null when there is none.
    void set_record(record::Local_record* record) { record_ = record; }
    // Reads the record again for the student named in the name box (the
    // name last used on a certificate when the box is empty).
    void refresh();
    void show_status(const QString& status);

    // Opens the attempt of a row of the attempts table over the page.
    void open_attempt(int row);
    void close_attempt();
    bool attempt_open() const;
    // Prints the certificate of the attempt of a row again; false when the
    // attempt has none (quit, or never named).
    bool print_again(int row);

    // The attempts shown, in the table's order (newest first).
    const std::vector<record::Attempt_row>& attempts() const { return attempts_; }
    QTableView* attempts_table() const { return attempts_table_; }
    QStandardItemModel* attempts_model() const { return attempts_model_; }
    QTableView* faults_table() const { return faults_table_; }
    QStandardItemModel* faults_model() const { return faults_model_; }
    QTableView* supplies_table() const { return supplies_table_; }
    QStandardItemModel* supplies_model() const { return supplies_model_; }
    QTextBrowser* supply_text() const { return supply_text_; }
    // The chart (a QChartView), or in its place why it cannot be drawn.
    QWidget* chart_view() const { return chart_view_; }
    QComboBox* name_box() const { return name_box_; }
    QComboBox* exercise_box() const { return exercise_box_; }

private:
    QString chosen_student() const;
    // Fills the tables and the chart for the student named in the name box.
    void show_student();
    void fill_attempts(const QString& student);
    void fill_faults(const QString& student);
    void fill_exercises();
    void draw_chart();
    void show_supply(int row);
    void update_buttons();
    void follow_scale(double s);
    int selected_row() const;

    record::Local_record* record_ = nullptr;
    std::vector<record::Attempt_row> attempts_;
    std::vector<record::Supply_row> supplies_;
    const record::Attempt_row* opened_ = nullptr;
    QComboBox* name_box_;
    QComboBox* exercise_box_;
    QTableView* attempts_table_;
    QStandardItemModel* attempts_model_;
    QTableView* faults_table_;
    QStandardItemModel* faults_model_;
    Chart_kit* charts_ = nullptr;
    QString no_charts_why_;
    QWidget* chart_view_;
    QLabel* status_;
    QPushButton* open_button_;
    QPushButton* print_button_;
    QWidget* attempt_panel_;
    QLabel* attempt_heading_;
    QTableView* supplies_table_;
    QStandardItemModel* supplies_model_;
    QTextBrowser* supply_text_;
    QPushButton* panel_print_button_;
    QPushButton* close_button_;
    bool filling_ = false;
    std::unique_ptr<Certificate_screen> reprint_;
};

} // namespace velmora::ui
