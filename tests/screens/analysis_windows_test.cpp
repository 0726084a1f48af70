// SPDX-License-Identifier: GPL-3.0-or-later
// The views «Pruebas adicionales», «Gráficas» and «Período y retícula» of the
// method screens, tabs of one companion window: how they open, what they
// show of the screen's run, the report they copy, the picture they save, and
// that the modal screen leaves them usable.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>
#include <cmath>
#include <functional>
#include <string>

#include "analysis/hypothesis_table.h"
#include "analysis/report.h"
#include "analysis/significance.h"
#include "generators/cycle.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/additional_tests_window.h"
#include "screens/charts_window.h"
#include "screens/companion_window.h"
#include "screens/period_lattice_window.h"
#include "screens/practice_view.h"
#include "screens/repetition_window.h"
#include "screens/screen_run.h"
#include "screens/working_window.h"
#include "tests/analysis_rows.h"

namespace {

// Each screen's caption as its windows' titles end.
struct TitleCase {
    ScreenId screen;
    const char* caption;
};
const TitleCase TITLES[] = {
    {ScreenId::Form3, "Lineal"},
    {ScreenId::Form4, "Congruencial Multiplicativo"},
    {ScreenId::Form5, "Congruencial Aditivo"},
    {ScreenId::Form6, "Congruencial Cuadrático"},
    {ScreenId::Form7, "Cuadrados Medios"},
    {ScreenId::Form8, "Productos Medios"},
    {ScreenId::Form9, "Multiplicador Constante"},
    {ScreenId::Form10, "Blum, Blum y Shub"},
};

AdditionalTestsWindow* TestsWindowOf(QWidget& screen) {
    return screen.findChild<AdditionalTestsWindow*>();
}
ChartsWindow* ChartsWindowOf(QWidget& screen) { return screen.findChild<ChartsWindow*>(); }
PeriodLatticeWindow* LatticeWindowOf(QWidget& screen) { return screen.findChild<PeriodLatticeWindow*>(); }
CompanionWindow* CompanionOf(QWidget& screen) { return screen.findChild<CompanionWindow*>(); }

QTableWidget* TableOf(AdditionalTestsWindow& window) {
    return window.findChild<QTableWidget*>(QStringLiteral("tests"));
}
QString Cell(AdditionalTestsWindow& window, int row, int column) {
    const QTableWidgetItem* item = TableOf(window)->item(row, column);
    return item ? item->text() : QString();
}
QString CycleLineOf(AdditionalTestsWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("cycle"))->text();
}
QPushButton* ButtonOf(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A click that goes the way a user's does, through the window system, where
// a modal window blocks every window it does not own.
void ClickThroughWindowSystem(QWidget& control) {
    QWindow* window = control.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->mapFromGlobal(control.mapToGlobal(control.rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Runs action and hands every modal widget that shows meanwhile (the file
// dialog, a warning) to handle, which must close it.
void WhileModalsShow(const std::function<void()>& action, const std::function<void(QWidget&)>& handle) {
    QTimer watcher;
    QPointer<QWidget> last;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != last && modal->isVisible() &&
            (qobject_cast<QFileDialog*>(modal) || qobject_cast<QMessageBox*>(modal))) {
            last = modal;
            handle(*modal);
        }
    });
    watcher.start(20);
    action();
}

std::string Utf8(const QString& text) { return text.toStdString(); }

class AnalysisWindowsTest : public ScreensTest {
protected:
    // Opens the screen from the title screen and types and generates its run.
    QWidget& Generate(ScreenId id, const std::vector<const char*>& texts) {
        QWidget& screen = OpenFromTitle(id);
        TypeAndGenerate(screen, id, texts);
        return screen;
    }

    // And waits for the search of its cycle, off the interface thread, to end.
    void TypeAndGenerate(QWidget& screen, ScreenId id, const std::vector<const char*>& texts) {
        TypeAndGenerateOnly(screen, id, texts);
        WaitForCycle(screen);
    }

    void TypeAndGenerateOnly(QWidget& screen, ScreenId id, const std::vector<const char*>& texts) {
        const MethodFacts& facts = FactsOf(id);
        for (std::size_t i = 0; i < texts.size(); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
    }

    static ScreenRun& RunOf(QWidget& screen) { return *screen.findChild<ScreenRun*>(); }

    static void WaitForCycle(QWidget& screen) {
        ScreenRun& run = RunOf(screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Cycle().has_value(); }, 20000));
    }

    // The shortcut pressed where the student's focus is on the screen.
    static void PressOnScreen(QWidget& screen, Qt::Key key) {
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QWidget* focus = screen.focusWidget() ? screen.focusWidget() : &screen;
        QTest::keyClick(focus, key, Qt::ControlModifier);
    }

    // What «Copiar informe» must hold, built here from the screen's own
    // values, its method's parameter names and the texts typed.
    ReportInput ExpectedReport(ScreenId id, const char* caption, const std::vector<const char*>& texts,
                               double alpha) {
        ReportInput input;
        input.method = caption;
        typed_.assign(texts.begin(), texts.end());
        const auto names = ParameterNames(FindMethodTable(id)->method);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            input.parameters.push_back({std::string(names[i]), texts[i]});
        }
        input.alpha = alpha;
        input.values = std::span<const double>(Screens().State(id)->sequence.uniform).subspan(1, 50);
        input.cycle = FindCycle(FindMethodTable(id)->method, typed_);
        return input;
    }

private:
    std::vector<std::string> typed_;
};

