// SPDX-License-Identifier: GPL-3.0-or-later
// A row of «Pruebas adicionales» opens its test's working table: by a double
// click, Enter on the row or «Ver desarrollo»; the table is the core's, it
// follows the run, and «Copiar» and Ctrl+C give it as TSV.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/working_table_text.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/additional_tests_window.h"
#include "screens/screen_run.h"
#include "screens/working_table_window.h"

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

class WorkingTableWindowTest : public ScreensTest {
protected:
    // The linear screen with 7, 5, 3, 16 generated and «Pruebas adicionales» open.
    AdditionalTestsWindow& OpenTests() {
        screen_ = &OpenFromTitle(ScreenId::Form3);
        Generate({"7", "5", "3", "16"});
        screen_->activateWindow();
        QTest::keyClick(screen_->focusWidget() ? screen_->focusWidget() : screen_, Qt::Key_P, Qt::ControlModifier);
        auto* window = screen_->findChild<AdditionalTestsWindow*>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    void Generate(const std::vector<const char*>& texts) {
        const MethodFacts& facts = FactsOf(ScreenId::Form3);
        for (std::size_t i = 0; i < texts.size(); ++i) Type(*screen_, facts.inputs[i].box, texts[i]);
        Click(*screen_, "Command2");
    }

    static QTableWidget& TestsTable(AdditionalTestsWindow& window) {
        return *window.findChild<QTableWidget*>(QStringLiteral("tests"));
    }
    WorkingTableWindow* Working() const { return screen_->findChild<WorkingTableWindow*>(); }

    static int RowOf(std::string_view test) {
        for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row)
            if (HYPOTHESIS_TESTS[row].name == test) return static_cast<int>(row);
        return -1;
    }

    // The cells the working window shows, header first.
    static std::vector<std::vector<std::string>> Shown(WorkingTableWindow& window) {
        const QTableWidget& table = *window.findChild<QTableWidget*>(QStringLiteral("working"));
        std::vector<std::vector<std::string>> cells(1);
        for (int column = 0; column < table.columnCount(); ++column)
            cells[0].push_back(Utf8(table.horizontalHeaderItem(column)->text()));
        for (int row = 0; row < table.rowCount(); ++row) {
            cells.emplace_back();
            for (int column = 0; column < table.columnCount(); ++column)
                cells.back().push_back(Utf8(table.item(row, column)->text()));
        }
        return cells;
    }
    static std::string Below(WorkingTableWindow& window) {
        return Utf8(window.findChild<QLabel*>(QStringLiteral("below"))->text());
    }

    std::span<const double> Values() const { return screen_->findChild<ScreenRun*>()->Values(); }

    QWidget* screen_ = nullptr;
};

// Lineal 7, 5, 3, 16 lists its 16 states 6, 1, 8, … 7 over 15 three times and
// then 6, 1: by hand the ten intervals hold 7 3 6 3 7 3 6 3 6 6, so with
// E = 5 each contributes 4/5 or 1/5 and X₀ = 6·0.8 + 4·0.2 = 5.6, as the
// screen's own chi-square box says.
TEST_F(WorkingTableWindowTest, EnterOnARowOpensItsTableTheCoresWorkingByHand) {
    AdditionalTestsWindow& tests = OpenTests();
    QTableWidget& table = TestsTable(tests);
    table.setFocus();
    table.setCurrentCell(RowOf(CHI_SQUARE_TEST_NAME), 0);
    QTest::keyClick(&table, Qt::Key_Return);
    WorkingTableWindow* working = Working();
    ASSERT_NE(working, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(working));
    EXPECT_EQ(Utf8(working->windowTitle()), "Desarrollo de Chi-cuadrada — Lineal");

    const std::vector<int> observed = {7, 3, 6, 3, 7, 3, 6, 3, 6, 6};
    const auto shown = Shown(*working);
    ASSERT_EQ(shown.size(), 1 + observed.size());
    EXPECT_EQ(shown[0], (std::vector<std::string>{"Intervalo", "O", "E", "(O − E)²/E"}));
    for (std::size_t k = 0; k < observed.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& row = shown[k + 1];
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[1], std::to_string(observed[k]));
        EXPECT_EQ(row[2], "5.000000");
        EXPECT_EQ(row[3], observed[k] == 6 ? "0.200000" : "0.800000");
    }
    EXPECT_EQ(shown[2][0], "0.1–0.2");
    EXPECT_EQ(Below(*working), "X₀ = Σ (O − E)²/E = 5.600000");

    // The same as the core's table for the run's values, which Enter on another row replaces.
    const auto core = [this](std::string_view test) {
        const auto results = RunAllTests(Values(), 0.05);
        return *WorkingTableTextOf(results[static_cast<std::size_t>(RowOf(test))], Values(), '.',
                                   WorkingFigures::Shown);
    };
    EXPECT_EQ(std::vector(shown.begin() + 1, shown.end()), core(CHI_SQUARE_TEST_NAME).rows);
    tests.activateWindow();
    table.setFocus();
    table.setCurrentCell(RowOf(MEAN_TEST_NAME), 0);
    QTest::keyClick(&table, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Working(), working);
    EXPECT_EQ(Utf8(working->windowTitle()), "Desarrollo de Medias — Lineal");
    const WorkingTableText mean = core(MEAN_TEST_NAME);
    const auto meanShown = Shown(*working);
    EXPECT_EQ(meanShown[0], mean.header);
    EXPECT_EQ(std::vector(meanShown.begin() + 1, meanShown.end()), mean.rows);
    EXPECT_EQ(Below(*working), mean.below.front());
}

