// SPDX-License-Identifier: GPL-3.0-or-later
// What the method screens show around the computed texts: the hints on the
// typed boxes, results of an earlier sequence in grey, results that fit
// their boxes, the note of a successful export, the right-click menus in
// Spanish, and where the guide is found.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>

#include "checks/checks.h"
#include "method_examples.h"
#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/guide_window.h"
#include "screens/result_box.h"
#include "screens/screen_run.h"
#include "screens/typed_box_hint.h"

namespace {

bool Tinted(const QLineEdit* box) { return box->palette().color(QPalette::Base) == HINT_TINT; }

// Types each text into its box in turn, as a student would.
void TypeAll(QWidget& screen, std::initializer_list<std::pair<const char*, const char*>> typed) {
    for (const auto& [box, text] : typed) {
        QLineEdit* lineEdit = screen.findChild<QLineEdit*>(box);
        ASSERT_NE(lineEdit, nullptr) << box;
        lineEdit->clear();
        QTest::keyClicks(lineEdit, text);
    }
}

void TypeLinearParameters(QWidget& screen, const char* seed) {
    TypeAll(screen, {{"Text5", seed}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}});
}

// Seed 7, a 5, c 3, m 16 generated on the linear screen, then its four checks
// run with the table values of α = 0.05.
void GenerateLinearAndRunEveryCheck(QWidget& screen) {
    TypeLinearParameters(screen, "7");
    TypeAll(screen, {{"Text8", "1.96"}, {"Text10", "31.555"}, {"Text15", "70.222"}, {"Text9", "16.919"}});
    for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"}) {
        QPushButton* pushButton = screen.findChild<QPushButton*>(button);
        ASSERT_NE(pushButton, nullptr) << button;
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
}

struct HintCase {
    QString text;
    const char* hintStart;  // nullptr: no hint
};

TEST_F(ScreensTest, TypedBoxesHintAsTheStudentTypesAndTheHintGoesWhenReadWhole) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    // A fresh screen looks as designed.
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(Tinted(box)) << box->objectName().toStdString();
        EXPECT_TRUE(box->toolTip().isEmpty()) << box->objectName().toStdString();
    }
    const std::pair<const char*, std::vector<HintCase>> boxes[] = {
        {"Text8",  // the acceptance box
         {{"1,96", "Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96"},
          {"1.96", nullptr},
          {"abc", "No empieza con un número: «abc» vale 0"},
          {"1.96", nullptr},
          {"", "Vacía: vale 0"},
          {"1.96", nullptr},
          {"95", "Parece el nivel 95 %, no un valor z: escriba el z de la normal para ese nivel, 1.959964"},
          {"0,95", "Parece el nivel 95 %"},
          {"1.959964", nullptr},
          {"1.96", nullptr}}},
        {"Text3",  // m
         {{"1,000", "Se leyó 1: «,000» no forma parte del número."},
          {"95", nullptr},
          {"", "Vacía: vale 0"},
          {"1.96", nullptr}}},
        {"Text10",  // the variance's lower limit
         {{"31,555", "Se leyó 31: «,555»"}, {"abc", "No empieza"}, {"31.555", nullptr}}},
    };
    for (const auto& [name, cases] : boxes) {
        QLineEdit* box = Box(screen, name);
        for (const HintCase& hint : cases) {
            SCOPED_TRACE(std::string(name) + " \"" + hint.text.toStdString() + "\"");
            // Typed key by key, or emptied with the backspace key.
            box->selectAll();
            if (hint.text.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(box, hint.text);
            }
            ASSERT_EQ(box->text(), hint.text);
            EXPECT_EQ(Tinted(box), hint.hintStart != nullptr);
            if (hint.hintStart) {
                EXPECT_TRUE(box->toolTip().startsWith(QString::fromUtf8(hint.hintStart)))
                    << box->toolTip().toStdString();
            } else {
                EXPECT_TRUE(box->toolTip().isEmpty()) << box->toolTip().toStdString();
            }
            EXPECT_EQ(box->accessibleDescription(), box->toolTip());
        }
    }
}

