// SPDX-License-Identifier: GPL-3.0-or-later
// «Período y retícula» on the real widgets: how it opens, that it computes
// off the interface thread and follows each generation, and that it shows
// the core's report, the same that velmora-lab teoria prints.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "lab/commands.h"
#include "lab/theory_output.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/period_lattice_window.h"
#include "screens/picture_file.h"
#include "screens/screen_builder.h"
#include "screens/screen_run.h"
#include "screens/whole_spin_box.h"

namespace {

// The rows' figures and vectors alike.
void ExpectSameRows(const std::vector<SpectralRow>& shown, const std::vector<SpectralRow>& core) {
    ASSERT_EQ(shown.size(), core.size());
    for (std::size_t r = 0; r < shown.size(); ++r) {
        EXPECT_EQ(shown[r].nu2, core[r].nu2) << "t = " << core[r].t;
        EXPECT_EQ(shown[r].vector, core[r].vector) << "t = " << core[r].t;
        EXPECT_EQ(shown[r].planeBound, core[r].planeBound) << "t = " << core[r].t;
    }
}

// Types text over what the spin box held, as a student would.
void TypeOver(WholeSpinBox& box, const QString& text) {
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, text);
}

// Drives the lattice window through a real method screen: OpenWith types the parameters, generates
// and triggers the menu action, and the calculation then runs on a worker. A test that reads
// results must call WaitForReport first, because until then the labels can still show the
// calculation in progress. From there the tests read the labels, the spectral table and the
// lattice view by object name, and compare the report behind them with the command line's output.
class PeriodLatticeWindowTest : public ScreensTest {
protected:
    // The texts go into the screen's inputs in the order of its facts, so {"7", "5", "3", "16"} on
    // the linear screen is seed, a, c and m. It returns without waiting for the calculation.
    PeriodLatticeWindow& OpenWith(ScreenId id, const std::vector<const char*>& texts) {
        QWidget& screen = OpenFromTitle(id);
        const MethodFacts& facts = FactsOf(id);
        for (std::size_t i = 0; i < texts.size(); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
        if (QAction* action = ActionOf(screen, QStringLiteral("Período y retícula"))) {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
            action->trigger();
        }
        // The window is found as a child of the screen, so it must be parented there.
        auto* window = screen.findChild<PeriodLatticeWindow*>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static void WaitForReport(PeriodLatticeWindow& window) {
        // A report that is already finished would send no further signal, and the wait below would
        // run to its timeout.
        if (!window.Calculating() && window.Shown()) return;
        QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
        // ASSERT only leaves this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
        // stop the test too.
        ASSERT_TRUE(updated.wait(60000));
    }

    static QString LabelText(QWidget& window, const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
};

// RANDU: the window says «Calculando…» while the worker runs, then the
// conditions, the periods side by side, the spectral table and the 15
// planes; its report is teoria's, key for key.
TEST_F(PeriodLatticeWindowTest, ShowsRandusPlanesAndTheReportTeoriaPrints) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form4, {"1", "65539", "2147483648"});
    EXPECT_TRUE(window.isVisible());
    // The screen's companion shows it at its tab, titled by it.
    EXPECT_EQ(window.window()->parentWidget(), &Screen(ScreenId::Form4));
    EXPECT_EQ(window.window()->windowTitle(), QStringLiteral("Período y retícula — Congruencial Multiplicativo"));
    // The cycle search walks 2·10⁷ steps here: the trigger came back before it ended.
    EXPECT_TRUE(window.Calculating());
    EXPECT_EQ(LabelText(window, "status"), QStringLiteral("Calculando…"));
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));

    ASSERT_NE(window.Shown(), nullptr);
    const TheoryReport& report = window.Shown()->report;
    std::ostringstream out, err;
    ASSERT_EQ(RunLab(std::vector<std::string>{"teoria", "--formato", "json", "multiplicativo", "1", "65539", "2147483648"},
                     out, err),
              0);
    EXPECT_EQ(nlohmann::json::parse(out.str()), TheoryJson(report));

    EXPECT_TRUE(LabelText(window, "conditions").contains(QStringLiteral("✓ la semilla 1 es impar: sí")));
    EXPECT_EQ(LabelText(window, "maximum"), QStringLiteral("Período máximo: 536870912"));
    EXPECT_EQ(LabelText(window, "predicted"), QStringLiteral("Período previsto: cola 0, ciclo 536870912"));
    EXPECT_TRUE(LabelText(window, "measured").startsWith(QStringLiteral("Período medido: Ningún estado se repite")));
    // The search stopped at 10⁷ states, short of the predicted cycle: compatible, not the same.
    EXPECT_TRUE(LabelText(window, "status").startsWith(QStringLiteral("la previsión y la medición son compatibles")));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("spectral"));
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("malo"));
    EXPECT_EQ(table->item(1, 5)->text(), QStringLiteral("(9, -6, 1)"));

    EXPECT_EQ(window.Shown()->states.uniform.size(), LATTICE_STATES + 2);
    EXPECT_EQ(window.Shown()->planes, 15u);
    auto* view = window.findChild<LatticeView*>();
    EXPECT_EQ(view->Caption(),
              QStringLiteral("los primeros 20002 estados; los 20000 tríos dibujados ocupan 15 de a lo sumo 15 planos "
                             "(s = (9, -6, 1)); ") +
                  QString::fromStdString(PlaneFamiliesCaption(report.spectral)) + QStringLiteral(". ") +
                  QString::fromUtf8(PLANE_BOUND_MEANING.data(), qsizetype(PLANE_BOUND_MEANING.size())));
    // 1/√118 = 0.0920575…; the pairs' lines are too close to draw, the planes are drawn edge-on.
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("; tríos en 15 planos a 1/ν = 0.09206. ")));
    EXPECT_TRUE(window.Shown()->pairLines.empty());
    EXPECT_EQ(window.Shown()->triplePlanes.size(), 15u);
    EXPECT_EQ(view->Hint(), QStringLiteral("Arrastre para girar el cubo."));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("edgeOn")), Qt::LeftButton);
    EXPECT_TRUE(view->Caption().endsWith(QStringLiteral(" Vista de canto: cada plano es una línea.")));
    EXPECT_TRUE(view->Hint().isEmpty());

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reticula.png"));
    EXPECT_EQ(window.SavePicture(path), std::nullopt);
    // The view under a title line, as «Gráficas» saves its panels.
    const QImage saved(path);
    EXPECT_EQ(saved.width(), view->width() * view->devicePixelRatio());
    EXPECT_GT(saved.height(), view->height() * view->devicePixelRatio());
    EXPECT_EQ(window.SavePicture(folder.path()), QStringLiteral("«%1» es una carpeta, no un archivo.").arg(folder.path()));
}