TEST_F(WorkingTableWindowTest, ADoubleClickOrTheButtonOpensTheRowsTableWhichFollowsTheRun) {
    AdditionalTestsWindow& tests = OpenTests();
    QTableWidget& table = TestsTable(tests);
    const int poker = RowOf(POKER_TEST_NAME);
    // Beside the screen the window may be shorter than the table: the row scrolled into sight.
    table.scrollTo(table.model()->index(poker, 0));
    const QRect cell = table.visualRect(table.model()->index(poker, 0));
    // Through the window system, as a student's double click comes.
    QWindow* handle = tests.window()->windowHandle();
    QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->mapFromGlobal(table.viewport()->mapToGlobal(cell.center())));
    WorkingTableWindow* working = Working();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(Utf8(working->windowTitle()), "Desarrollo de Póker — Lineal");
    EXPECT_EQ(Shown(*working)[0].front(), "Mano");

    // «Ver desarrollo» opens the current row's.
    table.setCurrentCell(RowOf(VARIANCE_TEST_NAME), 0);
    tests.findChild<QPushButton*>(QStringLiteral("showWorking"))->click();
    EXPECT_EQ(Utf8(working->windowTitle()), "Desarrollo de Varianza — Lineal");

    // A new generation: the same test's table of the new values, even with «Pruebas adicionales» closed.
    tests.window()->close();
    ASSERT_FALSE(tests.isVisible());
    ASSERT_TRUE(working->isVisible());
    const auto before = Shown(*working);
    Generate({"302", "40", "13", "33"});
    const auto results = RunAllTests(Values(), 0.05);
    const WorkingTableText variance = *WorkingTableTextOf(results[static_cast<std::size_t>(RowOf(VARIANCE_TEST_NAME))],
                                                          Values(), '.', WorkingFigures::Shown);
    const auto after = Shown(*working);
    EXPECT_NE(after, before);
    EXPECT_EQ(std::vector(after.begin() + 1, after.end()), variance.rows);
}

// The chi-square table copied: run once with LC_ALL=es_ES.UTF-8 and once with
// LC_ALL=C (see CMakeLists.txt), the separator the report's copy would use.
TEST_F(WorkingTableWindowTest, CopiesTheTableAsTsvWithTheDesktopsSeparator) {
    AdditionalTestsWindow& tests = OpenTests();
    QTableWidget& table = TestsTable(tests);
    table.setCurrentCell(RowOf(CHI_SQUARE_TEST_NAME), 0);
    tests.findChild<QPushButton*>(QStringLiteral("showWorking"))->click();
    WorkingTableWindow& working = *Working();
    // Opened in front and active, where the student's Ctrl+C goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &working; }));
    const char point = ReportDecimalPoint(QLocale::system());
    std::cout << "separador decimal '" << point << "'\n";
    // The intervals' bounds and each figure in full, with the separator; the
    // total as the test adds the ten contributions, 4/5 and 1/5 in turn.
    const std::string dot =
        "Intervalo\tO\tE\t(O − E)²/E\n"
        "0.0–0.1\t7\t5\t0.8\n0.1–0.2\t3\t5\t0.8\n0.2–0.3\t6\t5\t0.2\n0.3–0.4\t3\t5\t0.8\n0.4–0.5\t7\t5\t0.8\n"
        "0.5–0.6\t3\t5\t0.8\n0.6–0.7\t6\t5\t0.2\n0.7–0.8\t3\t5\t0.8\n0.8–0.9\t6\t5\t0.2\n0.9–1.0\t6\t5\t0.2\n"
        "X₀ = Σ (O − E)²/E = 5.6000000000000005\n";
    std::string comma = dot;
    for (std::size_t k = 1; k + 1 < comma.size(); ++k)
        if (comma[k] == '.' && std::isdigit(static_cast<unsigned char>(comma[k - 1])) &&
            std::isdigit(static_cast<unsigned char>(comma[k + 1])))
            comma[k] = ',';

    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    working.findChild<QPushButton*>(QStringLiteral("copyWorking"))->click();
    EXPECT_EQ(Utf8(clipboard.text()), point == ',' ? comma : dot);
    clipboard.clear();
    QTableWidget& shown = *working.findChild<QTableWidget*>(QStringLiteral("working"));
    shown.setFocus();
    shown.setCurrentCell(3, 1);
    QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Utf8(clipboard.text()), point == ',' ? comma : dot);
    // Said as the report's copy is: in the window's notification, which a screen reader speaks.
    const QString note = QStringLiteral("Desarrollo copiado: 12 líneas, %1")
                             .arg(point == ',' ? QStringLiteral("coma decimal") : QStringLiteral("punto decimal"));
    const auto* notification = working.findChild<QWidget*>(QStringLiteral("SpokenNote"));
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->accessibleName(), note);
    EXPECT_TRUE(notification->isVisible());
    // Tab leaves the table for the button.
    EXPECT_FALSE(shown.tabKeyNavigation());
}

// F1 in the working table: the guide at «Pruebas adicionales»' section, where these tables are told of.
TEST_F(WorkingTableWindowTest, F1OpensTheGuideWhereItTellsOfTheTables) {
    AdditionalTestsWindow& tests = OpenTests();
    tests.findChild<QPushButton*>(QStringLiteral("showWorking"))->click();
    WorkingTableWindow& working = *Working();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &working; }));
    QTest::keyClick(&working, Qt::Key_F1);
    auto* guide = screen_->findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return guide->textCursor().block().text() == QStringLiteral("La ventana «Pruebas adicionales»"); }));
    guide->close();
}

}  // namespace
