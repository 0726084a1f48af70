// SPDX-License-Identifier: GPL-3.0-or-later
// «Desarrollo» and «Repetición» of the method screens: the rows of the
// core's working and the table they copy; α as the fraction of repeated
// runs rejected, the histogram of their p-values, and a cancel that leaves
// the interface answering.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <map>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <string>
#include <vector>

#include "generators/working_rows.h"
#include "method_examples.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/repetition_window.h"
#include "screens/screen_run.h"
#include "screens/working_window.h"

namespace {

// Drives the method screens as a user does: typed inputs and a click of Command2 make a run, an
// action found by its text opens a view, and the view's widgets are then found by object name and
// read back as text. What they show is compared with the core's WorkingRows and WorkingTsv or with
// figures worked by hand. A view belongs to its screen and stays open over later generations, so
// one test can generate twice and read the same table again. Repetition's figures come later, by a
// signal, so they are read after a wait for it.
std::string Utf8(const QString& text) { return text.toStdString(); }

class WorkingViewsTest : public ScreensTest {
protected:
    // Returns the screen so that the caller can open views on it or generate again without going
    // back to the title.
    QWidget& Generate(ScreenId id, const std::vector<const char*>& texts) {
        QWidget& screen = OpenFromTitle(id);
        TypeAndGenerate(screen, id, texts);
        return screen;
    }

    // Works on a screen that is already open, so views opened before stay open and can be seen to
    // follow the new run. The texts go into the boxes in the order of the method's facts; there
    // must be no more texts than the method has inputs.
    static void TypeAndGenerate(QWidget& screen, ScreenId id, const std::vector<const char*>& texts) {
        const MethodFacts& facts = FactsOf(id);
        for (std::size_t i = 0; i < texts.size(); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
    }

    // Finds the view by its type among the screen's descendants after triggering the action. The
    // checks are EXPECT because the ASSERT macros return without a value, which a function that
    // returns a reference cannot do. The wait for exposure matters to the callers that send keys
    // and clicks or ask whether a widget is visible.
    template <typename Window>
    static Window& Open(QWidget& screen, const char* action) {
        QAction* open = ActionOf(screen, QString::fromUtf8(action));
        EXPECT_NE(open, nullptr) << action;
        if (open) open->trigger();
        auto* window = screen.findChild<Window*>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static std::vector<std::string> Texts(const std::vector<const char*>& typed) {
        return {typed.begin(), typed.end()};
    }

    static QTableWidget& TableOf(QWidget& window, const char* name) {
        return *window.findChild<QTableWidget*>(QString::fromLatin1(name));
    }

    // The window's figures after a click of «Repetir».
    static void Repeat(RepetitionWindow& window) {
        // The spy is connected before the click so that the signal cannot be missed, and wait()
        // turns the event loop until it comes. A failed ASSERT leaves only this function, which is
        // why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
        QSignalSpy updated(&window, &RepetitionWindow::Updated);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("repeat")), Qt::LeftButton);
        ASSERT_TRUE(updated.wait(20000));
    }

    static QString Cell(QTableWidget& table, int row, int column) { return table.item(row, column)->text(); }

