// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/analysis_windows.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "screens/additional_tests_window.h"
#include "screens/charts_window.h"
#include "screens/child_windows.h"
#include "screens/guide_window.h"
#include "screens/period_lattice_window.h"
#include "screens/practice_view.h"
#include "screens/screen_builder.h"
#include "screens/screen_menu.h"

namespace {

// The guide's sections on each window, for F1 there.
constexpr auto TESTS_SECTION = "La ventana «Pruebas adicionales»";
constexpr auto CHARTS_SECTION = "La ventana «Gráficas»";
constexpr auto LATTICE_SECTION = "Período y retícula";
constexpr auto PRACTICE_SECTION = "Practicar";

// Each window is made when first asked for, and then shown again.
template <typename Window>
void Open(QPointer<Window>& window, QWidget& screen, ScreenRun& run, ChildWindowOptions options,
          const char* section) {
    if (!window) {
        window = new Window(screen, run);
        InstallChildWindow(screen, *window, options);
        AddGuideAction(*window, screen, QString::fromUtf8(section));
    }
    ShowChildWindow(*window);
}

}  // namespace

ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state) {
    auto* run = new ScreenRun(screen, table, state);
    std::vector<QWidget*> keys;
    for (std::string_view box : table.inputs) keys.push_back(FindControl<QWidget>(screen, box));
    keys.push_back(FindControl<QPushButton>(screen, GENERATE_BUTTON));
    SetKeyControls(screen, keys);
    auto tests = std::make_shared<QPointer<AdditionalTestsWindow>>();
    auto charts = std::make_shared<QPointer<ChartsWindow>>();
    AddScreenAction(screen, "Pruebas adicionales", QKeySequence(Qt::CTRL | Qt::Key_P), [&screen, run, tests] {
        Open(*tests, screen, *run, {.rightFirst = true, .minimum = AdditionalTestsWindow::MINIMUM}, TESTS_SECTION);
    });
    AddScreenAction(screen, "Gráficas", QKeySequence(Qt::CTRL | Qt::Key_G), [&screen, run, charts] {
        Open(*charts, screen, *run, {.rightFirst = false, .minimum = ChartsWindow::MINIMUM}, CHARTS_SECTION);
    });
    auto lattice = std::make_shared<QPointer<PeriodLatticeWindow>>();
    AddScreenAction(screen, "Período y retícula", QKeySequence(Qt::CTRL | Qt::Key_R), [&screen, run, lattice] {
        Open(*lattice, screen, *run, {.rightFirst = true, .minimum = PeriodLatticeWindow::MINIMUM}, LATTICE_SECTION);
    });
    auto practice = std::make_shared<QPointer<PracticeView>>();
    AddScreenAction(screen, "Practicar", QKeySequence(Qt::CTRL | Qt::Key_K), [&screen, run, practice] {
        Open(*practice, screen, *run, {.rightFirst = true, .minimum = PracticeView::MINIMUM}, PRACTICE_SECTION);
    });
    return *run;
}