TEST_F(AnalysisWindowsTest, EachViewOpensAtItsTabOfOneCompanionFromItsShortcutAndItsActionOnEveryScreen) {
    struct ViewCase {
        Qt::Key key;
        const char* action;
        std::function<QWidget*(QWidget&)> find;
    };
    const ViewCase views[] = {
        {Qt::Key_P, "Pruebas adicionales", [](QWidget& screen) -> QWidget* { return TestsWindowOf(screen); }},
        {Qt::Key_G, "Gráficas", [](QWidget& screen) -> QWidget* { return ChartsWindowOf(screen); }},
        {Qt::Key_R, "Período y retícula", [](QWidget& screen) -> QWidget* { return LatticeWindowOf(screen); }},
        {Qt::Key_D, "Desarrollo", [](QWidget& screen) -> QWidget* { return screen.findChild<WorkingWindow*>(); }},
        {Qt::Key_J, "Repetición", [](QWidget& screen) -> QWidget* { return screen.findChild<RepetitionWindow*>(); }},
        {Qt::Key_K, "Practicar", [](QWidget& screen) -> QWidget* { return screen.findChild<PracticeView*>(); }},
    };
    for (const TitleCase& title : TITLES) {
        SCOPED_TRACE(ScreenName(title.screen).toStdString());
        QWidget& screen = OpenFromTitle(title.screen);
        EXPECT_EQ(CompanionOf(screen), nullptr);
        for (const ViewCase& view : views) {
            SCOPED_TRACE(view.action);
            QAction* action = ActionOf(screen, QString::fromUtf8(view.action));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | view.key));
            EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);

            ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, view.key));
            // One companion, the screen's own window, at the view's tab.
            ASSERT_EQ(screen.findChildren<CompanionWindow*>().size(), 1);
            CompanionWindow& companion = *CompanionOf(screen);
            EXPECT_TRUE(companion.isVisible());
            EXPECT_TRUE(companion.isWindow());
            EXPECT_EQ(companion.parentWidget(), &screen);
            QWidget* opened = view.find(screen);
            ASSERT_NE(opened, nullptr);
            EXPECT_FALSE(opened->isWindow());
            EXPECT_EQ(companion.currentWidget(), opened);
            EXPECT_TRUE(opened->isVisible());
            EXPECT_EQ(Utf8(companion.tabText(companion.currentIndex())), view.action);
            EXPECT_EQ(Utf8(companion.windowTitle()), std::string(view.action) + " — " + title.caption);

            // Closed and asked for again, through the action: the same window and view.
            companion.close();
            EXPECT_FALSE(opened->isVisible());
            action->trigger();
            EXPECT_EQ(CompanionOf(screen), &companion);
            EXPECT_EQ(view.find(screen), opened);
            EXPECT_TRUE(opened->isVisible());
            EXPECT_EQ(screen.findChildren<QWidget*>(opened->objectName()).size(), 1);
        }
        // Every view a tab, in the table's order.
        CompanionWindow& companion = *CompanionOf(screen);
        ASSERT_EQ(companion.count(), static_cast<int>(std::size(views)));
        for (int tab = 0; tab < companion.count(); ++tab) {
            EXPECT_EQ(Utf8(companion.tabText(tab)), views[tab].action);
            EXPECT_EQ(companion.widget(tab), views[tab].find(screen));
        }
        // In the companion too, a view's shortcut selects its tab.
        companion.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &companion; }));
        QTest::keyClick(&companion, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(companion.currentWidget(), ChartsWindowOf(screen));
        EXPECT_EQ(Utf8(companion.windowTitle()), std::string("Gráficas — ") + title.caption);
        companion.close();
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// The window's rows are the core's table: each row's name in the table's
// order with its own row's tooltip; its α choice and the screen's «Valores de
// tablas» offer the core's levels, starting at its default.
TEST_F(AnalysisWindowsTest, TheTestsWindowAndTheTablesMenuFollowTheCoresTableAndLevels) {
    QWidget& screen = Generate(ScreenId::Form3, {"302", "40", "13", "33"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    AdditionalTestsWindow& window = *TestsWindowOf(screen);
    QTableWidget& table = *TableOf(window);
    ASSERT_EQ(static_cast<std::size_t>(table.rowCount()), HYPOTHESIS_TESTS.size());
    for (int row = 0; row < table.rowCount(); ++row) {
        const HypothesisTest& test = HYPOTHESIS_TESTS[static_cast<std::size_t>(row)];
        SCOPED_TRACE(std::string(test.name));
        EXPECT_EQ(Utf8(Cell(window, row, 0)), test.name);
        // This run applies every test: the tooltip is the explanation, and the row's note if it has one.
        const GeneratedSequence& sequence = Screens().State(ScreenId::Form3)->sequence;
        const std::vector<double> values(sequence.uniform.begin() + 1, sequence.uniform.begin() + 51);
        const std::string note = test.run(values, DEFAULT_ALPHA).note;
        EXPECT_EQ(Utf8(table.item(row, 0)->toolTip()),
                  std::string(test.explanation) + (note.empty() ? "" : "\nNota: " + note));
    }

    auto* alpha = window.findChild<QComboBox*>(QStringLiteral("alpha"));
    ASSERT_EQ(static_cast<std::size_t>(alpha->count()), OFFERED_ALPHAS.size());
    for (int i = 0; i < alpha->count(); ++i) {
        const double level = OFFERED_ALPHAS[static_cast<std::size_t>(i)];
        EXPECT_EQ(alpha->itemData(i).toDouble(), level);
        EXPECT_EQ(Utf8(alpha->itemText(i)), AlphaLevelText(level));
    }
    EXPECT_EQ(window.Alpha(), DEFAULT_ALPHA);

    QAction* tables = ActionOf(screen, "Valores de tablas");
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(tables->menu(), nullptr);
    const QList<QAction*> entries = tables->menu()->actions();
    ASSERT_EQ(static_cast<std::size_t>(entries.size()), OFFERED_ALPHAS.size());
    for (int i = 0; i < entries.size(); ++i) {
        const double level = OFFERED_ALPHAS[static_cast<std::size_t>(i)];
        EXPECT_EQ(Utf8(entries[i]->text()), "α = " + AlphaLevelText(level));
        EXPECT_EQ(entries[i]->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T), level == DEFAULT_ALPHA);
    }
}

// Beside the screen on 1366 × 768 the windows get 1366 − 743 − 8 = 615 pixels:
// the tests' verdicts stay whole and unscrolled (a long name gives way), and
// the charts' title line wraps rather than losing its «· n = 50».
TEST_F(AnalysisWindowsTest, NothingIsCutBesideTheScreenOn1366By768) {
    QWidget& screen = Generate(ScreenId::Form10, {"7", "10403"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    ActionOf(screen, "Gráficas")->trigger();
    CompanionWindow& companion = *CompanionOf(screen);
    companion.resize(615, companion.height());
    AdditionalTestsWindow& tests = *TestsWindowOf(screen);
    ChartsWindow& charts = *ChartsWindowOf(screen);
    companion.setCurrentWidget(&tests);
    QApplication::processEvents();
    QTableWidget& table = *TableOf(tests);
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    const int result = table.columnCount() - 1;
    for (const char* verdict : {"No se rechaza", "Se rechaza", "Resultado"})
        EXPECT_GT(table.columnWidth(result), table.fontMetrics().horizontalAdvance(QString::fromUtf8(verdict))) << verdict;
    companion.setCurrentWidget(&charts);
    QApplication::processEvents();
    auto* caption = charts.findChild<QLabel*>(QStringLiteral("caption"));
    EXPECT_TRUE(caption->wordWrap());
    EXPECT_LE(caption->sizeHint().width(), charts.width());
    companion.close();
}

// Lineal 302, 40, 13, 33 lists x/32 for a cycle of 30 states; its statistics
// at α = 0.05, worked out apart from this program.
TEST_F(AnalysisWindowsTest, TheTestsWindowShowsEveryTestOfTheRunInOrder) {
    QWidget& screen = Generate(ScreenId::Form3, {"302", "40", "13", "33"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    AdditionalTestsWindow& window = *TestsWindowOf(screen);
    QTableWidget& table = *TableOf(window);

    QStringList headers;
    for (int column = 0; column < table.columnCount(); ++column) {
        headers << table.horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(Utf8(headers.join('|')), "Prueba|Estadístico|Valor crítico|p|Resultado");
    auto* alpha = window.findChild<QComboBox*>(QStringLiteral("alpha"));
    QStringList alphas;
    for (int i = 0; i < alpha->count(); ++i) alphas << alpha->itemText(i);
    EXPECT_EQ(Utf8(alphas.join('|')), "0.10|0.05|0.01");
    EXPECT_EQ(Utf8(alpha->currentText()), "0.05");
    EXPECT_DOUBLE_EQ(window.Alpha(), 0.05);

    ASSERT_EQ(static_cast<std::size_t>(table.rowCount()), ANALYSIS_ROW_NAMES.size());
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(ANALYSIS_ROW_NAMES[row]);
        EXPECT_EQ(Utf8(Cell(window, row, 0)), ANALYSIS_ROW_NAMES[row]);
        // One sentence that names the hypothesis, on every cell of the row.
        const QString tip = table.item(row, 0)->toolTip();
        EXPECT_TRUE(tip.contains("hipótesis")) << Utf8(tip);
        EXPECT_EQ(tip.count('.'), tip.count(QRegularExpression("\\d\\.\\d")) + 1) << Utf8(tip);
        for (int column = 1; column < table.columnCount(); ++column) {
            EXPECT_EQ(Utf8(table.item(row, column)->toolTip()), Utf8(tip));
        }
    }

    struct Expected {
        int row;
        double statistic;
        const char* result;
    };
    const Expected expected[] = {
        {3, 0.055, "No se rechaza"},     {4, 0.34166, "No se rechaza"},
        {5, 0.142887, "No se rechaza"},  {6, 17.3611, "Se rechaza"},
        {7, 6.36, "No se rechaza"},      {8, 1.38462, "No se rechaza"},
        {9, -0.0485177, "No se rechaza"},
    };
    for (const Expected& test : expected) {
        SCOPED_TRACE(ANALYSIS_ROW_NAMES[test.row]);
        bool number = false;
        const double shown = Cell(window, test.row, 1).toDouble(&number);
        ASSERT_TRUE(number) << Utf8(Cell(window, test.row, 1));
        // Six decimals against the figures' five or six significant digits.
        EXPECT_NEAR(shown, test.statistic, 5e-6 + 5e-6 * std::abs(test.statistic));
        EXPECT_EQ(Utf8(Cell(window, test.row, 4)), test.result);
    }
    // χ²(0.95; 2) for poker, χ²(0.95; 6) for Good's series statistic, z(0.975) for the runs.
    EXPECT_EQ(Utf8(Cell(window, 6, 2)), "5.991465");
    EXPECT_EQ(Utf8(Cell(window, 7, 2)), "12.591587");
    // Poker's note at 50 values, in its tooltip.
    EXPECT_TRUE(table.item(6, 0)->toolTip().endsWith(
        "\nNota: Frecuencia esperada menor que 5 en T (0.5): el resultado es aproximado; con 50 valores rechaza ≈ 13 % "
        "con α = 10 %, ≈ 5.6 % con α = 5 % y ≈ 2.1 % con α = 1 %"))
        << Utf8(table.item(6, 0)->toolTip());
    EXPECT_EQ(Utf8(Cell(window, 4, 2)), "1.959964");
    // The variance's two limits, χ²(0.025; 49) and χ²(0.975; 49).
    EXPECT_TRUE(Cell(window, 1, 2).contains("31.554916")) << Utf8(Cell(window, 1, 2));
    EXPECT_TRUE(Cell(window, 1, 2).contains("70.222414")) << Utf8(Cell(window, 1, 2));
    EXPECT_EQ(Utf8(CycleLineOf(window)), "Ciclo: cola 0, ciclo 30");

    // At α = 0.01 the critical values follow.
    alpha->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(window.Alpha(), 0.01);
    EXPECT_EQ(Utf8(Cell(window, 4, 2)), "2.575829");
}

// Lineal with seed 0, a 1, c 1, m 51 lists 0.02, 0.04, …, 1.00: uniform
// enough for the four checks, and nothing like independent.
TEST_F(AnalysisWindowsTest, TheTeachingExamplePassesTheChecksAndFailsTheIndependenceTests) {
    QWidget& screen = Generate(ScreenId::Form3, {"0", "1", "1", "51"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    AdditionalTestsWindow& window = *TestsWindowOf(screen);
    // Mean 0.51, S² = 0.085 (X = 51), classes 4, 5, …, 5, 6 (X₀ = 0.4).
    for (int row : {0, 1, 2, 3}) EXPECT_EQ(Utf8(Cell(window, row, 4)), "No se rechaza") << row;
    EXPECT_NEAR(Cell(window, 1, 1).toDouble(), 51.0, 1e-6);
    EXPECT_NEAR(Cell(window, 2, 1).toDouble(), 0.4, 1e-6);
    // One run up; two runs about the mean; 24 gaps of 0 against 12, 6, 6.
    for (int row : {4, 5, 7, 8}) EXPECT_EQ(Utf8(Cell(window, row, 4)), "Se rechaza") << row;
    EXPECT_NEAR(Cell(window, 8, 1).toDouble(), 24.0, 1e-6);
    EXPECT_EQ(Utf8(CycleLineOf(window)), "Ciclo: cola 0, ciclo 51");
}

TEST_F(AnalysisWindowsTest, BothWindowsFollowEveryNewGeneration) {
    QWidget& screen = Generate(ScreenId::Form3, {"302", "40", "13", "33"});
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_P));
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_G));
    AdditionalTestsWindow& tests = *TestsWindowOf(screen);
    ChartsWindow& charts = *ChartsWindowOf(screen);
    ChartsView& view = *charts.findChild<ChartsView*>();
    EXPECT_EQ(Utf8(CycleLineOf(tests)), "Ciclo: cola 0, ciclo 30");
    EXPECT_EQ(Utf8(Cell(tests, 6, 4)), "Se rechaza");
    ASSERT_EQ(view.Data().values.size(), 50u);
    // x(1) = (40·302 + 13) mod 33 = 12093 − 366·33 = 15.
    EXPECT_DOUBLE_EQ(view.Data().values[0], 15.0 / 32.0);

    // The screen still holds the focus for the next run.
    TypeAndGenerate(screen, ScreenId::Form3, {"7", "5", "3", "16"});
    EXPECT_EQ(Utf8(CycleLineOf(tests)), "Ciclo: cola 0, ciclo 16");
    EXPECT_DOUBLE_EQ(view.Data().values[0], 6.0 / 15.0);
    ASSERT_TRUE(view.Data().cycle);
    EXPECT_EQ(view.Data().cycle->length, 16u);
    const GeneratedSequence& sequence = Screens().State(ScreenId::Form3)->sequence;
    for (int i = 1; i <= 50; ++i) EXPECT_DOUBLE_EQ(view.Data().values[i - 1], sequence.uniform[i]);

    // A closed window catches up when it is opened again.
    CompanionOf(screen)->close();
    TypeAndGenerate(screen, ScreenId::Form3, {"302", "40", "13", "33"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    ActionOf(screen, "Gráficas")->trigger();
    EXPECT_EQ(Utf8(CycleLineOf(tests)), "Ciclo: cola 0, ciclo 30");
    EXPECT_DOUBLE_EQ(view.Data().values[0], 15.0 / 32.0);
}

TEST_F(AnalysisWindowsTest, TheCopiedReportIsTheCoresForTheScreensRun) {
    const std::vector<const char*> typed = {"302", "40", "13", "33"};
    QWidget& screen = Generate(ScreenId::Form3, typed);
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_P));
    AdditionalTestsWindow& window = *TestsWindowOf(screen);
    QClipboard& clipboard = *QApplication::clipboard();

    clipboard.clear();
    ButtonOf(window, "copyReport")->click();
    const QString copied = clipboard.text();
    EXPECT_EQ(Utf8(copied), BuildReport(ExpectedReport(ScreenId::Form3, "Lineal", typed, 0.05)));

    // The report read line by line: LF only, tab-separated, values in full.
    ASSERT_FALSE(copied.contains('\r'));
    const QStringList lines = copied.split('\n');
    // Three notes at 50 values: Varianza, Corridas arriba y abajo, Póker.
    ASSERT_GE(lines.size(), 1 + 4 + 1 + 1 + 10 + 3 + 1 + 1 + 50);
    EXPECT_EQ(Utf8(lines[0]), "Método\tLineal");
    EXPECT_EQ(Utf8(lines[1]), "Parámetro\tsemilla\t302");
    EXPECT_EQ(Utf8(lines[2]), "Parámetro\ta\t40");
    EXPECT_EQ(Utf8(lines[3]), "Parámetro\tc\t13");
    EXPECT_EQ(Utf8(lines[4]), "Parámetro\tm\t33");
    EXPECT_EQ(Utf8(lines[5]), "α\t0.05");
    EXPECT_EQ(Utf8(lines[6]), "Prueba\tEstadístico\tValor crítico inferior\tValor crítico\tp\tResultado");
    for (int row = 0; row < static_cast<int>(ANALYSIS_ROW_NAMES.size()); ++row) {
        const QStringList fields = lines[7 + row].split('\t');
        ASSERT_EQ(fields.size(), 6) << Utf8(lines[7 + row]);
        EXPECT_EQ(Utf8(fields[0]), ANALYSIS_ROW_NAMES[row]);
        EXPECT_EQ(Utf8(fields[5]), Utf8(Cell(window, row, 4).section(':', 0, 0)));
    }
    for (int note = 0; note < 4; ++note) EXPECT_TRUE(lines[18 + note].startsWith("Nota\t")) << Utf8(lines[18 + note]);
    EXPECT_EQ(Utf8(lines[22]), "Ciclo\t0\t30");
    EXPECT_EQ(Utf8(lines[23]), "Valores");
    const GeneratedSequence& sequence = Screens().State(ScreenId::Form3)->sequence;
    for (int i = 1; i <= 50; ++i) {
        const QStringList fields = lines[23 + i].split('\t');
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(fields[0].toInt(), i);
        // Full precision: the text reads back to the very value.
        EXPECT_EQ(fields[1].toDouble(), sequence.uniform[i]) << Utf8(fields[1]);
    }

    // Ctrl+C anywhere in the window, the table included, at the chosen α.
    window.findChild<QComboBox*>(QStringLiteral("alpha"))->setCurrentIndex(2);
    clipboard.clear();
    QTableWidget& table = *TableOf(window);
    table.setFocus();
    table.setCurrentCell(3, 1);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Utf8(clipboard.text()), BuildReport(ExpectedReport(ScreenId::Form3, "Lineal", typed, 0.01)));

    // With the comma: the same report, for a spreadsheet in Spanish.
    clipboard.clear();
    ButtonOf(window, "copyReportWithComma")->click();
    const std::string withComma =
        BuildReport(ExpectedReport(ScreenId::Form3, "Lineal", typed, 0.01), ',');
    EXPECT_EQ(Utf8(clipboard.text()), withComma);
    EXPECT_NE(withComma.find("α\t0,01"), std::string::npos);
}

// Ctrl+C copies with the desktop's separator; each button says what it gives.
TEST(ReportDecimalPoint, IsTheLocalesSeparator) {
    const std::vector<std::pair<const char*, char>> locales = {
        {"es_ES", ','}, {"es_AR", ','}, {"es_CO", ','}, {"de_DE", ','},
        {"es_MX", '.'}, {"en_US", '.'}, {"C", '.'},
    };
    for (const auto& [name, point] : locales) {
        EXPECT_EQ(ReportDecimalPoint(QLocale(QString::fromLatin1(name))), point) << name;
    }
}

TEST_F(AnalysisWindowsTest, TheCopyButtonsSayWhichSeparatorTheyGive) {
    QWidget& screen = Generate(ScreenId::Form3, {"302", "40", "13", "33"});
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_P));
    AdditionalTestsWindow& window = *TestsWindowOf(screen);
    EXPECT_EQ(ButtonOf(window, "copyReport")->text(), QStringLiteral("Copiar con punto decimal"));
    EXPECT_EQ(ButtonOf(window, "copyReportWithComma")->text(), QStringLiteral("Copiar con coma decimal"));
    // Ctrl+C follows the system's locale, here the test's own.
    QApplication::clipboard()->clear();
    QTableWidget& table = *TableOf(window);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const char point = ReportDecimalPoint(QLocale::system());
    EXPECT_NE(Utf8(QApplication::clipboard()->text()).find(std::string("α\t0") + point + "05\n"), std::string::npos)
        << Utf8(QApplication::clipboard()->text());
}

TEST_F(AnalysisWindowsTest, TheWindowsStayUsableWhileTheirModalScreenIsShown) {
    const std::vector<const char*> typed = {"302", "40", "13", "33"};
    QWidget& screen = Generate(ScreenId::Form3, typed);
    ASSERT_EQ(QApplication::activeModalWidget(), &screen);
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_P));
    AdditionalTestsWindow& tests = *TestsWindowOf(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tests));

    // A window of no one's, as a check on the check: the screen blocks it.
    QWidget stranger;
    auto* strangerButton = new QPushButton(QStringLiteral("Otra"), &stranger);
    bool strangerClicked = false;
    QObject::connect(strangerButton, &QPushButton::clicked, [&] { strangerClicked = true; });
    stranger.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranger));
    ClickThroughWindowSystem(*strangerButton);
    EXPECT_FALSE(strangerClicked);

    QApplication::clipboard()->clear();
    ClickThroughWindowSystem(*ButtonOf(tests, "copyReportWithComma"));
    EXPECT_EQ(Utf8(QApplication::clipboard()->text()),
              BuildReport(ExpectedReport(ScreenId::Form3, "Lineal", typed, 0.05), ','));

    // The charts' button opens Qt's file dialog, in the working directory.
    ASSERT_NO_FATAL_FAILURE(PressOnScreen(screen, Qt::Key_G));
    ChartsWindow& charts = *ChartsWindowOf(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&charts));
    QString folder, file;
    bool opened = false;
    WhileModalsShow([&] { ClickThroughWindowSystem(*ButtonOf(charts, "saveImage")); },
                    [&](QWidget& modal) {
                        auto& dialog = *qobject_cast<QFileDialog*>(&modal);
                        opened = true;
                        folder = dialog.directory().absolutePath();
                        const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        file = name ? name->text() : QString();
                        dialog.reject();
                    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(Utf8(folder), Utf8(QDir::current().absolutePath()));
    EXPECT_EQ(Utf8(file), "graficas.png");
    EXPECT_EQ(QApplication::activeModalWidget(), &screen);
}

TEST_F(AnalysisWindowsTest, TheCompanionGoesWithItsScreenAndComesBackWithItAtItsTab) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    ActionOf(screen, "Gráficas")->trigger();
    CompanionWindow& companion = *CompanionOf(screen);
    ChartsWindow& charts = *ChartsWindowOf(screen);

    Click(screen, "Command1");
    EXPECT_FALSE(companion.isVisible());
    Click(Screen(ScreenId::Form1), MenuButtonFor(ScreenId::Form3));
    ASSERT_TRUE(screen.isVisible());
    // Open when the screen went, it comes back once the screen is up, at the tab it showed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion.isVisible(); }));
    EXPECT_EQ(companion.currentWidget(), &charts);
    EXPECT_TRUE(charts.isVisible());
    EXPECT_EQ(Utf8(companion.windowTitle()), "Gráficas — Lineal");

    // Closed, it stays away.
    companion.close();
    Click(screen, "Command1");
    Click(Screen(ScreenId::Form1), MenuButtonFor(ScreenId::Form3));
    ASSERT_TRUE(screen.isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(companion.isVisible());
}

// Where the desktop holds it, a view moves to a window of its own, titled as
// its tab, and «Volver a la pestaña» or closing that window puts it back at
// its place among the tabs; the last tab stays.
TEST_F(AnalysisWindowsTest, AViewDetachedToItsOwnWindowGoesBackToItsTab) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    ActionOf(screen, "Gráficas")->trigger();
    CompanionWindow& companion = *CompanionOf(screen);
    ChartsWindow& charts = *ChartsWindowOf(screen);
    constexpr std::size_t CHARTS = 1, LATTICE = 2;
    // 800 × 600 beside a 743-pixel screen: no room for a second window, and
    // the tab's menu offers it greyed.
    EXPECT_FALSE(companion.CanDetach(CHARTS));
    QTabBar& tabs = *companion.tabBar();
    QStringList offered;
    bool enabled = true;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* entry : menu->actions()) offered << entry->text();
            enabled = !menu->actions().isEmpty() && menu->actions().front()->isEnabled();
            menu->close();
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, tabs.tabRect(CHARTS).center(),
                            tabs.mapToGlobal(tabs.tabRect(CHARTS).center()));
    QApplication::sendEvent(&tabs, &click);
    EXPECT_EQ(Utf8(offered.join('|')), "Separar en otra ventana");
    EXPECT_FALSE(enabled);

    companion.Detach(CHARTS);
    ASSERT_TRUE(companion.Detached(CHARTS));
    QWidget* own = charts.window();
    ASSERT_NE(own, &companion);
    EXPECT_EQ(own->parentWidget(), &screen);
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(charts.isVisible());
    EXPECT_EQ(Utf8(own->windowTitle()), "Gráficas — Lineal");
    EXPECT_EQ(own->windowType(), Qt::Dialog);
    ASSERT_EQ(companion.count(), 5);
    EXPECT_EQ(Utf8(companion.tabText(0)), "Pruebas adicionales");
    EXPECT_EQ(Utf8(companion.tabText(1)), "Período y retícula");
    // Its action shows it in its own window.
    own->hide();
    ActionOf(screen, "Gráficas")->trigger();
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(charts.window(), own);

    // «Volver a la pestaña»: back between the two, selected, in the companion shown.
    companion.close();
    ButtonOf(*own, "backToTab")->click();
    EXPECT_FALSE(companion.Detached(CHARTS));
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(charts.window(), &companion);
    ASSERT_EQ(companion.count(), 6);
    EXPECT_EQ(companion.widget(1), &charts);
    EXPECT_EQ(companion.currentWidget(), &charts);
    EXPECT_TRUE(companion.isVisible());
    EXPECT_EQ(Utf8(companion.windowTitle()), "Gráficas — Lineal");

    // Closed, the lattice's own window puts it back as the last tab.
    companion.Detach(LATTICE);
    QWidget* lattice = LatticeWindowOf(screen)->window();
    ASSERT_NE(lattice, &companion);
    lattice->close();
    EXPECT_FALSE(companion.Detached(LATTICE));
    EXPECT_EQ(companion.widget(2), LatticeWindowOf(screen));

    // With one tab left, it stays.
    const std::size_t last = static_cast<std::size_t>(companion.count()) - 1;
    for (std::size_t row = 0; row < last; ++row) companion.Detach(row);
    EXPECT_EQ(companion.count(), 1);
    EXPECT_FALSE(companion.CanDetach(last));
    for (std::size_t row = 0; row < last; ++row) companion.Attach(row);
    EXPECT_EQ(companion.count(), 6);
    companion.close();
}