// A new generation on the screen: the window computes again and shows it.
TEST_F(PeriodLatticeWindowTest, FollowsEachGeneration) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    EXPECT_EQ(LabelText(window, "measured"), QStringLiteral("Período medido: cola 0, ciclo 16"));
    // isVisibleTo asks whether the label itself is hidden, whatever the state of the window around
    // it.
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("suggestion"))->isVisibleTo(&window));

    QWidget& screen = Screen(ScreenId::Form3);
    Type(screen, FactsOf(ScreenId::Form3).inputs[1].box, QStringLiteral("4"));
    // WaitForReport could be satisfied by the first report, which is still shown, so this waits
    // for a new signal.
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    Click(screen, "Command2");
    ASSERT_TRUE(updated.wait(20000));
    // With a = 4 the states are 4·7 + 3 = 31 mod 16 = 15, then 63 mod 16 = 15 again. The cycle is
    // counted from x(1), so the seed 7 is no tail.
    EXPECT_EQ(LabelText(window, "measured"), QStringLiteral("Período medido: cola 0, ciclo 1"));
    EXPECT_TRUE(LabelText(window, "conditions").contains(QStringLiteral("✗ a = 4 es de la forma 1 + 4k (a − 1 = 3): no")));
    // a = 5 makes a − 1 = 4 a multiple of 4, and c = 3 is already odd, which is enough for m = 16.
    EXPECT_EQ(LabelText(window, "suggestion"),
              QStringLiteral("Sugerencia: Con a = 5 en lugar de 4 se cumplen las condiciones: período 16 para toda semilla"));
    EXPECT_EQ(LabelText(window, "predicted"), QStringLiteral("Período previsto: la teoría no lo predice"));
}

