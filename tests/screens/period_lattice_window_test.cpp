// SPDX-License-Identifier: GPL-3.0-or-later
// «Período y retícula» on the real widgets: how it opens, that it computes
// off the interface thread and follows each generation, and that it shows
// the core's report, the same that velmora-lab teoria prints.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTemporaryDir>
#include <sstream>

#include <nlohmann/json.hpp>

#include "lab/commands.h"
#include "lab/theory_output.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/period_lattice_window.h"

namespace {

class PeriodLatticeWindowTest : public ScreensTest {
protected:
    PeriodLatticeWindow& OpenWith(ScreenId id, const std::vector<const char*>& texts) {
        QWidget& screen = OpenFromTitle(id);
        const MethodFacts& facts = FactsOf(id);
        for (std::size_t i = 0; i < texts.size(); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
        if (QAction* action = ActionOf(screen, QStringLiteral("Período y retícula"))) {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
            action->trigger();
        }
        auto* window = screen.findChild<PeriodLatticeWindow*>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static void WaitForReport(PeriodLatticeWindow& window) {
        if (!window.Calculating() && window.Shown()) return;
        QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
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
    EXPECT_EQ(window.parentWidget(), &Screen(ScreenId::Form4));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Período y retícula — Congruencial Multiplicativo"));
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
    EXPECT_TRUE(LabelText(window, "status").startsWith(QStringLiteral("la previsión y la medición coinciden")));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("spectral"));
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("malo"));
    EXPECT_EQ(table->item(1, 5)->text(), QStringLiteral("(9, -6, 1)"));

    EXPECT_EQ(window.Shown()->states.uniform.size(), LATTICE_STATES);
    EXPECT_EQ(window.Shown()->planes, 15u);
    auto* view = window.findChild<LatticeView*>();
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("15 planos (s = (9, -6, 1), a lo sumo 15)")));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("edgeOn")), Qt::LeftButton);
    EXPECT_TRUE(view->Caption().contains(QStringLiteral("vista de canto")));

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reticula.png"));
    EXPECT_EQ(window.SavePicture(path), std::nullopt);
    const QImage saved(path);
    EXPECT_EQ(saved.size(), view->size() * view->devicePixelRatio());
    EXPECT_EQ(window.SavePicture(folder.path()), QStringLiteral("«%1» es una carpeta, no un archivo.").arg(folder.path()));
}

// A new generation on the screen: the window computes again and shows it.
TEST_F(PeriodLatticeWindowTest, FollowsEachGeneration) {
    PeriodLatticeWindow& window = OpenWith(ScreenId::Form3, {"7", "5", "3", "16"});
    ASSERT_NO_FATAL_FAILURE(WaitForReport(window));
    EXPECT_EQ(LabelText(window, "measured"), QStringLiteral("Período medido: cola 0, ciclo 16"));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("suggestion"))->isVisibleTo(&window));

    QWidget& screen = Screen(ScreenId::Form3);
    Type(screen, FactsOf(ScreenId::Form3).inputs[1].box, QStringLiteral("4"));
    QSignalSpy updated(&window, &PeriodLatticeWindow::Updated);
    Click(screen, "Command2");
    ASSERT_TRUE(updated.wait(20000));
    EXPECT_EQ(LabelText(window, "measured"), QStringLiteral("Período medido: cola 0, ciclo 1"));
    EXPECT_TRUE(LabelText(window, "conditions").contains(QStringLiteral("✗ a = 4 es de la forma 1 + 4k (a − 1 = 3): no")));
    EXPECT_EQ(LabelText(window, "suggestion"),
              QStringLiteral("Sugerencia: Con a = 5 en lugar de 4 se cumplen las condiciones: período 16 para toda semilla"));
    EXPECT_EQ(LabelText(window, "predicted"), QStringLiteral("Período previsto: la teoría no lo predice"));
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
        Click(*window.parentWidget(), "Command1");
    }
    // The additive method has none in the book, and the window says why.
    PeriodLatticeWindow& additive = OpenWith(ScreenId::Form5, {"3", "7", "1", "9", "4", "10"});
    WaitForReport(additive);
    EXPECT_TRUE(LabelText(additive, "conditions").startsWith("Sin condiciones que comprobar: El libro no da"));
}

}  // namespace