// The period box keeps counting comparisons; its tooltip gives the true cycle.
TEST_F(AnalysisWindowsTest, ThePeriodBoxTellsTheCycleAfterEveryPeriodSearch) {
    struct CycleCase {
        ScreenId screen;
        std::vector<const char*> typed;
        const char* periodText;
        const char* tooltip;
    };
    const CycleCase cases[] = {
        {ScreenId::Form10, {"7", "10403"}, "89", "cola 1, ciclo 40"},
        {ScreenId::Form3, {"7", "5", "3", "16"}, "16", "cola 0, ciclo 16"},
    };
    for (const CycleCase& cycle : cases) {
        SCOPED_TRACE(ScreenName(cycle.screen).toStdString());
        QWidget& screen = Generate(cycle.screen, cycle.typed);
        QLineEdit* periodBox = Box(screen, FactsOf(cycle.screen).periodBox);
        EXPECT_EQ(Utf8(periodBox->toolTip()), "");
        Click(screen, "Command3");
        EXPECT_EQ(Utf8(periodBox->text()), cycle.periodText);
        EXPECT_EQ(Utf8(ShownTooltip(periodBox)), cycle.tooltip);
        EXPECT_EQ(Utf8(periodBox->accessibleDescription()), cycle.tooltip);
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// The cycle's picture names each state when there are at most 60, tail first.
TEST_F(AnalysisWindowsTest, TheCycleChartNamesTheStatesOfTheTailAndTheRing) {
    struct StatesCase {
        ScreenId screen;
        std::vector<const char*> typed;
        std::vector<std::string> states;
    };
    const StatesCase cases[] = {
        // x(1) = 6, then 5x + 3 mod 16 through all 16 remainders.
        {ScreenId::Form3,
         {"7", "5", "3", "16"},
         {"6", "1", "8", "11", "10", "5", "12", "15", "14", "9", "0", "3", "2", "13", "4", "7"}},
        // x(1) = 7, then 15 for ever: a tail of one state into a ring of one.
        {ScreenId::Form3, {"3", "2", "1", "16"}, {"7", "15"}},
        // x(1) = 3² mod 77 = 9, then 81 → 4, 16, 256 → 25, 625 → 9.
        {ScreenId::Form10, {"3", "77"}, {"9", "4", "16", "25"}},
        // 1000 states, too many to name.
        {ScreenId::Form3, {"0", "1", "1", "1000"}, {}},
    };
    for (const StatesCase& test : cases) {
        SCOPED_TRACE(ScreenName(test.screen).toStdString() + " " + test.typed.front());
        QWidget& screen = Generate(test.screen, test.typed);
        ActionOf(screen, "Gráficas")->trigger();
        const ChartData& data = ChartsWindowOf(screen)->findChild<ChartsView*>()->Data();
        EXPECT_EQ(data.states, test.states);
        CompanionOf(screen)->close();
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

TEST_F(AnalysisWindowsTest, TheChartsShowTheCoresClassesAndSaveAsOnePicture) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    ActionOf(screen, "Gráficas")->trigger();
    ChartsWindow& charts = *ChartsWindowOf(screen);
    ChartsView& view = *charts.findChild<ChartsView*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&charts));
    // Before any generation: 50 zeros, all in the first class.
    ASSERT_EQ(view.Data().classes.size(), 10u);
    EXPECT_EQ(view.Data().classes[0].observed, 50);
    EXPECT_EQ(view.Data().classes[0].expected, 5);
    EXPECT_EQ(view.Data().outsideUnit, 0);
    ASSERT_EQ(view.Data().cells.size(), 9u);
    // The picture's n − 1 pairs, without the ring's pair of the series test: 49 in (1, 1).
    EXPECT_EQ(view.Data().cells[0].observed, 49);

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("graficas.png"));
    const std::optional<QString> saveFailure = charts.SavePicture(path);
    EXPECT_FALSE(saveFailure.has_value()) << Utf8(saveFailure.value_or(QString()));
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    const qreal ratio = view.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, qgetenv("QT_SCALE_FACTOR").toDouble());
    }
    // The panels under a band that holds the caption line, in dark text.
    const QSize panels = (QSizeF(view.size()) * ratio).toSize();
    const int band = qRound((QFontMetrics(charts.findChild<QLabel*>(QStringLiteral("caption"))->font()).height() + 12) *
                            ratio);
    EXPECT_EQ(saved.size(), panels + QSize(0, band));
    int dark = 0;
    for (int y = 0; y < band; ++y) {
        for (int x = 0; x < saved.width(); ++x) dark += saved.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 50);
    // Drawn, not blank: the bars' and the axes' colours are in it.
    int coloured = 0;
    for (int y = 0; y < saved.height(); y += 3) {
        for (int x = 0; x < saved.width(); x += 3) {
            const QColor colour = saved.pixelColor(x, y);
            if (colour.saturation() > 100) ++coloured;
        }
    }
    EXPECT_GT(coloured, 100);

    // A failed save says why and leaves what was there.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const std::optional<QString> missingFolder =
        charts.SavePicture(directory.filePath(QStringLiteral("no-hay/graficas.png")));
    ASSERT_TRUE(missingFolder.has_value());
    EXPECT_TRUE(missingFolder->contains("no existe")) << Utf8(*missingFolder);
    const std::optional<QString> folder = charts.SavePicture(directory.path());
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->contains("es una carpeta")) << Utf8(*folder);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before);
}

