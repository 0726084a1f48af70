// SPDX-License-Identifier: GPL-3.0-or-later
// «Desarrollo»: a method screen's run step by step, one row per list line
// with the state, the arithmetic, the next state and the number
// (generators/working_rows.h), and the table for the clipboard.
#pragma once

#include <QWidget>
#include <vector>

#include "generators/working_rows.h"

class QLabel;
class QTableView;
class ScreenRun;
class WorkingModel;

class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own that follows every generation of the run.
    WorkingWindow(QWidget& screen, ScreenRun& run);

    // The smallest it shrinks to beside a screen; the table scrolls.
    static constexpr QSize MINIMUM{420, 300};

    // The rows the table shows: WorkingRows of the run's last generation.
    const std::vector<WorkingRow>& Rows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    // The rule under the table: the note of the given row, or of the first that has one.
    void ShowNote(int row);

    ScreenRun& run_;
    WorkingModel* model_;
    QTableView* table_;
    QLabel* note_;
    std::vector<WorkingRow> rows_;
    // The table is the run's last generation.
    bool current_ = false;
};
