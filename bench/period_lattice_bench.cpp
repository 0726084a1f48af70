// SPDX-License-Identifier: GPL-3.0-or-later
// What «Período y retícula» costs the interface thread: a click of «Generar
// Números» on the RANDU screen with the window open (the click, the window's
// «Calculando…» and the hand-off to its worker; the cycle search itself runs
// on the worker), and the window's paint of a finished report of 20 000
// states, both pictures and the table, at the window's size. Offscreen.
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

namespace {

QWidget& RanduScreen(ScreenRegistry& screens) {
    QWidget& screen = screens.Screen(ScreenId::Form4);
    const MethodTable& table = *FindMethodTable(ScreenId::Form4);
    const char* texts[] = {"1", "65539", "2147483648"};
    for (std::size_t i = 0; i < table.inputs.size(); ++i) FindControl<QLineEdit>(screen, table.inputs[i])->setText(texts[i]);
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ScreenRegistry screens;
    QWidget* screen = &RanduScreen(screens);
    screen->show();
    // Each click overtakes the last one's search: a few hundred are enough.
    benchmark::RegisterBenchmark("GenerarConVentanaAbierta/randu", BenchGenerateWithWindowOpen, screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
    benchmark::RegisterBenchmark("PintarInforme/randu", BenchPaintReport, screen)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