TEST_F(AnalysisWindowsTest, AFailedSaveFromTheDialogWarnsInSpanishAndKeepsTheWindow) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    ActionOf(screen, "Gráficas")->trigger();
    ChartsWindow& charts = *ChartsWindowOf(screen);
    QTemporaryDir directory;
    const QString target = directory.filePath(QStringLiteral("no-hay/graficas.png"));
    // The dialog starts in the working directory.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory.path()));
    QString warning, button;
    bool asked = false;
    WhileModalsShow([&] { ButtonOf(charts, "saveImage")->click(); },
                    [&](QWidget& modal) {
                        if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                            asked = true;
                            EXPECT_EQ(Utf8(dialog->windowTitle()), "Guardar imagen");
                            EXPECT_EQ(QFileInfo(dialog->directory().path()).canonicalFilePath(),
                                      QFileInfo(directory.path()).canonicalFilePath());
                            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                            EXPECT_EQ(Utf8(name->text()), "graficas.png");
                            EXPECT_EQ(Utf8(dialog->labelText(QFileDialog::Accept)), "Guardar");
                            EXPECT_EQ(Utf8(dialog->labelText(QFileDialog::Reject)), "Cancelar");
                            // Qt's own texts of the dialog come from its Spanish translation.
                            auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
                            // (No ASSERT here: the dialog must still be closed.)
                            EXPECT_NE(newFolder, nullptr);
                            if (newFolder) {
                                EXPECT_FALSE(newFolder->toolTip().isEmpty());
                                EXPECT_NE(Utf8(newFolder->toolTip()), "Create New Folder");
                            }
                            name->setText(target);
                            QTest::keyClick(name, Qt::Key_Return);
                        } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                            warning = box->text();
                            button = box->button(QMessageBox::Ok)->text();
                            box->done(0);
                        }
                    });
    QDir::setCurrent(previous);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(warning.startsWith("No se guardó la imagen.")) << Utf8(warning);
    EXPECT_TRUE(warning.contains("no existe")) << Utf8(warning);
    EXPECT_EQ(Utf8(button), "Aceptar");
    EXPECT_TRUE(charts.isVisible());
    EXPECT_FALSE(QFileInfo::exists(target));
}