    static QTableView& WorkingTableOf(WorkingWindow& window) {
        return *window.findChild<QTableView*>(QStringLiteral("working"));
    }
    // Reads through the model, since a QTableView has no items of its own; the role lets the same
    // helper fetch a row's tooltip.
    static QString Cell(QTableView& table, int row, int column, int role = Qt::DisplayRole) {
        return table.model()->index(row, column).data(role).toString();
    }
};

TEST_F(WorkingViewsTest, DesarrolloShowsTheCoresRowsOfEachExampleAndFollowsANewGeneration) {
    for (const MethodExample& example : METHOD_EXAMPLES) {
        SCOPED_TRACE(Utf8(ScreenName(example.screen)));
        QWidget& screen = Generate(example.screen, example.inputs);
        auto& window = Open<WorkingWindow>(screen, "Desarrollo");
        QTableView& table = WorkingTableOf(window);
        const Method method = FindMethodTable(example.screen)->method;
        // The expected rows are computed from the very texts typed in the boxes, for 50 steps, so
        // both sides start from the same input.
        const std::vector<WorkingRow> rows = WorkingRows(method, Texts(example.inputs), 50);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(table.model()->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            const WorkingRow& expected = rows[static_cast<std::size_t>(row)];
            const std::string cells[] = {expected.n, expected.state, expected.operation, expected.next,
                                         expected.number};
            for (int column = 0; column < 5; ++column) EXPECT_EQ(Utf8(Cell(table, row, column)), cells[column]);
            // The row's note has no column of its own: it is read as the tooltip of the first
            // cell.
            EXPECT_EQ(Utf8(Cell(table, row, 0, Qt::ToolTipRole)), expected.note);
        }
        Click(screen, "Command1");
    }

    // Lineal by hand: 5·7 + 3 = 38 ≡ 6 (mod 16), 6/15 = 0.4; then 7 as the seed of a = 1, c = 2: 9/15 = 0.6.
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    auto& window = Open<WorkingWindow>(screen, "Desarrollo");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Desarrollo — Lineal"));
    QTableView& table = WorkingTableOf(window);
    QStringList headers;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        headers << table.model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"n", "Estado", "Operación", "Siguiente estado", "Número"}));
    EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("5·7 + 3 = 38; 38 mod 16 = 6"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("6 / 15 = 0.4000"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("note"))->text(),
              QStringLiteral("Nota (fila 1): x(i) / (m − 1)"));
    // The window is not reopened: the same table must now show the new run. Its first row changes
    // from 38 mod 16 = 6 to 9 mod 16 = 9.
    TypeAndGenerate(screen, ScreenId::Form3, {"7", "1", "2", "16"});
    EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("1·7 + 2 = 9; 9 mod 16 = 9"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("9 / 15 = 0.6000"));
    // With modulus 16 the states repeat well before step 50, yet the table goes on to the full
    // length instead of stopping at the period.
    EXPECT_EQ(table.model()->rowCount(), 50);

    // Tab leaves the table; the arrows move in it.
    table.setFocus();
    // The starting cell is set explicitly so that one Down has a known result, row 1.
    table.setCurrentIndex(table.model()->index(0, 0));
    QTest::keyClick(&table, Qt::Key_Down);
    EXPECT_EQ(table.currentIndex().row(), 1);
    QTest::keyClick(&table, Qt::Key_Tab);
    EXPECT_NE(window.focusWidget(), &table);
}

TEST_F(WorkingViewsTest, ARefusedRunEndsWithTheRefusedStepAndTheListsWords) {
    // 1e16·3 = 3e16 is beyond the exact integers: the first step is refused.
    QWidget& screen = Generate(ScreenId::Form4, {"3", "1e16", "7"});
    auto& window = Open<WorkingWindow>(screen, "Desarrollo");
    QTableView& table = WorkingTableOf(window);
    // The refused step has a row of its own and nothing follows it, so the table ends where the
    // run did.
    ASSERT_EQ(table.model()->rowCount(), 1);
    EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("1e+16·3 = 3e+16"));
    // The product is shown but no remainder is taken from it, so the next state is a dash and not
    // a number.
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("—"));
    const QString refusal =
        QStringLiteral("Paso 1: el valor excede el rango de enteros exactos (±2^53); generación detenida.");
    // One sentence must appear word for word in three places: the screen's list, the row's tooltip
    // and, after its prefix, the note label.
    EXPECT_TRUE(ListLines(screen).contains(refusal));
    EXPECT_EQ(Cell(table, 0, 0, Qt::ToolTipRole), refusal);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("note"))->text(), QStringLiteral("Nota (fila 1): ") + refusal);
    // The refusal is also marked by colour, checked on the next-state cell that holds the dash.
    EXPECT_EQ(table.model()->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0xb0, 0x00, 0x20));
}

