// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/debrief.h"

#include <QFrame>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace velmora::ui {

// The lesson after a graded supply, laid over the notebook: the fault, what it
// does, the tell-tale and the table of what the student probed. While it is
// open the tell-tale points are ringed on the board. It only shows what it is
// given; closing it (its button or Escape) changes nothing else.
class Debrief_panel final : public QFrame {
    Q_OBJECT
public:
    // `board` is the design root the board's test points lie on.
    Debrief_panel(QWidget* board, QRect place);

    void open(const Debrief& debrief);
    void close_debrief();
    // Closes when `w` is hidden: the lesson belongs to the graded supply and
    // goes with the panel that follows a grading.
    void close_when_hidden(QWidget* w);

    QTableWidget* probe_table() const { return table_; }
    const std::vector<QWidget*>& markers() const { return markers_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Tab goes round the lesson's own controls until it is closed.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fill_table(const Debrief& debrief);
    // Sizes the text and the table to the lesson and the screen's scale.
    void lay_out();
    // Sets the table in type of `pixels` (design units), its columns to its
    // width and its rows to their cells.
    void size_table(int pixels);
    void fit_rows();
    // The height, in design units, of the lesson's text in type of `pixels`.
    int measure_text(int pixels);
    QWidget* board_;
    QLabel* title_;
    QPushButton* close_;
    QTextBrowser* text_;
    QTableWidget* table_;
    std::vector<QWidget*> markers_;
    QString html_; // the lesson's text, set in the size that fits
};

} // namespace velmora::ui