TEST_F(ScreensTest, AHintChangesNoValue) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    TypeLinearParameters(screen, "7");
    Type(screen, "Text3", "16,5");
    ASSERT_TRUE(Tinted(Box(screen, "Text3")));
    Click(screen, "Command2");
    // Read as 16, as without the hint.
    EXPECT_EQ(ListLines(screen).front(), "1   0.4000");
    Type(screen, "Text8", "0,95");
    Click(screen, "Command4");
    EXPECT_EQ(Box(screen, "Text7")->text(), "Se rechaza");
}

// The seven result boxes of the linear screen and their buttons' captions.
const std::pair<const char*, const char*> LINEAR_RESULTS[] = {
    {"Text6", "Encontrar el Período"}, {"Text13", "Prueba de Medias"},
    {"Text7", "Prueba de Medias"},     {"Text14", "Prueba de Varianza"},
    {"Text11", "Prueba de Varianza"},  {"Text16", "Prueba Chi-cuadrada"},
    {"Text12", "Prueba Chi-cuadrada"}};

bool Grey(const QLineEdit* box) {
    return box->palette().color(QPalette::Text) ==
           box->palette().color(QPalette::Disabled, QPalette::Text);
}

TEST_F(ScreensTest, ResultsOfAnEarlierSequenceTurnGreyUntilTheirCheckRunsAgain) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    ASSERT_NE(screen.palette().color(QPalette::Text),
              screen.palette().color(QPalette::Disabled, QPalette::Text));
    GenerateLinearAndRunEveryCheck(screen);
    QMap<QString, QString> results;
    for (const auto& [box, button] : LINEAR_RESULTS) {
        results[box] = Box(screen, box)->text();
        EXPECT_FALSE(Grey(Box(screen, box))) << box;
        EXPECT_FALSE(Box(screen, box)->toolTip().contains("serie anterior")) << box;
    }

    // The same parameters give the same sequence: nothing is out of date.
    Click(screen, "Command2");
    for (const auto& [box, button] : LINEAR_RESULTS) EXPECT_FALSE(Grey(Box(screen, box))) << box;

    TypeLinearParameters(screen, "8");
    Click(screen, "Command2");
    for (const auto& [box, button] : LINEAR_RESULTS) {
        SCOPED_TRACE(box);
        QLineEdit* lineEdit = Box(screen, box);
        EXPECT_EQ(lineEdit->text(), results[box]);
        EXPECT_TRUE(Grey(lineEdit));
        EXPECT_TRUE(lineEdit->toolTip().startsWith(
            QStringLiteral("Calculado con la serie anterior: pulse «%1» otra vez")
                .arg(QString::fromUtf8(button))))
            << lineEdit->toolTip().toStdString();
        EXPECT_EQ(lineEdit->accessibleDescription(), lineEdit->toolTip());
    }
    // The typed boxes are not results.
    EXPECT_FALSE(Grey(Box(screen, "Text8")));

    Click(screen, "Command4");
    for (const auto& [box, button] : LINEAR_RESULTS) {
        const bool rerun = std::string_view(button) == "Prueba de Medias";
        EXPECT_EQ(Grey(Box(screen, box)), !rerun) << box;
        EXPECT_EQ(Box(screen, box)->toolTip().contains("serie anterior"), !rerun) << box;
    }

    // Seed 7 again: the values those results were computed on are back, and
    // so is their look; the mean's, from seed 8, is the one out of date now.
    TypeLinearParameters(screen, "7");
    Click(screen, "Command2");
    for (const auto& [box, button] : LINEAR_RESULTS) {
        const bool rerun = std::string_view(button) == "Prueba de Medias";
        EXPECT_EQ(Grey(Box(screen, box)), rerun) << box;
        EXPECT_EQ(Box(screen, box)->toolTip().contains("serie anterior"), rerun) << box;
    }
}

TEST_F(ScreensTest, AScreenThatNeverRanACheckHasNothingGrey) {
    QWidget& screen = OpenFromTitle(ScreenId::Form4);
    Type(screen, "Text5", "7");
    Type(screen, "Text1", "5");
    Type(screen, "Text3", "17");
    Click(screen, "Command2");
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(Grey(box)) << box->objectName().toStdString();
    }
}

QStringList TooltipLines(QWidget& screen, const char* box) {
    return ShownTooltip(screen.findChild<QLineEdit*>(box)).split(QLatin1Char('\n'));
}