TEST_F(WorkingViewsTest, DesarrolloCopiesItsTableAsTsvWithTheLocalesDecimalSeparator) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    auto& window = Open<WorkingWindow>(screen, "Desarrollo");
    // The window's own locale is set, so the expected comma does not depend on the desktop where
    // the test runs.
    window.setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("copyWorking"));
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    const std::string copied = Utf8(QApplication::clipboard()->text());
    // The header, then 6/15, 1/15 and 8/15 by hand, with a decimal comma.
    EXPECT_EQ(copied.substr(0, copied.find("4\t8\t")),
              "n\tEstado\tOperación\tSiguiente estado\tNúmero\tNota\n"
              "1\t7\t5·7 + 3 = 38; 38 mod 16 = 6\t6\t6 / 15 = 0,4000\tx(i) / (m − 1)\n"
              "2\t6\t5·6 + 3 = 33; 33 mod 16 = 1\t1\t1 / 15 = 0,0667\tx(i) / (m − 1)\n"
              "3\t1\t5·1 + 3 = 8; 8 mod 16 = 8\t8\t8 / 15 = 0,5333\tx(i) / (m − 1)\n");
    EXPECT_EQ(copied, WorkingTsv(window.Rows(), ','));
    // One header and 50 rows, each ended by a line break, the last one too: 51.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 51);
    EXPECT_EQ(copy->accessibleDescription(), QStringLiteral("Desarrollo copiado: 51 líneas, coma decimal"));

    // Ctrl+C on the table copies the whole table too, not its cell.
    window.setLocale(QLocale::c());
    // Cleared so that the text of the button's copy cannot pass for that of Ctrl+C. The locale is
    // now C, so the expected text has points where the first copy had commas.
    QApplication::clipboard()->clear();
    QTableView& table = WorkingTableOf(window);
    table.setFocus();
    // A cell in the middle is made current, so a copy of just that cell would differ from the
    // expected table.
    table.setCurrentIndex(table.model()->index(3, 2));
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Utf8(QApplication::clipboard()->text()), WorkingTsv(window.Rows(), '.'));
}

TEST_F(WorkingViewsTest, RepeticionOfAGoodGeneratorRejectsAboutAlphaAndItsHistogramHoldsEveryRun) {
    QWidget& screen = Generate(ScreenId::Form4, {"1", "16807", "2147483647"});
    auto& window = Open<RepetitionWindow>(screen, "Repetición");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Repetición — Congruencial Multiplicativo"));
    auto& seeds = *window.findChild<QComboBox*>(QStringLiteral("seeds"));
    EXPECT_EQ(seeds.itemText(0), QStringLiteral("semillas 1…100"));
    window.findChild<QSpinBox*>(QStringLiteral("runs"))->setValue(1000);
    // The first choice names the seeds it would use, so its text must follow the number of runs,
    // from 100 to 1000.
    EXPECT_EQ(seeds.itemText(0), QStringLiteral("semillas 1…1000"));
    // Blocks of a single run are used here because nearby small seeds start alike with this
    // generator: seed s leads to 16807·s, which for s up to 1000 stays below 0.8 % of the modulus.
    seeds.setCurrentIndex(1);
    EXPECT_EQ(seeds.currentText(), QStringLiteral("bloques seguidos de una corrida"));
    ASSERT_NO_FATAL_FAILURE(Repeat(window));

    QTableWidget& table = TableOf(window, "fractions");
    ASSERT_EQ(table.rowCount(), 11);
    // Each band 2√(c(1 − c)/1000) around its centre c: α, 0.05 ± 0.01378…, or the size the test's
    // note gives at n = 50, by hand: 0.00252 ± 0.003171, 0.058 ± 0.01478, 0.0557 ± 0.0145, 0.0377 ± 0.01205.
    const std::map<QString, QString> noted = {{QStringLiteral("Varianza"), QStringLiteral("0.00252 ± 0.003171")},
                                              {QStringLiteral("Corridas arriba y abajo"), QStringLiteral("0.058 ± 0.01478")},
                                              {QStringLiteral("Póker"), QStringLiteral("0.0557 ± 0.0145")},
                                              {QStringLiteral("Series en 3 dimensiones"), QStringLiteral("0.0377 ± 0.01205")}};
    int within = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(Utf8(Cell(table, row, 0)));
        // The denominator stays at 1000 in every row, so no test left out a run.
        EXPECT_TRUE(Cell(table, row, 1).endsWith(QStringLiteral(" de 1000")));
        const auto centred = noted.find(Cell(table, row, 0));
        // A test missing from the map is centred on α itself.
        EXPECT_EQ(Cell(table, row, 3), centred == noted.end() ? QStringLiteral("0.05 ± 0.01378") : centred->second);
        within += Cell(table, row, 4) == QStringLiteral("dentro");
    }
    // About 95 % of the bands of a good generator hold its fraction.
    EXPECT_GE(within, 9);
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("Medias"));

    // The histogram of the selected test: ten counts that add up to its tested runs.
    auto& histogram = *window.findChild<PValueHistogram*>();
    for (const int row : {0, 6}) {
        table.setCurrentCell(row, 0);
        // The bars are painted, so their counts are read from the description offered to assistive
        // technology.
        const QString description = histogram.accessibleDescription();
        EXPECT_TRUE(description.contains(Cell(table, row, 0))) << Utf8(description);
        int sum = 0, bins = 0;
        // Matches a class such as «0.3–0.4: 97» and captures its count; the closing sentence about
        // 100 per class has no such range and is not counted.
        const QRegularExpression bin(QStringLiteral("\\d\\.\\d–\\d\\.\\d: (\\d+)"));
        for (const auto& match : bin.globalMatch(description)) {
            sum += match.captured(1).toInt();
            ++bins;
        }
        EXPECT_EQ(bins, 10);
        // The sum reaches 1000 only when every p-value falls in exactly one class, those on an
        // edge between two classes and a p-value of 1 included.
        EXPECT_EQ(sum, 1000) << Utf8(description);
        EXPECT_TRUE(description.endsWith(QStringLiteral("un buen generador da unos 100 por clase.")))
            << Utf8(description);
    }
}

