// SPDX-License-Identifier: GPL-3.0-or-later
// «Practicar»: exercises on the screen's parameters or on a seed's fresh
// ones, which the student answers and the core checks; the session's score
// lives as long as the view, and nothing is saved.
#pragma once

#include <QSize>
#include <QWidget>
#include <vector>

#include "analysis/exercises.h"
#include "screens/background_job.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ScreenRun;

class PracticeView : public QWidget {
    Q_OBJECT
public:
    // A window of the screen's own that poses exercises on its run's texts.
    PracticeView(QWidget& screen, ScreenRun& run);

    // The smallest it stays legible at beside its screen on 1366 × 768.
    static constexpr QSize MINIMUM{420, 420};

    // The set on show and the exercise posed; none before the first set.
    const std::vector<Exercise>& Exercises() const { return exercises_; }
    int Current() const { return current_; }
    // The answers checked and the correct ones among them, each exercise once.
    int Checked() const { return tally_.checked; }
    int Correct() const { return tally_.correct; }

signals:
    // A new set is on show.
    void SetShown();

private:
    // «Nuevos ejercicios»: the seed typed (or a new one, written into its
    // box) and the screen's texts or fresh ones, drawn off the interface thread.
    void NewSet();
    void ShowSet(std::vector<Exercise> exercises);
    void Pose(int index);
    // «Comprobar»: the core's verdict on the typed answer.
    void Check();
    void ShowScore();

    ScreenRun& run_;
    QLineEdit* seed_;
    QCheckBox* screenTexts_;
    QPushButton* newSet_;
    QLabel* position_;
    QLabel* statement_;
    QLineEdit* answer_;
    QPushButton* check_;
    QPushButton* next_;
    QLabel* verdict_;
    QPlainTextEdit* solution_;
    QLabel* score_;
    std::vector<Exercise> exercises_;
    int current_ = -1;
    // Whether the exercise on show has counted in the score yet.
    PracticeTally tally_;
    // Draws the sets: the period theory of large moduli may take a while.
    // Last, so that it is the first to go.
    BackgroundJob draw_;
};