// A list constant after x(1) (Lineal 7, 4, 2, 16): the caption counts its states truly, the
// lattice gets no rating, the figures show 4 significant digits and copy in
// full, the theory comes before the verdict and stays greyed while the next
// generation is computed.
TEST_F(PeriodLatticeWindowTest, CountsStatesTrulyAndRatesOnlyAFullPeriod) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    auto* view = window.findChild<LatticeView*>();
    EXPECT_TRUE(view->Caption().startsWith(QStringLiteral("16 estados: el ciclo entero; los 16 tríos dibujados ocupan ")))
        << view->Caption().toStdString();
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("spectral"));
    // t = 2: ν² = 10 for a = 5, m = 16 (the vector (1, 3)); 1/√10 = 0.316227766…, μ₂ = 10π/16 = 1.963495…
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("3.162"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("0.3162"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("1.963"));
    EXPECT_DOUBLE_EQ(table->item(0, 3)->toolTip().toDouble(), 10 * std::numbers::pi / 16);
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("muy bueno"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(copied.size(), 2);
    EXPECT_EQ(copied[0], QStringLiteral("t\tν_t\t1/ν_t\tμₜ\tValoración\ts"));
    const QStringList row = copied[1].split(QLatin1Char('\t'));
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[1], QStringLiteral("3.1622776601683795"));  // √10 to the last digit a double holds
    EXPECT_EQ(row[2], QStringLiteral("0.31622776601683794"));
    EXPECT_DOUBLE_EQ(row[3].toDouble(), 10 * std::numbers::pi / 16);
    // Beside the screen on 1366 × 768: every wrapped line in sight, the table's columns within its width.
    window.resize(615, 740);
    QApplication::processEvents();
    QApplication::processEvents();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
        }
    }
    int columns = 0;
    for (int c = 0; c < table->columnCount(); ++c) columns += table->columnWidth(c);
    EXPECT_LE(columns, table->viewport()->width());
    auto* layout = window.layout();
    auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
    auto* conditions = window.findChild<QLabel*>(QStringLiteral("conditions"));
    EXPECT_LT(layout->indexOf(conditions), layout->indexOf(status));

    QWidget& screen = Screen(ScreenId::Form3);
    Type(screen, FactsOf(ScreenId::Form3).inputs[1].box, QStringLiteral("4"));
    Type(screen, FactsOf(ScreenId::Form3).inputs[2].box, QStringLiteral("2"));
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    Click(screen, "Command2");
    if (window.Calculating()) {
        EXPECT_EQ(status->text(), QStringLiteral("Calculando…"));
        EXPECT_FALSE(conditions->isEnabled());
        EXPECT_FALSE(table->isEnabled());
    }
    ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
    EXPECT_TRUE(conditions->isEnabled());
    // x(1) = 14, then 10 for ever.
    EXPECT_TRUE(view->Caption().startsWith(QStringLiteral(
        "2 estados: la cola y el ciclo enteros (cola 1, ciclo 1); los 2 tríos dibujados ocupan 1 de a lo sumo 1 plano ")))
        << view->Caption().toStdString();
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(table->item(r, 4)->text(), QStringLiteral("no aplica: el período no es el máximo"));
}

// F1 in the window opens the screen's guide at the window's section.
TEST_F(PeriodLatticeWindowTest, F1OpensTheGuideAtItsSection) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    auto* guide = Screen(ScreenId::Form3).findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->textCursor().block().text(), QStringLiteral("Período y retícula"));
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
}

// No spectral test and no book theory for the middle-square method: it says so.
TEST_F(PeriodLatticeWindowTest, SaysWhenThereIsNoTheory) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form7, {"5735"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    EXPECT_TRUE(LabelText(window, "status").contains(QStringLiteral("dígitos medios")));
    EXPECT_FALSE(window.findChild<QTableWidget*>(QStringLiteral("spectral"))->isVisibleTo(&window));
    // Without a spectral vector there are no planes to turn edge-on.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("edgeOn"))->isEnabled());
}

// With m empty the linear method generates nothing: the window says so
// where the conditions go, not that the book has none for Lineal.
TEST_F(PeriodLatticeWindowTest, WithoutConditionsToCheckTheWindowGivesTheTheorysReason) {
    const std::pair<ScreenId, std::vector<const char*>> runs[] = {
        {ScreenId::Form3, {"7", "5", "3", ""}},
        {ScreenId::Form4, {"7", "5", "abc"}},
    };
    for (const auto& [id, texts] : runs) {
        PeriodLatticeWindow& window = OpenWith(id, texts);
        WaitForReport(window);
        EXPECT_EQ(LabelText(window, "conditions"),
                  "Sin condiciones que comprobar: Con m no mayor que 1 no se genera ningún valor.");
        Click(*window.window()->parentWidget(), "Command1");
    }
    // The additive method has none in the book, and the window says why.
    PeriodLatticeWindow& additive = OpenWith(ScreenId::Form5, {"3", "7", "1", "9", "4", "10"});
    WaitForReport(additive);
    EXPECT_TRUE(LabelText(additive, "conditions").startsWith("Sin condiciones que comprobar: El libro no da"));
}