// The textbook's standard generator: its cycle search runs through 2·10⁷
// steps, off the interface thread; until it ends the cycle is «calculando».
TEST_F(AnalysisWindowsTest, TheCycleIsSearchedOffTheInterfaceThreadAndAGenerationGivesItUp) {
    const std::vector<const char*> standard = {"1", "16807", "2147483647"};
    QWidget& screen = Generate(ScreenId::Form4, {"7", "5", "17"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    ActionOf(screen, "Gráficas")->trigger();
    AdditionalTestsWindow& tests = *TestsWindowOf(screen);
    ChartsView& view = *ChartsWindowOf(screen)->findChild<ChartsView*>();
    QLineEdit* periodBox = Box(screen, FactsOf(ScreenId::Form4).periodBox);
    // The tab in sight follows the run; the other one catches up when shown.
    const auto showTab = [&screen](QWidget& view) { CompanionOf(screen)->setCurrentWidget(&view); };

    TypeAndGenerateOnly(screen, ScreenId::Form4, standard);
    Click(screen, "Command3");
    ASSERT_FALSE(RunOf(screen).Cycle().has_value());
    EXPECT_EQ(view.Data().cycleDescription, "Calculando el ciclo…");
    showTab(tests);
    EXPECT_EQ(Utf8(CycleLineOf(tests)), "Ciclo: Calculando el ciclo…");
    EXPECT_EQ(ShownTooltip(periodBox).split('\n').last(), "Calculando el ciclo…");
    QApplication::clipboard()->clear();
    ButtonOf(tests, "copyReport")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\nCiclo\tcalculando\tcalculando\n"));

    // A new generation gives the long search up: the short one's cycle comes.
    TypeAndGenerate(screen, ScreenId::Form4, {"7", "5", "17"});
    ASSERT_TRUE(RunOf(screen).Cycle().has_value());
    EXPECT_EQ(RunOf(screen).Cycle()->outcome, CycleSearch::Outcome::Found);
    EXPECT_EQ(Utf8(CycleLineOf(tests)), "Ciclo: cola 0, ciclo 16");

    // Searched to its end, λ = 2³¹ − 2 is over the limit; the period box's
    // tooltip follows without another click.
    TypeAndGenerateOnly(screen, ScreenId::Form4, standard);
    Click(screen, "Command3");
    WaitForCycle(screen);
    const QString overLimit = QString::fromStdString(CycleDescription({.outcome = CycleSearch::Outcome::OverLimit}));
    EXPECT_EQ(ShownTooltip(periodBox).split('\n').last(), overLimit);
    EXPECT_EQ(CycleLineOf(tests), "Ciclo: " + overLimit);
    showTab(*ChartsWindowOf(screen));
    EXPECT_EQ(QString::fromStdString(view.Data().cycleDescription), overLimit);

    // Leaving the screen while a search runs stops it; coming back searches again.
    TypeAndGenerateOnly(screen, ScreenId::Form4, {"3", "16807", "2147483647"});
    Click(screen, "Command1");
    Click(Screen(ScreenId::Form1), MenuButtonFor(ScreenId::Form4));
    WaitForCycle(screen);
    EXPECT_EQ(RunOf(screen).Cycle()->outcome, CycleSearch::Outcome::OverLimit);
    CompanionOf(screen)->close();
}

// Copying and saving say what they did, for a few seconds, without a dialog.
TEST_F(AnalysisWindowsTest, CopyingAndSavingSayWhatTheyDidAndThePictureSaysWhatItShows) {
    QWidget& screen = Generate(ScreenId::Form7, {"5735"});
    ActionOf(screen, "Pruebas adicionales")->trigger();
    AdditionalTestsWindow& tests = *TestsWindowOf(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tests));
    // Método, one Parámetro, α, the header, eleven tests, a Nota line for each
    // test with a note, Ciclo, Valores and 50 values: 67 lines and the notes.
    ButtonOf(tests, "copyReport")->click();
    const QString copied = QApplication::clipboard()->text();
    const auto notes = copied.count(QStringLiteral("\nNota\t"));
    const QString lines = QString::number(67 + notes);
    EXPECT_EQ(copied.count('\n'), 67 + notes);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Informe copiado: " + lines + " líneas, punto decimal");
    ButtonOf(tests, "copyReportWithComma")->click();
    EXPECT_EQ(QToolTip::text(), "Informe copiado: " + lines + " líneas, coma decimal");
    // Ctrl+C: the desktop's separator, a point under the tests' C locale.
    QTest::keyClick(TableOf(tests), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QToolTip::text(), "Informe copiado: " + lines + " líneas, punto decimal");

    // The charts' caption line: the method, its parameters by name, n and the date.
    TypeAndGenerate(screen, ScreenId::Form7, {"5735"});
    ActionOf(screen, "Gráficas")->trigger();
    ChartsWindow& charts = *ChartsWindowOf(screen);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(charts.CaptionLine(), "Cuadrados Medios: semilla = 5735 · n = 50 · " + today);
    EXPECT_EQ(charts.findChild<QLabel*>(QStringLiteral("caption"))->text(), charts.CaptionLine());

    QTemporaryDir directory;
    const QString path = QDir(directory.path()).absoluteFilePath(QStringLiteral("graficas.png"));
    WhileModalsShow([&] { ButtonOf(charts, "saveImage")->click(); },
                    [&](QWidget& modal) {
                        auto* name = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        if (!name) return;
                        name->setText(path);
                        QTest::keyClick(name, Qt::Key_Return);
                    });
    EXPECT_TRUE(QFileInfo(path).isFile());
    const QString saved = "Imagen guardada en " + QDir::toNativeSeparators(path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == saved; }))
        << Utf8(QToolTip::text());
    EXPECT_EQ(ButtonOf(charts, "saveImage")->accessibleDescription(), saved);
    CompanionOf(screen)->close();
}