// The linear screen's 50 values are three rounds of its 16 states and 6, 1,
// each over 15. Worked out apart from the program: mean 367/750, S² and the
// classes' counts 7 3 6 3 7 3 6 3 6 6 by exact arithmetic, Φ and F by a
// high-precision evaluation.
TEST_F(ScreensTest, EachCheckTellsItsStatisticItsPValueAndTheAlphaOfTheTypedValue) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    GenerateLinearAndRunEveryCheck(screen);
    ASSERT_EQ(Box(screen, "Text16")->text(), "5.6");

    const QStringList rejectedWhen{"Con los valores de tablas de un α, se rechaza cuando p < α."};
    // And where its working table is, the row of «Pruebas adicionales» a double click opens.
    const auto workingIn = [](const char* row) {
        return QStringList{QStringLiteral("Su desarrollo, en «Pruebas adicionales» (Ctrl+P): doble clic en la fila «%1».")
                               .arg(QString::fromUtf8(row))};
    };
    const std::pair<std::vector<const char*>, QStringList> figures[] = {
        {{"Text13", "Text7"},
         QStringList{"Z₀ = (promedio − 0.5)·√600 = -0.2613", "p (dos colas) = 2(1 − Φ(|Z₀|)) = 0.7939",
                     "z = 1.96 implica α = 2(1 − Φ(z)) = 0.0500"} +
             rejectedWhen + workingIn("Medias")},
        {{"Text14", "Text11"},
         QStringList{"X = 600·S² = 57.8623 (los límites escritos se dividen entre 600)",
                     "p (dos colas) = 2·mín(F₄₉(X), 1 − F₄₉(X)) = 0.3614"} +
             rejectedWhen + workingIn("Varianza")},
        {{"Text16", "Text12"},
         QStringList{"X₀ = Σ (O − 5)²/5 = 5.6000", "p = 1 − F₉(X₀) = 0.7792",
                     "16.919 implica α = 1 − F₉(16.919) = 0.0500"} +
             rejectedWhen + workingIn("Chi-cuadrada")},
    };
    // A click leaves the figures to the first time the tooltip shows.
    EXPECT_FALSE(Box(screen, "Text13")->toolTip().contains("Z₀"));
    for (const auto& [boxes, lines] : figures) {
        for (const char* box : boxes) {
            SCOPED_TRACE(box);
            EXPECT_EQ(TooltipLines(screen, box), lines);
            EXPECT_EQ(Box(screen, box)->accessibleDescription(), Box(screen, box)->toolTip());
        }
    }
    // 50 zeros: Z₀ = −0.5·√600, X = 0 and X₀ = 9·5 + 45²/5 = 450, all far in the tails.
    QWidget& zeros = Reopen(screen, ScreenId::Form4);
    for (const char* check : {"Command4", "Command5", "Command6"}) Click(zeros, check);
    EXPECT_EQ(TooltipLines(zeros, "Text7").mid(0, 2),
              (QStringList{"Z₀ = (promedio − 0.5)·√600 = -12.2474",
                           "p (dos colas) = 2(1 − Φ(|Z₀|)) < 0.0001"}));
    EXPECT_EQ(TooltipLines(zeros, "Text11").mid(0, 2),
              (QStringList{"X = 600·S² = 0.0000 (los límites escritos se dividen entre 600)",
                           "p (dos colas) = 2·mín(F₄₉(X), 1 − F₄₉(X)) < 0.0001"}));
    EXPECT_EQ(TooltipLines(zeros, "Text12").mid(0, 2),
              (QStringList{"X₀ = Σ (O − 5)²/5 = 450.0000", "p = 1 − F₉(X₀) < 0.0001"}));
    QWidget& linear = Reopen(zeros, ScreenId::Form3);
    ASSERT_EQ(&linear, &screen);

    // The period has no p-value; its tooltip tells the cycle of the states:
    // 7, 5, 3, 16 has the full period of 16 from x(1) = 6 on. The search,
    // given up if leaving the screen overtook it, runs again off the
    // interface thread now that the screen is back.
    const ScreenRun& run = *screen.findChild<ScreenRun*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.Cycle().has_value(); }, 20000));
    EXPECT_EQ(TooltipLines(screen, "Text6"), QStringList{"cola 0, ciclo 16"});
    EXPECT_EQ(Box(screen, "Text6")->accessibleDescription(), Box(screen, "Text6")->toolTip());

    // What is not read whole is shown as read, under the hint that stands on the box.
    Type(screen, "Text8", "2,5");
    Click(screen, "Command4");
    EXPECT_EQ(TooltipLines(screen, "Text7")[0],
              "Nivel de Aceptación: Se leyó 2: «,5» no forma parte del número. Use el punto decimal: 2.5");
    EXPECT_EQ(TooltipLines(screen, "Text7")[3], "z = 2 implica α = 2(1 − Φ(z)) = 0.0455");
    Type(screen, "Text8", "abc");
    Click(screen, "Command4");
    EXPECT_EQ(TooltipLines(screen, "Text7")[0],
              "Nivel de Aceptación: No empieza con un número: «abc» vale 0. Escriba un número, p. ej. 1.959964");
    EXPECT_EQ(TooltipLines(screen, "Text7")[3], "z = 0 implica α = 2(1 − Φ(z)) = 1.0000");
}