// The window's own a, stepped with the arrow key and typed: the spectral
// table and the lines follow at once (m = 16), the screen's boxes stay as
// they were until «Usar en la pantalla» copies the values and generates.
TEST_F(PeriodLatticeWindowTest, StepsItsOwnParametersAndUsesThemOnTheScreen) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    QWidget& screen = Screen(ScreenId::Form3);
    auto* a = window.findChild<WholeSpinBox*>(QStringLiteral("parameter1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text(), QStringLiteral("5"));
    auto* use = window.findChild<QPushButton*>(QStringLiteral("useOnScreen"));
    EXPECT_FALSE(use->isEnabled());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("spectral"));
    auto* view = window.findChild<LatticeView*>();
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("pares en 4 rectas a 1/ν = 0.3162")));
    EXPECT_EQ(window.Shown()->pairLines.size(), 4u);

    // By hand, t = 2 needs s₁ + a·s₂ ≡ 0 (mod 16) and the lines s·(x, ax + 3 mod 16) = 16k + r over the square:
    // a = 6: s = (2, −3), ν² = 13, r = 7, levels −41, −25, −9, 7, 23;
    // a = 9: s = (2, −2), ν² = 8, r = 10, levels −22, −6, 10, 26.
    const struct {
        const char* a;
        const char* nu;
        const char* s;
        const char* lines;
        std::size_t drawn;
    } steps[] = {
        {"6", "3.606", "(2, -3)", "pares en 5 rectas a 1/ν = 0.2774", 5},
        {"9", "2.828", "(2, -2)", "pares en 4 rectas a 1/ν = 0.3536", 4},
    };
    a->setFocus();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.a);
        if (std::string(step.a) == "6") {
            QTest::keyClick(a, Qt::Key_Up);
        } else {
            TypeOver(*a, QString::fromLatin1(step.a));
        }
        // Computed at once: no worker for m = 16.
        EXPECT_FALSE(window.Calculating());
        EXPECT_EQ(a->Text(), QString::fromLatin1(step.a));
        EXPECT_EQ(table->item(0, 1)->text(), QString::fromLatin1(step.nu));
        EXPECT_EQ(table->item(0, 5)->text(), QString::fromLatin1(step.s));
        EXPECT_TRUE(view->Caption().contains(QString::fromUtf8(step.lines))) << view->Caption().toStdString();
        EXPECT_EQ(window.Shown()->pairLines.size(), step.drawn);
        // The screen's own box and its run are untouched.
        EXPECT_EQ(FindControl<QLineEdit>(screen, FactsOf(ScreenId::Form3).inputs[1].box)->text(), QStringLiteral("5"));
        ExpectSameRows(window.Shown()->report.spectral, SpectralTest(std::stoull(step.a), 3, 16));
        EXPECT_TRUE(use->isEnabled());
    }

    // A picture saved now says whose texts it shows.
    EXPECT_EQ(PictureTitle(*screen.findChild<ScreenRun*>(), window.LiveTexts()).section(QStringLiteral(" · "), 0, 1),
              QStringLiteral("Lineal: semilla = 7, a = 9, c = 3, m = 16 · aún no en la pantalla"));
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    // From the keyboard, as every button.
    use->setFocus();
    QTest::keyClick(use, Qt::Key_Return);
    EXPECT_EQ(FindControl<QLineEdit>(screen, FactsOf(ScreenId::Form3).inputs[1].box)->text(), QStringLiteral("9"));
    ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
    // «Generar Números» ran on them: the window follows the run again, now a = 9.
    EXPECT_EQ(window.LiveTexts(), (std::vector<std::string>{"7", "9", "3", "16"}));
    EXPECT_FALSE(use->isEnabled());
    EXPECT_EQ(a->Text(), QStringLiteral("9"));
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("pares en 4 rectas a 1/ν = 0.3536")));
}

