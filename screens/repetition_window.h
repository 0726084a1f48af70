// SPDX-License-Identifier: GPL-3.0-or-later
// «Repetición»: the tests of «Pruebas adicionales» on k runs of a method
// screen's method (analysis/repetition.h), each test's fraction rejected
// against α with its band, and the histogram of the selected test's p-values.
#pragma once

#include <QWidget>
#include <optional>

#include "analysis/repetition.h"
#include "screens/background_job.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class ScreenRun;

// The histogram of one test's p-values over the runs against the flat line
// of a good generator, tested/10 a bin; its accessible description says the counts.
class PValueHistogram : public QWidget {
    Q_OBJECT
public:
    explicit PValueHistogram(QWidget* parent);
    // The test to draw; none leaves the panel empty.
    void Show(const TestRepetition* test);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TestRepetition> test_;
};

class RepetitionWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own; each «Repetir» runs on its worker the
    // method of the screen's last generation.
    RepetitionWindow(QWidget& screen, ScreenRun& run);

    // The smallest it shrinks to beside a screen; the table scrolls.
    static constexpr QSize MINIMUM{460, 480};

    // The plan the controls give now.
    RepetitionPlan Plan() const;
    // The repetition shown and the plan it ran; none before the first, or
    // after a new generation or a cancel.
    const std::optional<Repetition>& Shown() const { return shown_; }
    // A repetition is running on the worker.
    bool Calculating() const;

signals:
    // A repetition's figures are in the table.
    void Updated();

private:
    void Start();
    void Cancel();
    void Show(Repetition repetition, const RepetitionPlan& plan);
    void Clear(const QString& status);
    void SetRunning(bool running);
    void ShowHistogram(int row);

    ScreenRun& run_;
    QSpinBox* runs_;
    QSpinBox* count_;
    QComboBox* seeds_;
    QComboBox* alpha_;
    QPushButton* repeat_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QTableWidget* table_;
    PValueHistogram* histogram_;
    std::optional<Repetition> shown_;
    // Counts the repetitions started: a late progress of an earlier one is dropped.
    int started_ = 0;
    // Last, so that it goes first, waiting for the run it was asked to stop.
    BackgroundJob job_;
};