// The p shown at the end of the tooltip's line, "< 0.0001" as 0.
double ShownP(const QString& line) {
    if (line.endsWith(" < 0.0001")) return 0.0;
    bool number = false;
    const double p = line.section(QStringLiteral(" = "), -1).toDouble(&number);
    EXPECT_TRUE(number) << line.toStdString();
    return p;
}

// With the table values of an α the verdict is «Se rechaza» exactly when p < α.
TEST_F(ScreensTest, WithTheTableValuesOfAnAlphaTheVerdictAgreesWithThePValue) {
    int rejections = 0, acceptances = 0;
    for (const auto& [id, inputs] : METHOD_EXAMPLES) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        const MethodFacts& facts = FactsOf(id);
        QWidget& screen = OpenFromTitle(id);
        for (std::size_t i = 0; i < inputs.size(); ++i) Type(screen, facts.inputs[i].box, inputs[i]);
        Click(screen, "Command2");
        QMenu* tables = nullptr;
        for (QAction* action : screen.actions()) {
            if (action->menu()) tables = action->menu();
        }
        ASSERT_NE(tables, nullptr);
        const double alphas[] = {0.10, 0.05, 0.01};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(alphas[i]);
            tables->actions()[i]->trigger();
            for (const char* check : {"Command4", "Command5", "Command6"}) Click(screen, check);
            for (const char* verdictBox : {facts.meanResultBox, VARIANCE_RESULT_BOX, CHI_RESULT_BOX}) {
                SCOPED_TRACE(verdictBox);
                const bool rejected = Box(screen, verdictBox)->text() == "Se rechaza";
                EXPECT_EQ(rejected, ShownP(TooltipLines(screen, verdictBox)[1]) < alphas[i]);
                ++(rejected ? rejections : acceptances);
            }
        }
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
    // Both verdicts occur, so the agreement means something.
    EXPECT_GT(rejections, 0);
    EXPECT_GT(acceptances, 0);
}

// Whether Qt's own layout of the box shows all of its text: with the cursor
// at the end, the first character still stands at the left edge.
bool ShowsWholeText(QLineEdit* box) {
    box->setCursorPosition(box->text().size());
    box->grab();  // lays the text out as a paint would
    const QPoint leftEdge(box->contentsRect().left() + 4, box->height() / 2);
    const bool whole = box->cursorPositionAt(leftEdge) == 0 &&
                       box->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <=
                           box->contentsRect().right();
    box->setCursorPosition(0);
    box->grab();
    return whole;
}

