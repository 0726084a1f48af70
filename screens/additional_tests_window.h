// SPDX-License-Identifier: GPL-3.0-or-later
// «Pruebas adicionales»: the eleven tests of the core on a method screen's run
// at a chosen significance level, the cycle of its states, and the report
// for the clipboard.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "analysis/hypothesis_tests.h"

class QComboBox;
class QLabel;
class QLocale;
class QTableWidget;
class ScreenRun;
class WorkingTableWindow;

// The decimal separator of the report that Ctrl+C copies: the locale's, so
// that a spreadsheet of the desktop's language reads each figure as a number
// (es_ES, es_AR, es_CO → ','; es_MX, C → '.').
char ReportDecimalPoint(const QLocale& locale);

class AdditionalTestsWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own (so that the screen's modality leaves it
    // usable) that follows every generation of the run.
    AdditionalTestsWindow(QWidget& screen, ScreenRun& run);

    // The smallest it shrinks to beside a screen; the table scrolls.
    static constexpr QSize MINIMUM{360, 260};

    // The chosen α: one of OFFERED_ALPHAS, DEFAULT_ALPHA at first.
    double Alpha() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    // The report at the chosen α with the given decimal separator; a
    // tooltip at the widget at says what was copied.
    void CopyReport(char decimalPoint, QWidget& at);
    void ShowCycle();
    // Opens the working table of the table's row (double-click, Enter, «Ver desarrollo»).
    void ShowWorking(int row);

    QWidget& screen_;

    ScreenRun& run_;
    QComboBox* alpha_;
    QTableWidget* table_;
    QLabel* cycle_;
    // The results the table shows, one a row.
    std::vector<TestResult> results_;
    // The working table last opened, which follows the run; made on the first opening.
    QPointer<WorkingTableWindow> working_;
    // The table is the run's last generation at the chosen α.
    bool current_ = false;
};
