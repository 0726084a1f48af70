// SPDX-License-Identifier: GPL-3.0-or-later
// What «Desarrollo» and «Repetición» cost: a click of «Generar Números» on
// the linear screen with «Desarrollo» open (the screen's own work, the
// window's 50 rows fitted and painted), the window's paint alone, and a «Repetir» of k = 1,000 runs of
// n = 50 values of the minimal standard, from the click to the table filled
// (the runs on the window's worker, one core). Offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "screens/application.h"
#include "screens/navigation.h"
#include "screens/repetition_window.h"
#include "screens/screen_builder.h"
#include "screens/working_window.h"

namespace {

QWidget& Typed(ScreenRegistry& screens, ScreenId id, std::initializer_list<const char*> texts) {
    QWidget& screen = screens.Screen(id);
    const MethodTable& table = *FindMethodTable(id);
    std::size_t i = 0;
    for (const char* text : texts)
        FindControl<QLineEdit>(screen, table.inputs[i++])->setText(QString::fromLatin1(text));
    FindControl<QPushButton>(screen, GENERATE_BUTTON)->click();
    return screen;
}

template <typename Window>
Window& Open(QWidget& screen, const char* action) {
    for (QAction* candidate : screen.actions()) {
        if (candidate->text() == QString::fromUtf8(action)) candidate->trigger();
    }
    return *screen.findChild<Window*>();
}

// The click, the table's columns and rows fitted to the new texts and its paint.
void BenchGenerateWithWorkingOpen(benchmark::State& state, QWidget* screen) {
    WorkingWindow& window = Open<WorkingWindow>(*screen, "Desarrollo");
    auto* generate = FindControl<QPushButton>(*screen, GENERATE_BUTTON);
    for (auto _ : state) {
        generate->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}

void BenchPaintWorking(benchmark::State& state, QWidget* screen) {
    WorkingWindow& window = Open<WorkingWindow>(*screen, "Desarrollo");
    for (auto _ : state) benchmark::DoNotOptimize(window.grab());
}

void BenchRepeat(benchmark::State& state, QWidget* screen) {
    RepetitionWindow& window = Open<RepetitionWindow>(*screen, "Repetición");
    window.findChild<QSpinBox*>(QStringLiteral("runs"))->setValue(static_cast<int>(state.range(0)));
    auto* repeat = window.findChild<QPushButton*>(QStringLiteral("repeat"));
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&window, &RepetitionWindow::Updated, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        repeat->click();
        loop.exec();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ScreenRegistry screens;
    QWidget* lineal = &Typed(screens, ScreenId::Form3, {"7", "5", "3", "16"});
    lineal->show();
    benchmark::RegisterBenchmark("GenerarConDesarrollo/lineal", BenchGenerateWithWorkingOpen, lineal)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PintarDesarrollo/lineal", BenchPaintWorking, lineal)->Unit(benchmark::kMillisecond);
    QWidget* minimal = &Typed(screens, ScreenId::Form4, {"1", "16807", "2147483647"});
    minimal->show();
    benchmark::RegisterBenchmark("Repetir/minimo_estandar", BenchRepeat, minimal)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
