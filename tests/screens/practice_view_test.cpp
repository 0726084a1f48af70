// SPDX-License-Identifier: GPL-3.0-or-later
// «Practicar» on the real widgets: how it opens, that a right answer typed
// says «Correcto» and counts, that a wrong one shows the worked solution, and
// that a seed's set is the one velmora-lab ejercicios prints.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <map>

#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/practice_view.h"

namespace {

class PracticeViewTest : public ScreensTest {
protected:
    PracticeView& OpenOnLineal() {
        QWidget& screen = OpenFromTitle(ScreenId::Form3);
        const MethodFacts& facts = FactsOf(ScreenId::Form3);
        const char* texts[] = {"7", "5", "3", "16"};
        for (std::size_t i = 0; i < std::size(texts); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
        QAction* action = ActionOf(screen, QStringLiteral("Practicar"));
        EXPECT_NE(action, nullptr);
        if (action) {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
            action->trigger();
        }
        auto* view = screen.findChild<PracticeView*>();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // «Nuevos ejercicios» with the seed typed, and the set's arrival.
    static void NewSet(PracticeView& view, const QString& seed) {
        QLineEdit* box = view.findChild<QLineEdit*>(QStringLiteral("seed"));
        box->clear();
        QTest::keyClicks(box, seed);
        QSignalSpy shown(&view, &PracticeView::SetShown);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("newSet")), Qt::LeftButton);
        ASSERT_TRUE(shown.count() > 0 || shown.wait(20000));
    }

    static void Answer(PracticeView& view, const QString& typed) {
        QLineEdit* box = view.findChild<QLineEdit*>(QStringLiteral("answer"));
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("check")), Qt::LeftButton);
    }

    static QString Text(PracticeView& view, const char* label) {
        return view.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
};

TEST_F(PracticeViewTest, ARightAnswerIsCorrectAndCountsAWrongOneShowsTheSolution) {
    PracticeView& view = OpenOnLineal();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Practicar — Lineal"));
    ASSERT_NO_FATAL_FAILURE(NewSet(view, QStringLiteral("5")));
    ASSERT_FALSE(view.Exercises().empty());
    EXPECT_EQ(Text(view, "position"), QStringLiteral("Ejercicio 1 de 7"));
    EXPECT_EQ(Text(view, "score"), QStringLiteral("0 de 0 correctas"));

    // The first exercise is a step of the screen's run, whose states by hand are
    // 7 → 6 → 1 → 8 → 11 → 10 (5·x + 3 mod 16).
    const std::map<int, int> next = {{7, 6}, {6, 1}, {1, 8}, {8, 11}, {11, 10}};
    const QRegularExpressionMatch from =
        QRegularExpression(QStringLiteral("^Lineal con semilla = 7, a = 5, c = 3, m = 16: el paso \\d parte del "
                                          "estado (\\d+)\\. ¿Cuál es el siguiente estado\\?$"))
            .match(Text(view, "statement"));
    ASSERT_TRUE(from.hasMatch()) << Text(view, "statement").toStdString();
    ASSERT_TRUE(next.contains(from.captured(1).toInt()));
    Answer(view, QString::number(next.at(from.captured(1).toInt())));
    EXPECT_EQ(Text(view, "verdict"), QStringLiteral("Correcto"));
    EXPECT_EQ(Text(view, "score"), QStringLiteral("1 de 1 correctas"));
    // A second check of the same exercise does not count again.
    Answer(view, QStringLiteral("999"));
    EXPECT_EQ(Text(view, "score"), QStringLiteral("1 de 1 correctas"));

    // The second asks for a uᵢ of the run, k/15 with 4 decimals: 5 is none of them.
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("next")), Qt::LeftButton);
    EXPECT_EQ(Text(view, "position"), QStringLiteral("Ejercicio 2 de 7"));
    EXPECT_TRUE(view.findChild<QPlainTextEdit*>(QStringLiteral("solution"))->toPlainText().isEmpty());
    Answer(view, QStringLiteral("letras"));
    EXPECT_TRUE(Text(view, "verdict").startsWith(QStringLiteral("Escriba un número")));
    EXPECT_EQ(Text(view, "score"), QStringLiteral("1 de 1 correctas"));
    Answer(view, QStringLiteral("5"));
    EXPECT_TRUE(Text(view, "verdict").startsWith(QStringLiteral("No es correcto: la respuesta es 0.")));
    const QString solution = view.findChild<QPlainTextEdit*>(QStringLiteral("solution"))->toPlainText();
    EXPECT_TRUE(solution.contains(QStringLiteral("Operación: 5·"))) << solution.toStdString();
    EXPECT_TRUE(solution.contains(QStringLiteral(" / 15 = 0.")));
    EXPECT_EQ(Text(view, "score"), QStringLiteral("1 de 2 correctas"));
}

TEST_F(PracticeViewTest, ASeedsFreshSetIsTheOneTheLabPrints) {
    PracticeView& view = OpenOnLineal();
    view.findChild<QCheckBox*>(QStringLiteral("screenTexts"))->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(NewSet(view, QStringLiteral("42")));
    // velmora-lab ejercicios --semilla 42's first exercise (tests/lab/golden/cases/ejercicios-42).
    EXPECT_EQ(Text(view, "statement"), QStringLiteral("Congruencial Multiplicativo con semilla = 1, a = 2, m = 11: el "
                                                      "paso 3 parte del estado 4. ¿Cuál es el siguiente estado?"));
    // 2·4 = 8, 8 mod 11 = 8.
    Answer(view, QStringLiteral(" 8 "));
    EXPECT_EQ(Text(view, "verdict"), QStringLiteral("Correcto"));

    // A seed that is no whole number gets its hint, and the set stays.
    QLineEdit* seed = view.findChild<QLineEdit*>(QStringLiteral("seed"));
    seed->clear();
    QTest::keyClicks(seed, QStringLiteral("4.5"));
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("newSet")), Qt::LeftButton);
    EXPECT_EQ(Text(view, "verdict"), QStringLiteral("La semilla es un número entero de 0 a 999999999."));
    EXPECT_EQ(view.Exercises().size(), 7u);

    // An empty seed box draws a seed and writes it there.
    seed->clear();
    ASSERT_NO_FATAL_FAILURE(NewSet(view, QString()));
    EXPECT_TRUE(ReadExerciseSeed(seed->text().toStdString()).has_value());
}

// F1 in the window opens the screen's guide at its section; Esc closes it.
TEST_F(PracticeViewTest, F1OpensTheGuideAtItsSection) {
    PracticeView& view = OpenOnLineal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_F1);
    auto* guide = Screen(ScreenId::Form3).findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->textCursor().block().text(), QStringLiteral("Practicar"));
}

}  // namespace
