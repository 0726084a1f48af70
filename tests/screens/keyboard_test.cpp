// SPDX-License-Identifier: GPL-3.0-or-later
// The method screens by keyboard alone: Tab and Enter, Ctrl+T for the table
// values, F1 for the guide, and every shortcut listed in the guide.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>
#include <map>

#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/guide_window.h"

namespace {

struct Example {
    ScreenId screen;
    std::vector<const char*> inputs;  // in the order of the screen's inputs
    const char* firstLine;
};

// Parameters that give a list, and its first line worked out by hand.
const Example EXAMPLES[] = {
    {ScreenId::Form3, {"7", "5", "3", "16"}, "1   0.4000"},
    {ScreenId::Form4, {"7", "5", "17"}, "1   0.0625"},
    {ScreenId::Form5, {"3", "7", "1", "9", "4", "10"}, "1   0.0000"},
    {ScreenId::Form6, {"2", "1", "1", "1", "16"}, "1   0.4667"},
    {ScreenId::Form7, {"5735"}, "    0.8902"},
    {ScreenId::Form8, {"5015", "5734"}, "0.5734"},
    {ScreenId::Form9, {"9803", "6965"}, "1   0.2779"},
    {ScreenId::Form10, {"3", "77"}, "0.0900"},
};

QStringList ResultTexts(QWidget& screen, const MethodFacts& facts) {
    QStringList texts;
    for (const char* box : {facts.periodBox, MEAN_BOX, facts.meanResultBox, VARIANCE_BOX,
                            VARIANCE_RESULT_BOX, CHI_COMPUTED_BOX, CHI_RESULT_BOX}) {
        texts << screen.findChild<QLineEdit*>(box)->text();
    }
    return texts;
}

// A picture as the text's document holds it: the file's bytes, or the image made of them once drawn.
QImage PictureOf(const QVariant& resource) {
    return resource.canConvert<QImage>() ? resource.value<QImage>() : QImage::fromData(resource.toByteArray());
}

QMenu* TablesMenu(QWidget& screen) {
    QAction* tables = ActionOf(screen, "Valores de tablas");
    return tables ? tables->menu() : nullptr;
}

class KeyboardTest : public ScreensTest {
protected:
    // Shortcuts only reach the active window.
    QWidget& OpenActive(ScreenId id) {
        QWidget& screen = OpenFromTitle(id);
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        return screen;
    }

    void BackToTitle(QWidget& screen) {
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
};

TEST_F(KeyboardTest, TabAfterTheLastInputThenEnterGeneratesAndDoesNotExport) {
    InTemporaryDirectory directory;
    for (const Example& example : EXAMPLES) {
        SCOPED_TRACE(ScreenName(example.screen).toStdString());
        const MethodFacts& facts = FactsOf(example.screen);
        QWidget& screen = OpenActive(example.screen);
        QWidget* focus = nullptr;
        // Tab from box to box, as a student types the parameters.
        for (std::size_t i = 0; i < facts.inputs.size(); ++i) {
            focus = screen.focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_EQ(focus->objectName(), facts.inputs[i].box);
            QTest::keyClicks(focus, example.inputs[i]);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        ASSERT_NE(screen.focusWidget(), nullptr);
        EXPECT_EQ(screen.focusWidget()->objectName(), "Command2");
        QTest::keyClick(screen.focusWidget(), Qt::Key_Return);
        const QStringList lines = ListLines(screen);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), example.firstLine);
        EXPECT_FALSE(QFileInfo::exists(directory.Path("Datos.bdl")));
        BackToTitle(screen);
    }
}

TEST_F(KeyboardTest, EnterInABoxPressesTheButtonThatReadsIt) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        QWidget& screen = OpenActive(facts.id);
        std::map<std::string, std::unique_ptr<QSignalSpy>> pressed;
        for (const char* button :
             {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"}) {
            pressed[button] = std::make_unique<QSignalSpy>(Button(screen, button),
                                                           &QPushButton::clicked);
        }
        std::vector<std::pair<const char*, const char*>> enters;
        for (const InputFacts& input : facts.inputs) enters.emplace_back(input.box, "Command2");
        enters.insert(enters.end(), {{facts.acceptanceBox, "Command4"},
                                     {LOWER_LIMIT_BOX, "Command5"},
                                     {UPPER_LIMIT_BOX, "Command5"},
                                     {CHI_THEORETICAL_BOX, "Command6"}});
        // The result boxes are read by nothing.
        for (const char* box : {facts.periodBox, MEAN_BOX, facts.meanResultBox, VARIANCE_BOX,
                                VARIANCE_RESULT_BOX, CHI_COMPUTED_BOX, CHI_RESULT_BOX}) {
            enters.emplace_back(box, nullptr);
        }
        for (const auto& [box, button] : enters) {
            SCOPED_TRACE(box);
            for (auto& [name, spy] : pressed) spy->clear();
            QTest::keyClick(Box(screen, box), Qt::Key_Return);
            for (auto& [name, spy] : pressed) {
                EXPECT_EQ(spy->count(), button && name == button ? 1 : 0) << name;
            }
        }
        // Enter in a box runs the check as its button does.
        Type(screen, facts.acceptanceBox, "1.96");
        QTest::keyClick(Box(screen, facts.acceptanceBox), Qt::Key_Enter);
        EXPECT_EQ(Box(screen, MEAN_BOX)->text(), "0.0000");
        EXPECT_EQ(Box(screen, facts.meanResultBox)->text(), "Se rechaza");
        BackToTitle(screen);
    }
}

