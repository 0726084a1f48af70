// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' own windows by keyboard and for a screen reader: Tab leaves
// a table, the arrows move in it, Enter presses the focused button, a copy
// says what it did, the charts say their counts, the arrows turn the cube.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/charts_window.h"
#include "screens/period_lattice_window.h"
#include "screens/screen_run.h"

namespace {

// The screen's views, tabs of its companion window, by their names, and the
// action that opens each.
struct WindowCase {
    const char* action;
    const char* window;
};
const WindowCase WINDOWS[] = {
    {"Pruebas adicionales", "AdditionalTestsWindow"},
    {"Gráficas", "ChartsWindow"},
    {"Período y retícula", "PeriodLatticeWindow"},
};

class WindowKeyboardTest : public ScreensTest {
protected:
    // Lineal 7, 5, 3, 16 generated, its cycle found, and the window opened in front.
    QWidget& OpenWindow(const WindowCase& which) {
        QWidget& screen = Lineal();
        ActionOf(screen, QString::fromUtf8(which.action))->trigger();
        auto* window = screen.findChild<QWidget*>(QString::fromUtf8(which.window));
        EXPECT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (auto* lattice = qobject_cast<PeriodLatticeWindow*>(window)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !lattice->Calculating(); }, 20000));
        }
        return *window;
    }

    QWidget& Lineal() {
        QWidget* screen = Screens().Existing(ScreenId::Form3);
        if (screen && screen->isVisible()) return *screen;
        QWidget& lineal = OpenFromTitle(ScreenId::Form3);
        const MethodFacts& facts = FactsOf(ScreenId::Form3);
        const char* texts[] = {"7", "5", "3", "16"};
        for (std::size_t i = 0; i < std::size(texts); ++i) Type(lineal, facts.inputs[i].box, texts[i]);
        Click(lineal, "Command2");
        ScreenRun& run = *lineal.findChild<ScreenRun*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return run.Cycle().has_value(); }, 20000));
        return lineal;
    }
};

TEST_F(WindowKeyboardTest, TabLeavesEachTableAndTheArrowsMoveBetweenItsCells) {
    const std::pair<WindowCase, const char*> tables[] = {{WINDOWS[0], "tests"}, {WINDOWS[2], "spectral"}};
    for (const auto& [which, name] : tables) {
        SCOPED_TRACE(name);
        QWidget& window = OpenWindow(which);
        auto* table = window.findChild<QTableWidget*>(QString::fromUtf8(name));
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->rowCount(), 2);
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(table->currentRow(), 1);
        QTest::keyClick(table, Qt::Key_Right);
        EXPECT_EQ(table->currentColumn(), 1);
        QTest::keyClick(table, Qt::Key_Tab);
        ASSERT_NE(window.window()->focusWidget(), nullptr);
        EXPECT_NE(window.window()->focusWidget(), table);
        EXPECT_EQ(table->currentColumn(), 1);  // the cell stays where the arrows left it
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Backtab);
        EXPECT_NE(window.window()->focusWidget(), table);
        window.window()->close();
    }
}

TEST_F(WindowKeyboardTest, EnterAndReturnPressTheFocusedButtonInEveryWindow) {
    // A file dialog a button opens is closed unanswered.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isWindow() &&
                                                                 modal->objectName() != "Form3") {
            modal->close();
        }
    });
    dismiss.start(20);
    std::vector<QWidget*> windows;
    for (const WindowCase& which : WINDOWS) windows.push_back(&OpenWindow(which));
    ActionOf(Lineal(), QStringLiteral("Acerca de Generación de Velmora"))->trigger();
    windows.push_back(Lineal().findChild<QWidget*>(QStringLiteral("AboutWindow")));
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            // Only until there is something to use: «Usar en la pantalla» with the screen's own values.
            if (!button->isEnabled()) continue;
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                button->setFocus();
                QSignalSpy clicked(button, &QPushButton::clicked);
                QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                EXPECT_EQ(clicked.size(), 1);
            }
        }
    }
}

TEST_F(WindowKeyboardTest, ACopySaysWhatItCopiedToTheScreenReaderToo) {
    QWidget& window = OpenWindow(WINDOWS[0]);
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("copyReport"));
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Return);
    const QString report = QApplication::clipboard()->text();
    const QString note = QStringLiteral("Informe copiado: %1 líneas, punto decimal").arg(report.count('\n'));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), note);
    // A notification appears for a screen reader, which speaks it (Orca: «notification Informe copiado: …»).
    const auto* notification = window.window()->findChild<QWidget*>(QStringLiteral("SpokenNote"));
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(notification->isVisible());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(notification));
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_EQ(spoken->text(QAccessible::Name), note);
    // And the control it is about keeps it, for a reader that asks.
    EXPECT_EQ(copy->accessibleDescription(), note);

    // Ctrl+C in the table: the table, where the focus is, says it while the note shows.
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tests"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(table->accessibleDescription().startsWith(QStringLiteral("Informe copiado: ")));
    EXPECT_EQ(spoken->text(QAccessible::Name), table->accessibleDescription());
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->accessibleDescription().isEmpty(); }, 6000));
    EXPECT_FALSE(notification->isVisible());  // gone with the note
}

TEST_F(WindowKeyboardTest, TheChartsTextAlternativeGivesTheCounts) {
    QWidget& window = OpenWindow(WINDOWS[1]);
    auto* charts = window.findChild<ChartsView*>(QStringLiteral("charts"));
    ASSERT_NE(charts, nullptr);
    const QString description = charts->accessibleDescription();
    // Lineal 7, 5, 3, 16: the states 0…15 over 15, all sixteen three times
    // and then 6 and 1, counted by hand: 0 and 1 in the first tenth, 14 and
    // 15 in the last.
    for (const char* count : {"0.0–0.1: 7 (esperados 5)", "0.9–1.0: 6 (esperados 5)"}) {
        EXPECT_TRUE(description.contains(QString::fromUtf8(count))) << count << "\n" << description.toStdString();
    }
    EXPECT_TRUE(description.contains(QStringLiteral("Pares consecutivos por celda: ")));
    EXPECT_TRUE(description.contains(QStringLiteral("Serie de 50 valores")));
    EXPECT_TRUE(description.contains(QStringLiteral("Ciclo: ")));
}

TEST_F(WindowKeyboardTest, TheArrowKeysTurnTheCubeAsADragDoes) {
    QWidget& window = OpenWindow(WINDOWS[2]);
    auto* cube = window.findChild<LatticeView*>(QStringLiteral("lattice"));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->focusPolicy(), Qt::StrongFocus);
    cube->setFocus();
    const QImage start = cube->Picture();
    QTest::keyClick(cube, Qt::Key_Right);
    const QImage turned = cube->Picture();
    EXPECT_NE(turned, start);
    QTest::keyClick(cube, Qt::Key_Left);
    EXPECT_EQ(cube->Picture(), start);
    // The same turn as a drag of 10 pixels to the right.
    const QPoint from = cube->rect().center();
    QTest::mousePress(cube, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(from + QPoint(10, 0)), cube->mapToGlobal(QPointF(from + QPoint(10, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cube, &drag);
    QTest::mouseRelease(cube, Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 0));
    EXPECT_EQ(cube->Picture(), turned);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        const QImage before = cube->Picture();
        QTest::keyClick(cube, key);
        EXPECT_NE(cube->Picture(), before);
    }
}

}  // namespace
