// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/analysis_windows.h"

#include <QPushButton>
#include <QWidget>
#include <vector>

#include "screens/additional_tests_window.h"
#include "screens/charts_window.h"
#include "screens/child_windows.h"
#include "screens/companion_window.h"
#include "screens/period_lattice_window.h"
#include "screens/practice_view.h"
#include "screens/repetition_window.h"
#include "screens/screen_builder.h"
#include "screens/working_window.h"

namespace {

// A view made for the companion's tab.
template <typename View>
QWidget* Make(QWidget& screen, ScreenRun& run) {
    return new View(screen, run);
}

// The companion's views, in the order of its tabs; F1 in each opens the
// guide at its section.
const CompanionView VIEWS[] = {
    {"Pruebas adicionales", QKeySequence(Qt::CTRL | Qt::Key_P), "La ventana «Pruebas adicionales»",
     AdditionalTestsWindow::MINIMUM, Make<AdditionalTestsWindow>},
    {"Gráficas", QKeySequence(Qt::CTRL | Qt::Key_G), "La ventana «Gráficas»", ChartsWindow::MINIMUM,
     Make<ChartsWindow>},
    {"Período y retícula", QKeySequence(Qt::CTRL | Qt::Key_R), "Período y retícula", PeriodLatticeWindow::MINIMUM,
     Make<PeriodLatticeWindow>},
    {"Desarrollo", QKeySequence(Qt::CTRL | Qt::Key_D), "Desarrollo: la recurrencia paso a paso", WorkingWindow::MINIMUM,
     Make<WorkingWindow>},
    {"Repetición", QKeySequence(Qt::CTRL | Qt::Key_J), "Repetición: α a la vista", RepetitionWindow::MINIMUM,
     Make<RepetitionWindow>},
    {"Practicar", QKeySequence(Qt::CTRL | Qt::Key_K), "Practicar", PracticeView::MINIMUM, Make<PracticeView>},
};

}  // namespace

ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state) {
    auto* run = new ScreenRun(screen, table, state);
    std::vector<QWidget*> keys;
    for (std::string_view box : table.inputs) keys.push_back(FindControl<QWidget>(screen, box));
    keys.push_back(FindControl<QPushButton>(screen, GENERATE_BUTTON));
    SetKeyControls(screen, keys);
    InstallCompanion(screen, *run, VIEWS);
    return *run;
}