// F1 in the companion opens the screen's guide at the selected view's section.
TEST_F(AnalysisWindowsTest, F1InTheCompanionOpensTheGuideAtTheSelectedViewsSection) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    const std::pair<const char*, const char*> cases[] = {{"Gráficas", "La ventana «Gráficas»"},
                                                         {"Pruebas adicionales", "La ventana «Pruebas adicionales»"},
                                                         {"Período y retícula", "Período y retícula"}};
    for (const auto& [actionInCase, sectionInCase] : cases) {
        // Named copies: clang 14 lets no lambda capture a structured binding.
        const char* const section = sectionInCase;
        SCOPED_TRACE(section);
        ActionOf(screen, QString::fromUtf8(actionInCase))->trigger();
        QWidget* const window = CompanionOf(screen);
        // The offscreen platform hands activation over late: the key goes
        // to the window once Qt counts it active, as a desktop does at once.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        window->setFocus();
        QTest::keyClick(window, Qt::Key_F1);
        auto* guide = screen.findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        // The heading is where the view starts.
        ASSERT_TRUE(QTest::qWaitFor([&] { return guide->textCursor().block().text() == QString::fromUtf8(section); }));
        const QTextBlock heading = guide->textCursor().block();
        EXPECT_GT(heading.blockFormat().headingLevel(), 0);
        const int top = static_cast<int>(guide->document()->documentLayout()->blockBoundingRect(heading).top());
        // Scrolled once the window has its size and the text its layout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return guide->verticalScrollBar()->value() > 0; }));
        // The heading is in sight.
        const int shownAt = top - guide->verticalScrollBar()->value();
        EXPECT_GE(shownAt, -20);
        EXPECT_LT(shownAt, guide->viewport()->height());
        guide->close();
    }
    CompanionOf(screen)->close();
}

}  // namespace