// Run at scale 1 and, by its own CTest entry, at scale 2.
TEST_F(ScreensTest, ALongResultShrinksItsFontToFitAndKeepsTheWholeTextInItsTooltip) {
    const QString noRepeat = QString::fromUtf8(NO_REPEAT.data(), NO_REPEAT.size());
    for (const MethodFacts& facts : MethodScreenFacts()) {
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        QWidget& screen = OpenFromTitle(facts.id);
        QLineEdit* box = Box(screen, facts.periodBox);
        const QFont designed = box->font();
        auto* result = box->findChild<ResultBox*>();
        ASSERT_NE(result, nullptr);

        // The designed font cuts the text short: what the shrinking is for.
        box->setText(noRepeat);
        EXPECT_FALSE(ShowsWholeText(box));

        result->Show(NO_REPEAT.data());
        EXPECT_EQ(box->text(), noRepeat);
        EXPECT_TRUE(ShowsWholeText(box));
        EXPECT_LT(box->font().pointSizeF(), designed.pointSizeF());
        EXPECT_GE(box->font().pointSizeF(), SMALLEST_RESULT_POINTS);
        EXPECT_EQ(box->font().family(), designed.family());
        EXPECT_EQ(box->toolTip(), noRepeat);
        EXPECT_EQ(box->cursorPosition(), 0);

        // A short result has the designed font and no tooltip again.
        result->Show("16");
        EXPECT_EQ(box->font(), designed);
        EXPECT_TRUE(box->toolTip().isEmpty());
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
    // And through the button, on the linear screen: states 1 to 50.
    QWidget& linear = OpenFromTitle(ScreenId::Form3);
    for (const auto& [box, text] :
         {std::pair{"Text5", "0"}, {"Text1", "1"}, {"Text2", "1"}, {"Text3", "1000"}}) {
        Type(linear, box, text);
    }
    Click(linear, "Command2");
    Click(linear, "Command3");
    EXPECT_EQ(Box(linear, "Text6")->text(), noRepeat);
    EXPECT_TRUE(ShowsWholeText(Box(linear, "Text6")));
    // The whole text, then the cycle once its search, off the interface
    // thread, has ended: x(1) = 1 runs through all 1000 states.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ShownTooltip(Box(linear, "Text6")).contains("Calculando"); }, 20000));
    EXPECT_EQ(ShownTooltip(Box(linear, "Text6")).split(QLatin1Char('\n')),
              (QStringList{noRepeat, "cola 0, ciclo 1000"}));
}

TEST_F(ScreensTest, NoResultShrinksBelowSixPoints) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    QLineEdit* box = Box(screen, "Text6");
    const QString longText(200, QLatin1Char('W'));
    box->findChild<ResultBox*>()->Show(longText.toStdString());
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), SMALLEST_RESULT_POINTS);
    EXPECT_EQ(box->text(), longText);
    EXPECT_EQ(box->toolTip(), longText);
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(ScreensTest, ASuccessfulExportSaysWhereTheFileWent) {
    InTemporaryDirectory directory;
    QWidget& screen = OpenFromTitle(ScreenId::Form9);
    QPushButton* button = Button(screen, "Command7");
    EXPECT_TRUE(button->toolTip().isEmpty());
    Click(screen, "Command7");
    const QString path = QFileInfo(directory.Path("Datos.bdl")).canonicalFilePath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Guardado en " + path);
    const QRegularExpression last("^Último guardado: (.*), a las \\d\\d:\\d\\d:\\d\\d$");
    const QRegularExpressionMatch match = last.match(button->toolTip());
    ASSERT_TRUE(match.hasMatch()) << button->toolTip().toStdString();
    EXPECT_EQ(match.captured(1), path);
    EXPECT_EQ(button->accessibleDescription(), button->toolTip());
    QToolTip::hideText();
}

// Opens the right-click menu of the control as a right click does, and gives
// the texts of its entries ("" for a separator) and the menu itself.
std::pair<QStringList, QMenu*> ContextMenuOf(QWidget* control) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            control->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    if (!menu) return {entries, nullptr};
    // Qt writes a standard entry's shortcut after a tab.
    for (QAction* action : menu->actions()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    return {entries, menu};
}

void Dismiss(QMenu* menu) {
    if (menu) menu->close();
    QCoreApplication::processEvents();
}

