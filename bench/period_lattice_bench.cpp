// SPDX-License-Identifier: GPL-3.0-or-later
// What «Período y retícula» costs the interface thread: a click of «Generar
// Números» on the RANDU screen with the window open (the click, the window's
// «Calculando…» and the hand-off to its worker; the cycle search itself runs
// on the worker), and the window's paint of a finished report of 20 000
// states, both pictures and the table, at the window's size; and a step of
// the window's own a at m = 2^16, computed on the interface thread (Lineal
// a = 25173, c = 13849: every other step breaks the conditions, and the
// theory then searches its suggestion), with and without the repaint. Offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "screens/application.h"
#include "screens/navigation.h"
#include "screens/period_lattice_window.h"
#include "screens/screen_builder.h"
#include "screens/whole_spin_box.h"

namespace {

QWidget& ScreenWith(ScreenRegistry& screens, ScreenId id, std::initializer_list<const char*> texts) {
    QWidget& screen = screens.Screen(id);
    const MethodTable& table = *FindMethodTable(id);
    std::size_t i = 0;
    for (const char* text : texts) FindControl<QLineEdit>(screen, table.inputs[i++])->setText(text);
    return screen;
}

PeriodLatticeWindow& OpenWindow(QWidget& screen) {
    for (QAction* action : screen.actions()) {
        if (action->text() == QStringLiteral("Período y retícula")) action->trigger();
    }
    return *screen.findChild<PeriodLatticeWindow*>();
}

void WaitForReport(PeriodLatticeWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &PeriodLatticeWindow::Updated, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (window.Calculating()) loop.exec();
}

void BenchGenerateWithWindowOpen(benchmark::State& state, QWidget* screen) {
    PeriodLatticeWindow& window = OpenWindow(*screen);
    auto* generate = FindControl<QPushButton>(*screen, GENERATE_BUTTON);
    for (auto _ : state) generate->click();
    WaitForReport(window);
}

void BenchPaintReport(benchmark::State& state, QWidget* screen) {
    PeriodLatticeWindow& window = OpenWindow(*screen);
    WaitForReport(window);
    for (auto _ : state) benchmark::DoNotOptimize(window.grab());
}

// a one up, then one down: the window computes each step before the call returns.
void BenchLiveStep(benchmark::State& state, QWidget* screen, bool repaint) {
    PeriodLatticeWindow& window = OpenWindow(*screen);
    FindControl<QPushButton>(*screen, GENERATE_BUTTON)->click();
    WaitForReport(window);
    auto* a = window.findChild<WholeSpinBox*>(QStringLiteral("parameter1"));
    int direction = 1;
    for (auto _ : state) {
        a->stepBy(direction);
        direction = -direction;
        if (repaint) benchmark::DoNotOptimize(window.grab());
    }
    if (window.Calculating()) state.SkipWithError("the step went to the worker");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ScreenRegistry screens;
    QWidget* screen = &ScreenWith(screens, ScreenId::Form4, {"1", "65539", "2147483648"});
    screen->show();
    // Each click overtakes the last one's search: a few hundred are enough.
    benchmark::RegisterBenchmark("GenerarConVentanaAbierta/randu", BenchGenerateWithWindowOpen, screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
    benchmark::RegisterBenchmark("PintarInforme/randu", BenchPaintReport, screen)->Unit(benchmark::kMillisecond);
    QWidget* linear = &ScreenWith(screens, ScreenId::Form3, {"1", "25173", "13849", "65536"});
    benchmark::RegisterBenchmark("PasoEnVivo/m=2^16", BenchLiveStep, linear, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PasoEnVivoYRepintar/m=2^16", BenchLiveStep, linear, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