// m ≤ 256: every state is drawn, those off a short cycle said to be paler; a full cycle needs no such words.
TEST_F(PeriodLatticeWindowTest, ASmallModulusShowsEveryState) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form4, {"7", "5", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    const QString others = QString::fromUtf8(OTHER_STATES_TEXT.data(), qsizetype(OTHER_STATES_TEXT.size()));
    auto* view = window.findChild<LatticeView*>();
    // 7, 3, 15, 11: a cycle of 4 among 16 states.
    EXPECT_EQ(window.Shown()->everyState.size(), 16u);
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("; ") + others)) << view->Caption().toStdString();
    auto* m = window.findChild<WholeSpinBox*>(QStringLiteral("parameter2"));
    TypeOver(*m, QStringLiteral("257"));
    EXPECT_TRUE(window.Shown()->everyState.empty());
    EXPECT_FALSE(view->Caption().contains(others));
    Click(*window.window()->parentWidget(), "Command1");
    PeriodLatticeWindow& full = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(full));
    EXPECT_EQ(full.Shown()->everyState.size(), 16u);
    EXPECT_FALSE(full.findChild<LatticeView*>()->Caption().contains(others));
}

// A text the core does not read as a number gets its hint; m = 1 the theory's refusal; nothing crashes.
TEST_F(PeriodLatticeWindowTest, TypedParametersGetTheCoresHints) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form4, {"7", "5", "17"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    auto* m = window.findChild<WholeSpinBox*>(QStringLiteral("parameter2"));
    ASSERT_NE(m, nullptr);
    auto* hint = window.findChild<QLabel*>(QStringLiteral("parameterHint"));
    EXPECT_FALSE(hint->isVisibleTo(&window));
    TypeOver(*m, QStringLiteral("diez"));
    EXPECT_TRUE(hint->isVisibleTo(&window));
    EXPECT_EQ(hint->text(), QStringLiteral("m: ") + QString::fromStdString(*ReadingHint("diez", InputWants(Method::Multiplicative, 2))));
    TypeOver(*m, QStringLiteral("1"));
    EXPECT_FALSE(hint->isVisibleTo(&window));
    EXPECT_EQ(LabelText(window, "conditions"),
              "Sin condiciones que comprobar: Con m no mayor que 1 no se genera ningún valor.");
    // Beyond 2^53: the theory's refusal, after the worker.
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    TypeOver(*m, QStringLiteral("9007199254740993"));
    while (window.Calculating()) ASSERT_TRUE(updated.wait(20000));
    EXPECT_TRUE(LabelText(window, "conditions").contains(QStringLiteral("m = 9007199254740993 pasa de 2^53")));
    // The wheel steps as the arrows do.
    TypeOver(*m, QStringLiteral("17"));
    QWheelEvent wheel(QPointF(5, 5), m->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m, &wheel);
    EXPECT_EQ(m->Text(), QStringLiteral("18"));
    EXPECT_EQ(window.Shown()->report.theory.maximum, std::optional<std::uint64_t>(6));  // λ(18) = lcm(λ(2), λ(9)) = 6
    // Down from 0 stays at 0; the highest value steps no further.
    TypeOver(*m, QStringLiteral("0"));
    QTest::keyClick(m, Qt::Key_Down);
    EXPECT_EQ(m->Text(), QStringLiteral("0"));
    m->SetText(QString::number(WholeSpinBox::HIGHEST));
    m->stepBy(1);
    EXPECT_EQ(m->Text(), QStringLiteral("9007199254740992"));
}

// RANDU's m = 2^31: a step goes to the worker, «Calculando…» over the greyed
// theory, and of two quick steps only the newer is shown.
TEST_F(PeriodLatticeWindowTest, ALargeModulusStepsOnTheWorkerTheNewestWinning) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form4, {"1", "65539", "2147483648"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    auto* a = window.findChild<WholeSpinBox*>(QStringLiteral("parameter1"));
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_TRUE(window.Calculating());
    EXPECT_EQ(LabelText(window, "status"), QStringLiteral("Calculando…"));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("conditions"))->isEnabled());
    QTest::keyClick(a, Qt::Key_Up);
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_EQ(a->Text(), QStringLiteral("65542"));
    while (window.Calculating()) ASSERT_TRUE(updated.wait(60000));
    ExpectSameRows(window.Shown()->report.spectral, SpectralTest(65542, 0, 2147483648u));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("conditions"))->isEnabled());
    // Only the newest step's report came back.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(FindControl<QLineEdit>(Screen(ScreenId::Form4), FactsOf(ScreenId::Form4).inputs[1].box)->text(),
              QStringLiteral("65539"));
}

}  // namespace