TEST_F(WorkingViewsTest, RepeticionOfAPeriodSixteenGeneratorFallsFarFromAlpha) {
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    auto& window = Open<RepetitionWindow>(screen, "Repetición");
    // The defaults stand: 100 runs of 50 values from seeds 1…100. The recurrence 5x + 3 mod 16
    // goes through all 16 states from any seed, and 50 = 3·16 + 2, so the samples hold the whole
    // cycle three times and differ in just two values. A test therefore tends to decide alike in
    // all the runs.
    ASSERT_NO_FATAL_FAILURE(Repeat(window));
    QTableWidget& table = TableOf(window, "fractions");
    ASSERT_EQ(table.rowCount(), 11);
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(Utf8(Cell(table, row, 0)));
        // Varianza and the 3-D series reject none, near their small true sizes at n = 50
        // (0.00252 ± 0.0100 and 0.0377 ± 0.0381 over 100 runs): «dentro»; every other test is far off.
        const bool small = Cell(table, row, 0) == QStringLiteral("Varianza") ||
                           Cell(table, row, 0) == QStringLiteral("Series en 3 dimensiones");
        // At 100 runs the band around 0.05 is ± 0.0436, so it starts at 0.0064 and a fraction of 0
        // falls outside. The two small centres have bands that reach below 0, so the same fraction
        // is inside.
        EXPECT_EQ(Cell(table, row, 4), small ? QStringLiteral("dentro") : QStringLiteral("fuera"));
        const bool poker = Cell(table, row, 0) == QStringLiteral("Póker");
        EXPECT_EQ(Cell(table, row, 2), poker ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // A new generation makes the figures stale.
    TypeAndGenerate(screen, ScreenId::Form3, {"7", "1", "2", "16"});
    // Figures of the earlier inputs must not stay beside the new run: the table is emptied and the
    // stored result dropped until «Repetir» is clicked again.
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(window.Shown().has_value());
}

TEST_F(WorkingViewsTest, RepeticionRunsOnItsWorkerAndCancelStopsIt) {
    QWidget& screen = Generate(ScreenId::Form4, {"1", "16807", "2147483647"});
    auto& window = Open<RepetitionWindow>(screen, "Repetición");
    // 10000 runs of 10000 values are a hundred million in all, enough work for the checks and the
    // cancel below to happen before it ends.
    window.findChild<QSpinBox*>(QStringLiteral("runs"))->setValue(10000);
    window.findChild<QSpinBox*>(QStringLiteral("count"))->setValue(10000);
    auto* repeat = window.findChild<QPushButton*>(QStringLiteral("repeat"));
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cancel"));
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("progress"));
    auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
    EXPECT_FALSE(cancel->isEnabled());
    QTest::mouseClick(repeat, Qt::LeftButton);
    // Checked right after the click, without waiting: the window must already be in its
    // calculating state when the click returns.
    EXPECT_TRUE(window.Calculating());
    EXPECT_EQ(status->text(), QStringLiteral("Calculando…"));
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(repeat->isEnabled());

    // The interface answers meanwhile: a timer of 20 ms fires on time, and the progress moves.
    for (int tick = 0; tick < 3; ++tick) {
        QElapsedTimer clock;
        clock.start();
        bool fired = false;
        QTimer::singleShot(20, [&] { fired = true; });
        // The flag can only be set if the event loop turns. The limit of 500 ms for a 20 ms timer
        // allows for a slow machine but not for a calculation that holds the interface's thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
        EXPECT_LT(clock.elapsed(), 500);
    }
    // Waits for real progress so that the cancel interrupts a calculation under way and not one
    // about to start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 20000));
    EXPECT_TRUE(window.Calculating());

    QTest::mouseClick(cancel, Qt::LeftButton);
    // No wait comes between the click and these checks, so cancelling must restore the buttons and
    // the status at once.
    EXPECT_FALSE(window.Calculating());
    EXPECT_EQ(status->text(), QStringLiteral("Cancelada."));
    EXPECT_TRUE(repeat->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    // Turns the event loop a little longer, so that a result the worker had already posted would
    // be delivered; it must not be shown after the cancel.
    QTest::qWait(100);
    EXPECT_FALSE(window.Shown().has_value());
}

TEST_F(WorkingViewsTest, BeforeAnyGenerationBothViewsSayThereIsNothingToShow) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    auto& working = Open<WorkingWindow>(screen, "Desarrollo");
    EXPECT_EQ(WorkingTableOf(working).model()->rowCount(), 0);
    EXPECT_FALSE(working.findChild<QLabel*>(QStringLiteral("note"))->isVisible());

    auto& repetition = Open<RepetitionWindow>(screen, "Repetición");
    // Without a run the repetition still finishes and signals Updated: the 100 seeds are counted
    // as omitted, none as tested, and the rows have no verdict instead of a fraction over zero.
    ASSERT_NO_FATAL_FAILURE(Repeat(repetition));
    EXPECT_EQ(repetition.findChild<QLabel*>(QStringLiteral("status"))->text(),
              QStringLiteral("0 corridas de 50 valores, semillas 1…100, α = 0.05; omitidas: 100."));
    QTableWidget& table = TableOf(repetition, "fractions");
    for (int row = 0; row < table.rowCount(); ++row) EXPECT_EQ(Cell(table, row, 4), QStringLiteral("no aplica"));
}