// α = 0.05 as the core's golden values give them; α = 0.10 and 0.01 as
// printed tables give them to three decimals, the six from an independent
// high-precision evaluation of the same quantiles.
struct TableCase {
    const char* entry;
    QStringList values;  // z, lower, upper, chi-square
};

const TableCase TABLE_CASES[] = {
    {"α = 0.10", {"1.644854", "33.930306", "66.338649", "14.683657"}},
    {"α = 0.05", {"1.959964", "31.554916", "70.222414", "16.918978"}},
    {"α = 0.01", {"2.575829", "27.249349", "78.230708", "21.665994"}},
};

QStringList TableBoxTexts(QWidget& screen, const MethodFacts& facts) {
    QStringList texts;
    for (const char* box : {facts.acceptanceBox, LOWER_LIMIT_BOX, UPPER_LIMIT_BOX,
                            CHI_THEORETICAL_BOX}) {
        texts << screen.findChild<QLineEdit*>(box)->text();
    }
    return texts;
}

TEST_F(KeyboardTest, CtrlTWritesTheTableValuesOfAlpha005AndRunsNoCheck) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        QWidget& screen = OpenActive(facts.id);
        const QStringList results = ResultTexts(screen, facts);
        // From a box of the left column and from one of the right column.
        for (const char* from : {"Text5", CHI_RESULT_BOX}) {
            SCOPED_TRACE(from);
            for (const char* box : {facts.acceptanceBox, LOWER_LIMIT_BOX, UPPER_LIMIT_BOX,
                                    CHI_THEORETICAL_BOX}) {
                Box(screen, box)->setText("x");
            }
            Box(screen, from)->setFocus();
            QTest::keyClick(Box(screen, from), Qt::Key_T, Qt::ControlModifier);
            EXPECT_EQ(TableBoxTexts(screen, facts), TABLE_CASES[1].values);
        }
        EXPECT_EQ(ResultTexts(screen, facts), results);
        EXPECT_TRUE(ListLines(screen).isEmpty());
        BackToTitle(screen);
    }
}

