// SPDX-License-Identifier: GPL-3.0-or-later
// A method screen's run as its child windows read it: the values, the texts
// typed for them and the cycle of their states, searched off the interface
// thread.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/chart_data.h"
#include "analysis/report.h"
#include "generators/cycle.h"
#include "screens/background_job.h"
#include "screens/control_table.h"
#include "screens/method_state.h"
#include "numbers/portable.h"

class QWidget;

// What a method screen last generated, recorded when «Generar Números» ran.
// One worker searches the cycle of each generation; a new generation or
// leaving the screen gives up the search under way, and coming back to the
// screen starts it again.
class ScreenRun : public QObject {
    Q_OBJECT
public:
    ScreenRun(QWidget& screen, const MethodTable& table, const MethodState& state);

    // «Pruebas adicionales — Lineal».
    QString WindowTitle(const char* window) const;
    // The screen's method, and the texts of its last generation in table order.
    Method GeneratedMethod() const { return table_.method; }
    const std::vector<std::string>& Texts() const { return texts_; }
    // The screen's input boxes' names, in table order: the texts' boxes.
    std::span<const std::string_view> InputNames() const { return table_.inputs; }
    // The 50 values that the screen's checks read.
    std::span<const double> Values() const;
    // The tail and cycle of the run's states; none while they are searched.
    const std::optional<CycleSearch>& Cycle() const { return cycle_; }
    // CycleDescription of the cycle, or CYCLE_SEARCHING_TEXT.
    QString CycleText() const;
    // Everything «Copiar informe» writes, at the significance level α; its
    // «Ciclo» line says «calculando» while the search runs.
    ReportInput Report(double alpha) const;
    // «Lineal: semilla = 7, a = 5, c = 3, m = 16»: the method and each text by
    // its parameter's name; the caption alone before the first generation.
    QString Description() const;
    // The same with other texts for the parameters: the lattice window's own.
    QString DescriptionWith(const std::vector<std::string>& texts) const;
    // «Generar Números» has just run on texts, the input boxes' in table
    // order: keeps them, starts the cycle's search, and emits Changed().
    void Record(std::vector<std::string> texts);

signals:
    void Changed();
    // The current generation's cycle is known.
    void CycleFound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each text of the last generation by its parameter's name; none before the first.
    std::vector<ReportParameter> Parameters() const;
    // Each of texts by its parameter's name.
    std::vector<ReportParameter> ParametersOf(const std::vector<std::string>& texts) const;
    void StartSearch();

    QWidget& screen_;
    const MethodTable& table_;
    const MethodState& state_;
    // The screen's caption without its leading blank or final point: «Lineal».
    QString caption_;
    // The texts of the last generation in table order; blank before the
    // first, whose 50 zeros no typed text produced: hence generated_.
    std::vector<std::string> texts_;
    bool generated_ = false;
    std::optional<CycleSearch> cycle_;
    // Searches the cycle of each generation, one after another on the
    // screen's one thread; a given-up search is asked to stop and not waited
    // for: the click that gives it up does not wait for its next look at the
    // stop token. Searching: no cycle yet and the search running. Last, so
    // that it is the first to go, waiting for the search it was running,
    // asked to stop by then.
    BackgroundJob search_;
};