// F1 in each view opens the guide at the view's section.
TEST_F(WorkingViewsTest, F1OpensTheGuideAtEachViewsSection) {
    // The action's text is also how the window's title begins, as in «Desarrollo — Lineal», so the
    // loop can find either view without naming its type.
    const std::pair<const char*, const char*> views[] = {
        {"Desarrollo", "Desarrollo: la recurrencia paso a paso"},
        {"Repetición", "Repetición: α a la vista"},
    };
    QWidget& screen = Generate(ScreenId::Form3, {"7", "5", "3", "16"});
    for (const auto& [action, section] : views) {
        SCOPED_TRACE(action);
        ActionOf(screen, QString::fromUtf8(action))->trigger();
        QWidget* window = nullptr;
        for (QWidget* child : screen.findChildren<QWidget*>()) {
            // isWindow() passes over the widgets inside the views, and the title tells this view
            // from the other, which may still be open from the earlier pass.
            if (child->isWindow() && child->windowTitle().startsWith(QString::fromUtf8(action))) window = child;
        }
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::keyClick(window, Qt::Key_F1);
        // The guide is not closed between passes, so the second F1 also checks that a guide
        // already open moves to the new section.
        auto* guide = screen.findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        EXPECT_EQ(guide->textCursor().block().text(), QString::fromUtf8(section));
    }
}

}  // namespace
