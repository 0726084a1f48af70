// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/analysis_windows.h"

#include <QPushButton>
#include <QWidget>
#include <utility>
#include <vector>

#include "screens/additional_tests_window.h"
#include "screens/charts_window.h"
#include "screens/child_windows.h"
#include "screens/companion_window.h"
#include "screens/period_lattice_window.h"
#include "screens/practice_view.h"
#include "screens/repetition_window.h"
#include "screens/screen_builder.h"
#include "screens/view_table.h"
#include "screens/working_window.h"

namespace {

// A view made for the companion's tab.
template <typename Widget>
QWidget* Make(QWidget& screen, ScreenRun& run) {
    return new Widget(screen, run);
}

// A row of the view table, with its size and its widget.
CompanionView ViewOf(View view, QSize minimum, std::function<QWidget*(QWidget&, ScreenRun&)> make) {
    const ViewRow& row = RowOf(view);
    return {row.name, QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (row.key - 'A'))), row.guideSection,
            minimum, std::move(make)};
}

// The companion's views, in the order of its tabs; F1 in each opens the
// guide at its section.
const CompanionView VIEWS[] = {
    ViewOf(View::Tests, AdditionalTestsWindow::MINIMUM, Make<AdditionalTestsWindow>),
    ViewOf(View::Charts, ChartsWindow::MINIMUM, Make<ChartsWindow>),
    ViewOf(View::Lattice, PeriodLatticeWindow::MINIMUM, Make<PeriodLatticeWindow>),
    ViewOf(View::Working, WorkingWindow::MINIMUM, Make<WorkingWindow>),
    ViewOf(View::Repetition, RepetitionWindow::MINIMUM, Make<RepetitionWindow>),
    ViewOf(View::Practice, PracticeView::MINIMUM, Make<PracticeView>),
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
