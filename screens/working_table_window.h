// SPDX-License-Identifier: GPL-3.0-or-later
// «Desarrollo de <prueba> — <método>»: the working table of one test of
// «Pruebas adicionales», as a student writes it by hand, with its copy.
#pragma once

#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

class QLabel;
class QTableWidget;
class ScreenRun;

class WorkingTableWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own that may cover the screen's other windows, never its controls.
    WorkingTableWindow(QWidget& screen, const ScreenRun& run);

    // The smallest it shrinks to; the table scrolls.
    static constexpr QSize MINIMUM{320, 240};

    // Shows the working of test on the values it read (WorkingTableTextOf),
    // or why there is none, and keeps both for the copy.
    void ShowWorking(const TestResult& test, std::span<const double> values);
    // The test shown; empty before the first.
    std::string_view TestName() const { return test_.name; }

private:
    const ScreenRun& run_;
    QTableWidget* table_;
    QLabel* below_;
    TestResult test_;
    std::vector<double> values_;
};