TEST_F(ScreensTest, RightClickMenusHoldTheScreensActionsAndQtsTextsInSpanish) {
    QWidget& screen = OpenFromTitle(ScreenId::Form6);
    const MethodFacts& facts = FactsOf(ScreenId::Form6);
    // An action another part of the program adds to the screen joins in.
    auto* other = new QAction("Otra acción", &screen);
    screen.addAction(other);
    const QStringList screenEntries{"Valores de tablas", "Pruebas adicionales", "Gráficas", "Período y retícula",
                                    "Desarrollo", "Repetición", "Practicar", "Acerca de Generación de Velmora",
                                    "Guía del estudiante", "Otra acción"};

    for (const char* name : {"Label6", "Command4", "Line2"}) {
        SCOPED_TRACE(name);
        auto [entries, menu] = ContextMenuOf(screen.findChild<QWidget*>(name));
        EXPECT_EQ(entries, screenEntries);
        if (menu) {
            QMenu* tables = menu->actions().front()->menu();
            ASSERT_NE(tables, nullptr);
            QStringList alphas;
            for (QAction* action : tables->actions()) alphas << action->text();
            EXPECT_EQ(alphas, (QStringList{"α = 0.10", "α = 0.05", "α = 0.01"}));
            const QKeySequence shortcuts[] = {QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_P),
                                              QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::Key_R),
                                              QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::CTRL | Qt::Key_J),
                                              QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(),
                                              QKeySequence(Qt::Key_F1)};
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(menu->actions()[i]->shortcut(), shortcuts[i]) << i;
                // Anywhere on the screen, not in the screen's own windows.
                EXPECT_EQ(menu->actions()[i]->shortcutContext(), Qt::WidgetWithChildrenShortcut) << i;
            }
        }
        Dismiss(menu);
    }

    const char* rightColumn[] = {facts.periodBox,    facts.acceptanceBox, MEAN_BOX,
                                 facts.meanResultBox, VARIANCE_BOX,        LOWER_LIMIT_BOX,
                                 UPPER_LIMIT_BOX,     VARIANCE_RESULT_BOX, CHI_THEORETICAL_BOX,
                                 CHI_COMPUTED_BOX,    CHI_RESULT_BOX};
    for (const char* name : rightColumn) {
        SCOPED_TRACE(name);
        auto [entries, menu] = ContextMenuOf(Box(screen, name));
        ASSERT_GE(entries.size(), 7);
        // The box's own entries, in Spanish, then the screen's.
        EXPECT_TRUE(entries.contains("&Copiar")) << entries.join('|').toStdString();
        EXPECT_TRUE(entries.contains("&Pegar")) << entries.join('|').toStdString();
        EXPECT_FALSE(entries.contains("&Copy"));
        EXPECT_EQ(entries.mid(entries.size() - 1 - screenEntries.size()), (QStringList{""} + screenEntries));
        Dismiss(menu);
    }

    // The parameter boxes and the list keep their own edit menu only.
    for (QWidget* control : std::initializer_list<QWidget*>{Box(screen, "Text5"), List(screen)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        QWidget* target = control;
        if (auto* list = qobject_cast<QPlainTextEdit*>(control)) target = list->viewport();
        auto [entries, menu] = ContextMenuOf(target);
        EXPECT_TRUE(entries.contains("&Copiar")) << entries.join('|').toStdString();
        EXPECT_FALSE(entries.contains("Valores de tablas"));
        Dismiss(menu);
    }
}

TEST(GuideFile, InstalledBesideTheProgramOrLinkedThereToTheSourceTree) {
    QTemporaryDir root;
    const QString bin = root.filePath("prefix/bin");
    const QString installed = root.filePath("prefix/share/velmora/guia.md");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(FindGuide(bin), QString());

    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    QFile installedGuide(installed);
    ASSERT_TRUE(installedGuide.open(QIODevice::WriteOnly));
    installedGuide.close();
    EXPECT_EQ(FindGuide(bin), QFileInfo(installed).canonicalFilePath());

    // A build tree's share/velmora is a link to the source tree's docs: the
    // guide is named where it is edited.
    const QString build = root.filePath("build/app");
    const QString source = root.filePath("source/docs");
    ASSERT_TRUE(QDir().mkpath(build));
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(root.filePath("build/share")));
    ASSERT_TRUE(QFile::link(source, root.filePath("build/share/velmora")));
    EXPECT_EQ(FindGuide(build), QString());
    QFile sourceGuide(source + "/guia.md");
    ASSERT_TRUE(sourceGuide.open(QIODevice::WriteOnly));
    sourceGuide.close();
    EXPECT_EQ(FindGuide(build), QFileInfo(source + "/guia.md").canonicalFilePath());

    // The tests run from the build folder, as ./run.sh does.
    EXPECT_TRUE(ProgramGuide().endsWith("docs/guia.md")) << ProgramGuide().toStdString();
}

}  // namespace
