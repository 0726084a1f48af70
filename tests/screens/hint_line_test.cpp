// SPDX-License-Identifier: GPL-3.0-or-later
// The hints in sight and in speech: the line of the screen that shows the
// hint of the box typed last, over no control; the results of the check that
// reads a box with a hint, tinted and with the hint in their tooltips, their
// text still the check's; and the event a screen reader speaks.
#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <utility>

#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/control_table.h"
#include "screens/hint_area.h"
#include "screens/typed_box_hint.h"

namespace {

bool Tinted(const QLineEdit* box) { return box->palette().color(QPalette::Base) == HINT_TINT; }

HintLine* HintLineOf(QWidget& screen) { return screen.findChild<HintLine*>(QStringLiteral("HintLine")); }

// Until the line shows a hint that starts so, once the typing has rested.
bool Shows(const HintLine* line, const QString& start) {
    return QTest::qWaitFor([&] { return line->isVisible() && line->Hint().startsWith(start); },
                           10 * HINT_SETTLE_MILLISECONDS);
}

// Lineal 7, 5, 3, 16 generated, with the table values of α = 0.05 typed and every check run.
void RunTheLinearExample(QWidget& screen) {
    const std::pair<const char*, const char*> typed[] = {{"Text5", "7"},      {"Text1", "5"},       {"Text2", "3"},
                                                         {"Text3", "16"},     {"Text8", "1.96"},    {"Text10", "31.555"},
                                                         {"Text15", "70.222"}, {"Text9", "16.919"}};
    for (const auto& [box, text] : typed) {
        QLineEdit* lineEdit = screen.findChild<QLineEdit*>(box);
        lineEdit->clear();
        QTest::keyClicks(lineEdit, text);
    }
    for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"}) {
        QTest::mouseClick(screen.findChild<QPushButton*>(button), Qt::LeftButton);
    }
}

// Hint texts as the student reads them, beside what a hint tells to type.
struct LineCase {
    const char* box;
    const char* text;
    const char* shown;       // the whole line
    const char* suggestion;  // typed next: the line goes
};

const LineCase LINE_CASES[] = {
    {"Text9", "0.95",
     "Chi-Cuadrada Teórica: Parece el nivel 95 %, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para "
     "ese nivel, 16.918978",
     "16.918978"},
    {"Text10", "0.0537",
     "Límite Inferior: Parece el límite ya dividido entre 12 (n − 1) = 588: escriba el valor de la tabla sin "
     "dividir, 31.554916 (α = 0.05)",
     "31.554916"},
    {"Text8", "95", "Nivel de Aceptación: Parece el nivel 95 %, no un valor z: escriba el z de la normal para ese nivel, "
                    "1.959964",
     "1.959964"},
    {"Text5", "7,5",
     "Semilla: Se leyó 7: «,5» no forma parte del número. Una semilla es un número entero: con 7.5 el primer paso "
     "redondea su resultado. Escriba 8 (7.5 redondeado al par más cercano)",
     "8"},
    {"Text3", "", "Valor de m: Vacía: vale 0. Escriba un número, p. ej. 16", "16"},
    {"Text1", "cinco", "Valor de a: No empieza con un número: «cinco» vale 0. Escriba la cifra: 5", "5"},
};

TEST_F(ScreensTest, TheHintOfTheBoxTypedLastShowsInALineOverNoControlAndItsSuggestionClearsIt) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    RunTheLinearExample(screen);
    HintLine* line = HintLineOf(screen);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        Type(screen, c.box, QString::fromUtf8(c.text));
        ASSERT_TRUE(Shows(line, QString::fromUtf8(c.shown)));
        EXPECT_EQ(line->Hint(), QString::fromUtf8(c.shown));
        EXPECT_EQ(line->toolTip(), QString::fromUtf8(c.shown));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QString::fromUtf8(c.shown));
        Type(screen, c.box, QString::fromUtf8(c.suggestion));
        EXPECT_FALSE(Tinted(Box(screen, c.box)));
        EXPECT_FALSE(line->isVisible());
    }
    // Two hints: the later one shows, and the earlier again once it goes.
    Type(screen, "Text9", "0.05");
    ASSERT_TRUE(Shows(line, "Chi-Cuadrada Teórica"));
    Type(screen, "Text15", "0.117");
    EXPECT_TRUE(Shows(line, "Límite Superior: Parece el límite ya dividido entre 12 n = 600"));
    Type(screen, "Text15", "70.222414");
    EXPECT_TRUE(line->Hint().startsWith("Chi-Cuadrada Teórica: Parece la probabilidad α = 0.05"));
    Type(screen, "Text9", "16.918978");
    EXPECT_FALSE(line->isVisible());
}

