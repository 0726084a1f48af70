// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows that look further into a method screen's run,
// «Pruebas adicionales» and «Gráficas», and the run they read: the screen's
// values, the texts typed for them and the cycle of their states.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "generators/cycle.h"
#include "screens/control_table.h"
#include "screens/navigation.h"

class QWidget;

// What a method screen last generated, recorded when «Generar Números» ran.
// Changed() follows every generation.
class ScreenRun : public QObject {
    Q_OBJECT
public:
    ScreenRun(QWidget& screen, const MethodTable& table, const MethodState& state);

    // The screen's caption without its leading blank or final point: «Lineal».
    QString Caption() const { return caption_; }
    // The screen's method, and the texts of its last generation in table order.
    Method GeneratedMethod() const { return table_.method; }
    const std::vector<std::string>& Texts() const { return texts_; }
    // The 50 values that the screen's checks read.
    std::span<const double> Values() const;
    // The tail and cycle of the run's states, searched once per generation.
    const CycleSearch& Cycle();
    // The first count states from the one Cycle() starts at, each named by
    // its newest value (x, or the newest of the additive's five and of the
    // middle product's two); fewer when a step is refused.
    std::vector<std::string> StateNames(std::uint64_t count) const;
    // Everything «Copiar informe» writes, at the significance level α.
    ReportInput Report(double alpha);
    // «Generar Números» has just run on texts, the input boxes' in table
    // order: keeps them, forgets the cycle, and emits Changed().
    void Record(std::vector<std::string> texts);

signals:
    void Changed();

private:

    const MethodTable& table_;
    const MethodState& state_;
    QString caption_;
    // Each input box's label caption with the text it held at the last
    // generation, and the texts alone; empty before the first generation,
    // whose 50 zeros no typed text produced.
    std::vector<ReportParameter> parameters_;
    std::vector<std::string> texts_;
    std::optional<CycleSearch> cycle_;
};

// «Pruebas adicionales — Lineal».
QString AnalysisWindowTitle(const char* window, const ScreenRun& run);

// Escape closes the window, as it closes a dialog.
void CloseOnEscape(QWidget& window);

// Gives a bound method screen its two windows: the actions «Pruebas
// adicionales» (Ctrl+P) and «Gráficas» (Ctrl+G) in its menu, each opening
// its window once and raising it afterwards. The windows go and come back
// with their screen. Returns the run they read, owned by the screen.
ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state);