TEST_F(KeyboardTest, EachTablesEntryWritesTheValuesOfItsAlpha) {
    QWidget& screen = OpenActive(ScreenId::Form5);
    const MethodFacts& facts = FactsOf(ScreenId::Form5);
    QMenu* tables = TablesMenu(screen);
    ASSERT_NE(tables, nullptr);
    const QList<QAction*> entries = tables->actions();
    ASSERT_EQ(entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(TABLE_CASES[i].entry);
        EXPECT_EQ(entries[i]->text(), QString::fromUtf8(TABLE_CASES[i].entry));
        entries[i]->trigger();
        EXPECT_EQ(TableBoxTexts(screen, facts), TABLE_CASES[i].values);
    }
    EXPECT_EQ(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // The values are read as typed ones: the mean test with z = 2.575829.
    Click(screen, "Command4");
    EXPECT_EQ(Box(screen, facts.meanResultBox)->text(), "Se rechaza");
}

TEST_F(KeyboardTest, F1OpensTheGuideBesideTheModalScreenAndClosingItReturns) {
    // Each screen, and the button that leaves it for the next one.
    const std::pair<ScreenId, const char*> cases[] = {
        {ScreenId::Form2, "Command2"}, {ScreenId::Form1, "Command4"},
        {ScreenId::Form3, "Command1"}, {ScreenId::Form1, "Command8"},
        {ScreenId::Form10, "Command1"}};
    for (const auto& [id, leave] : cases) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        QWidget& screen = Screen(id);
        ASSERT_EQ(VisibleScreens(), QStringList{ScreenName(id)});
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(screen.focusWidget(), Qt::Key_F1);
        auto* guide = screen.findChild<QTextEdit*>("GuideWindow");
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(guide));
        EXPECT_TRUE(guide->isWindow());
        EXPECT_EQ(guide->parentWidget(), &screen);
        EXPECT_EQ(guide->windowTitle(), "Guía del estudiante");
        // Qt blocks every window but the modal one and those it owns.
        ASSERT_NE(guide->windowHandle(), nullptr);
        EXPECT_TRUE(screen.windowHandle()->isAncestorOf(guide->windowHandle(),
                                                        QWindow::IncludeTransients));
        EXPECT_TRUE(guide->toPlainText().startsWith("Guía para estudiantes"));
        EXPECT_TRUE(guide->toPlainText().contains("Ctrl+T"));
        // The pictures come from the guide's own folder.
        const QVariant picture =
            guide->document()->resource(QTextDocument::ImageResource, QUrl("img/lineal.png"));
        EXPECT_FALSE(picture.isNull());
        EXPECT_FALSE(PictureOf(picture).isNull());
        // Every picture it names is there, and the widest needs no sideways scrolling.
        QStringList pictures;
        for (QTextBlock block = guide->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                const QString name = format.toImageFormat().name();
                pictures << name;
                const QVariant data = guide->document()->resource(QTextDocument::ImageResource, QUrl(name));
                EXPECT_FALSE(PictureOf(data).isNull()) << name.toStdString();
            }
        }
        for (const char* name : {"img/avisos.png", "img/gris.png", "img/guia.png",
                                 "img/pruebas-adicionales.png", "img/graficas.png"}) {
            EXPECT_TRUE(pictures.contains(name)) << name;
        }
        // Shrunk beside its screen on a small desktop, it scrolls; at its own size it need not.
        const QSize placed = guide->size();
        guide->resize(940, 680);
        EXPECT_LE(guide->document()->idealWidth(), guide->viewport()->width());
        guide->resize(placed);

        QTest::keyClick(guide, Qt::Key_Escape);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(VisibleScreens(), QStringList{ScreenName(id)});
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        // Once more: the same window comes back.
        QTest::keyClick(screen.focusWidget(), Qt::Key_F1);
        EXPECT_EQ(screen.findChildren<QTextEdit*>("GuideWindow").size(), 1);
        EXPECT_TRUE(guide->isVisible());
        // Leaving the screen takes its guide along: the next screen would block it.
        Click(screen, leave);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(VisibleScreens().size(), 1);
        EXPECT_NE(VisibleScreens(), QStringList{ScreenName(id)});
    }
}

// Every shortcut of a method screen, of its menus and of its windows is in
// the guide's table of keys, and every entry of its menu in the list of menus.
TEST_F(KeyboardTest, EveryShortcutOfAMethodScreenAndItsWindowsIsInTheGuide) {
    QWidget& screen = OpenActive(ScreenId::Form3);
    QList<QAction*> actions = screen.actions();
    for (QAction* action : screen.actions()) {
        if (action->text() == "Pruebas adicionales" || action->text() == "Gráficas") action->trigger();
        if (action->menu()) actions += action->menu()->actions();
    }
    const QList<QWidget*> windows = screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The windows' own, and those of the views in their tabs.
    for (QWidget* window : windows) {
        if (!window->isWindow()) continue;
        actions += window->actions();
        for (QWidget* view : window->findChildren<QWidget*>()) actions += view->actions();
    }
    QFile file(ProgramGuide());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const QString keys = guide.section(QStringLiteral("| Tecla |"), 1).section(QStringLiteral("\n\n"), 0, 0);
    ASSERT_FALSE(keys.isEmpty());
    QStringList shortcuts;
    for (QAction* action : actions) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            const QString text = shortcut.toString(QKeySequence::PortableText);
            shortcuts << text;
            EXPECT_TRUE(keys.contains(text)) << text.toStdString() << " (" << action->text().toStdString() << ")";
        }
    }
    // And every entry of the screen's menu in the guide's list of menus.
    const QString menus = guide.section(QStringLiteral("El botón derecho del ratón abre un menú"), 1)
                              .section(QStringLiteral("\n## "), 0, 0);
    ASSERT_FALSE(menus.isEmpty());
    for (QAction* action : screen.actions()) {
        EXPECT_TRUE(menus.contains(QStringLiteral("**%1**").arg(action->text()))) << action->text().toStdString();
    }
    // The windows' own keys are among them.
    for (const char* key : {"Ctrl+T", "Ctrl+P", "Ctrl+G", "F1", "Ctrl+C", "Esc"}) {
        EXPECT_TRUE(shortcuts.contains(key)) << key;
    }
    for (QWidget* window : windows) {
        if (window->isWindow()) window->close();
    }
    BackToTitle(screen);
}

}  // namespace