// Typed at a student's pace, 31.555 passes by 3, which alone earns a hint:
// none shows, and nothing is announced.
TEST_F(ScreensTest, AValueTypedRightShowsNoHintOnTheWay) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    HintLine* line = HintLineOf(screen);
    QLineEdit* box = Box(screen, "Text10");
    for (const QChar key : QStringLiteral("31.555")) {
        QTest::keyClicks(box, QString(key));
        QTest::qWait(HINT_SETTLE_MILLISECONDS / 4);
        EXPECT_FALSE(line->isVisible()) << box->text().toStdString();
    }
    QTest::qWait(2 * HINT_SETTLE_MILLISECONDS);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(ScreensTest, EveryMethodScreensHintLineLiesOverFreeSpace) {
    for (ScreenId id : METHOD_SCREENS) {
        QWidget& screen = Screen(id);
        HintLine* line = HintLineOf(screen);
        ASSERT_NE(line, nullptr) << ScreenName(id).toStdString();
        EXPECT_TRUE(screen.rect().contains(line->geometry()));
        EXPECT_GE(line->width(), HINT_WIDTH / TWIPS_PER_PIXEL);
        EXPECT_GE(line->height(), HINT_HEIGHT / TWIPS_PER_PIXEL);
        for (QWidget* control : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control == line || control->isWindow()) continue;
            EXPECT_FALSE(control->geometry().intersects(line->geometry()))
                << ScreenName(id).toStdString() << " " << control->objectName().toStdString();
        }
    }
}

TEST_F(ScreensTest, ACheckThatReadsABoxWithAHintIsMarkedAndItsTextStaysTheVerdict) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    RunTheLinearExample(screen);
    const QString verdictBefore = Box(screen, "Text11")->text();
    Type(screen, "Text10", "0.0537");
    Click(screen, "Command5");
    ASSERT_TRUE(Shows(HintLineOf(screen), "Límite Inferior"));
    const QString hint = HintLineOf(screen)->Hint();
    ASSERT_TRUE(hint.startsWith("Límite Inferior: Parece el límite ya dividido"));
    // The variance of 7, 5, 3, 16 lies between 0.0537/600 and 70.222/600 as
    // it lay between 31.555/600 and 70.222/600.
    EXPECT_EQ(Box(screen, "Text11")->text(), verdictBefore);
    EXPECT_EQ(Box(screen, "Text11")->text(), "No se rechaza");
    for (const char* result : {"Text14", "Text11"}) {
        SCOPED_TRACE(result);
        EXPECT_TRUE(Tinted(Box(screen, result)));
        EXPECT_EQ(ShownTooltip(Box(screen, result)).split('\n').front(), hint);
        EXPECT_EQ(Box(screen, result)->accessibleDescription(), Box(screen, result)->toolTip());
    }
    // The other checks read no box with a hint.
    for (const char* result : {"Text13", "Text7", "Text16", "Text12", "Text6"}) {
        EXPECT_FALSE(Tinted(Box(screen, result))) << result;
    }
    Type(screen, "Text10", "31.554916");
    for (const char* result : {"Text14", "Text11"}) {
        EXPECT_FALSE(Tinted(Box(screen, result))) << result;
        EXPECT_FALSE(Box(screen, result)->toolTip().contains("Límite Inferior")) << result;
    }
}

// Counts the times a widget is shown: each show is the event a screen reader
// hears of a notification (ObjectShow, Qt's state-changed:showing).
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(ScreensTest, EachNewHintIsShownAnewAsANotificationThatScreenReadersSpeak) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    HintLine* line = HintLineOf(screen);
    ShowCounter counter;
    line->installEventFilter(&counter);
    // «0.9» passed by on the way to «0.95»: one hint, once the typing rests.
    Type(screen, "Text9", "0.95");
    ASSERT_TRUE(Shows(line, "Chi-Cuadrada Teórica: Parece el nivel 95 %"));
    EXPECT_EQ(counter.shows, 1);
    // A key that keeps the hint shows nothing new.
    QTest::keyClick(Box(screen, "Text9"), Qt::Key_Space);
    QTest::qWait(2 * HINT_SETTLE_MILLISECONDS);
    EXPECT_EQ(counter.shows, 1);
    Type(screen, "Text10", "0.0537");
    ASSERT_TRUE(Shows(line, "Límite Inferior"));
    EXPECT_EQ(counter.shows, 2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith("Límite Inferior: Parece el límite ya dividido"));
}

// The additive screen has the least room: a long hint is cut at a word and
// ends in «…» where it does not fit, whole in the tooltip and for screen readers.
TEST_F(ScreensTest, AHintTooLongForItsLineIsCutAtAWordAndWholeForScreenReaders) {
    QWidget& screen = OpenFromTitle(ScreenId::Form5);
    HintLine* line = HintLineOf(screen);
    Type(screen, "Text5", "7,5");
    ASSERT_TRUE(Shows(line, "Primera semilla"));
    const QString whole = QStringLiteral(
        "Primera semilla: Se leyó 7: «,5» no forma parte del número. Una semilla es un número entero: con 7.5 el "
        "primer paso redondea su resultado. Escriba 8 (7.5 redondeado al par más cercano)");
    EXPECT_EQ(line->Hint(), whole);
    EXPECT_EQ(line->toolTip(), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), whole);
    const QString shown = line->text();
    if (shown != whole) {
        EXPECT_TRUE(shown.endsWith("…"));
        EXPECT_TRUE(whole.startsWith(shown.chopped(1) + " "));
    }
    EXPECT_LE(QFontMetrics(line->font()).boundingRect(line->contentsRect(), Qt::TextWordWrap, shown).height(),
              line->contentsRect().height());
}

}  // namespace
