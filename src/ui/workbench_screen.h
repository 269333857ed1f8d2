// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/design_stage.h"

#include <QTimer>

#include <string>

namespace velmora {
class Session;
}

namespace velmora::ui {

class Debrief_panel;
class Scope_plot;

// The workbench: the board, the instruments, the notebook with the ohmmeter
// beneath it, and the answer list.
class Workbench_screen final : public Design_stage {
    Q_OBJECT
public:
    Workbench_screen();
    void connect_to(Session& session);
    // Names the test points for a screen reader as the board of this supply
    // type letters its parts.
    void name_test_points_for(const std::string& supply_type);

    Scope_plot* scope() const { return scope_; }
    // The lesson's panel, built on first use.
    Debrief_panel* debrief();
    QTimer* drift_timer() const { return drift_timer_; }
    QTimer* on_task_timer() const { return on_task_timer_; }

private:
    void build_board(QWidget* root);
    void build_instruments(QWidget* root);
    void build_probe(QWidget* root);
    void build_ohmmeter(QWidget* root);
    void build_notebook(QWidget* root);
    void build_answer(QWidget* root);
    void set_tab_order(QWidget* root);
    // Keys that reach a test point: its number typed (two digits within
    // Second_digit_wait), and the arrows from one point to the nearest in
    // that direction.
    void connect_test_point_keys(Session& session);
    void type_test_point_digit(int digit);
    void probe_by_key(int number);
    bool eventFilter(QObject* watched, QEvent* event) override;
    Scope_plot* scope_ = nullptr;
    Session* session_ = nullptr;
    int first_digit_ = 0;
    QTimer* second_digit_timer_ = nullptr;
    Debrief_panel* debrief_ = nullptr;
    QTimer* drift_timer_;
    QTimer* on_task_timer_;
};

} // namespace velmora::ui
