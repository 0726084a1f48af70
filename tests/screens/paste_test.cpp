// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting, dropping and typing text of any size into the boxes and the list
// of the method screens: each returns to the event loop at once and the box
// holds what fits. The time bound is generous so that it cannot flake on a
// loaded machine; the list without its limit misses it by minutes.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "screen_fixture.h"
#include "screens/screen_builder.h"

namespace {

constexpr qint64 RESPONSIVE_MS = 2000;
constexpr int MEGABYTE = 1 << 20;

// Qt's own limit of a single-line box, which the boxes keep.
constexpr int QT_LINE_EDIT_LIMIT = 32767;

QString Repeated(const QString& unit, int length) {
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length) text += unit;
    text.truncate(length);
    return text;
}

// One megabyte on one line, as a column pasted by mistake can arrive.
const QString& OneLineMegabyte() {
    static const QString text(MEGABYTE, QLatin1Char('7'));
    return text;
}

// Runs the action and the events it leaves; gives how long both took.
qint64 MillisecondsFor(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return timer.elapsed();
}

void PasteByKeys(QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }

// Equal texts, shown by their length and beginning when they differ.
testing::AssertionResult SameText(const QString& held, const QString& expected) {
    if (held == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "holds " << held.size() << " characters beginning \"" << held.left(12).toStdString()
           << "\", expected " << expected.size() << " beginning \""
           << expected.left(12).toStdString() << "\"";
}

QString TextOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

void Clear(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
    else qobject_cast<QPlainTextEdit*>(box)->clear();
}

int CapacityOf(QWidget* box) {
    return qobject_cast<QLineEdit*>(box) ? QT_LINE_EDIT_LIMIT : LIST_CAPACITY;
}

// The list and every single-line box of a screen.
std::vector<QWidget*> EveryBox(QWidget& screen) {
    std::vector<QWidget*> boxes{screen.findChild<QPlainTextEdit*>(QStringLiteral("Text4"))};
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) boxes.push_back(box);
    return boxes;
}

// The widget that takes drops: the list's viewport, or the box itself.
QWidget* DropTarget(QWidget* box) {
    if (auto* list = qobject_cast<QPlainTextEdit*>(box)) return list->viewport();
    return box;
}

// The "Paste" entry of the box's own context menu, opened as a right click
// opens it.
QAction* OpenMenuPasteAction(QWidget* box) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &event);
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QMenu* menu : box->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(shortcut)) return action;
        }
    }
    return nullptr;
}

void CloseMenus(QWidget* box) {
    for (QMenu* menu : box->findChildren<QMenu*>()) menu->close();
    QCoreApplication::processEvents();
}

class PasteTest : public ScreensTest {};

TEST_F(PasteTest, AMegabyteOnOneLinePastedIntoAnyBoxIsTakenAtOnceAndCutToWhatItHolds) {
    QGuiApplication::clipboard()->setText(OneLineMegabyte());
    for (ScreenId id : METHOD_SCREENS) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        QWidget& screen = OpenFromTitle(id);
        for (QWidget* box : EveryBox(screen)) {
            SCOPED_TRACE(box->objectName().toStdString());
            box->setFocus();
            EXPECT_LT(MillisecondsFor([box] { PasteByKeys(box); }), RESPONSIVE_MS);
            EXPECT_TRUE(SameText(TextOf(box), OneLineMegabyte().left(CapacityOf(box))));
            // Full: one more key is refused, and at once.
            EXPECT_LT(MillisecondsFor([box] { QTest::keyClick(box, Qt::Key_8); }), RESPONSIVE_MS);
            EXPECT_EQ(TextOf(box).size(), CapacityOf(box));
            EXPECT_FALSE(TextOf(box).contains(QLatin1Char('8')));
            // Still editable: a character deleted, another typed in its place.
            EXPECT_LT(MillisecondsFor([box] {
                          QTest::keyClick(box, Qt::Key_Backspace);
                          QTest::keyClick(box, Qt::Key_8);
                      }),
                      RESPONSIVE_MS);
            EXPECT_EQ(TextOf(box).size(), CapacityOf(box));
            EXPECT_TRUE(TextOf(box).endsWith(QLatin1Char('8')));
            Clear(box);
        }
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// Every way text enters besides the keyboard's paste, on the list and on a
// box of each kind of screen, with texts whose layout is slow per character.
TEST_F(PasteTest, EveryWayOfPuttingAMegabyteInIsCutToWhatTheBoxHolds) {
    struct Way {
        const char* name;
        std::function<void(QWidget* box, const QString& text)> put;
    };
    const std::vector<Way> ways = {
        {"keyboard paste",
         [](QWidget* box, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             PasteByKeys(box);
         }},
        {"context menu paste",
         [](QWidget* box, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QAction* paste = OpenMenuPasteAction(box);
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             CloseMenus(box);
         }},
        {"drop",
         [](QWidget* box, const QString& text) {
             QMimeData data;
             data.setText(text);
             QWidget* target = DropTarget(box);
             // A drag enters the box before it drops there.
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                   Qt::NoModifier);
             QCoreApplication::sendEvent(target, &enter);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(target, &drop);
         }},
        {"input method",
         [](QWidget* box, const QString& text) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QCoreApplication::sendEvent(box, &commit);
         }},
    };
    const std::vector<std::pair<const char*, QString>> texts = {
        {"digits on one line", OneLineMegabyte()},
        {"digits in lines", Repeated(QStringLiteral("0.1234\n"), MEGABYTE)},
        {"mixed directions on one line", Repeated(QString::fromUtf8("aع1"), MEGABYTE)},
        {"combining accents on one line", Repeated(QString::fromUtf8("a\u0301"), MEGABYTE)},
    };
    // The linear screen's seed box and mean box, and the list of the screen
    // with the most inputs.
    const std::vector<std::pair<ScreenId, const char*>> boxes = {
        {ScreenId::Form3, "Text5"}, {ScreenId::Form3, "Text13"}, {ScreenId::Form5, "Text4"}};
    for (const auto& [id, name] : boxes) {
        QWidget& screen = OpenFromTitle(id);
        QWidget* box = screen.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        for (const Way& way : ways) {
            for (const auto& [kind, text] : texts) {
                SCOPED_TRACE(std::string(name) + ", " + way.name + ", " + kind);
                Clear(box);
                box->setFocus();
                EXPECT_LT(MillisecondsFor([&, &text = text] { way.put(box, text); }), RESPONSIVE_MS);
                EXPECT_TRUE(SameText(TextOf(box), text.left(CapacityOf(box))));
                EXPECT_LT(MillisecondsFor([box] { QTest::keyClick(box, Qt::Key_Backspace); }),
                          RESPONSIVE_MS);
            }
        }
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// A paste over a selection takes the selection's room too.
TEST_F(PasteTest, APasteOverTheWholeTextReplacesItWithWhatFits) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    for (QWidget* box : {static_cast<QWidget*>(List(screen)), static_cast<QWidget*>(Box(screen, "Text5"))}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QGuiApplication::clipboard()->setText(OneLineMegabyte());
        PasteByKeys(box);
        QGuiApplication::clipboard()->setText(QString(MEGABYTE, QLatin1Char('5')));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_LT(MillisecondsFor([box] { PasteByKeys(box); }), RESPONSIVE_MS);
        EXPECT_TRUE(SameText(TextOf(box), QString(CapacityOf(box), QLatin1Char('5'))));
    }
}

// What the list holds is only for the eye: a generation after a pasted
// megabyte lists the same lines as one on a fresh screen.
TEST_F(PasteTest, AGenerationAfterAPasteListsWhatItAlwaysLists) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    Type(screen, "Text5", "7");
    Type(screen, "Text1", "5");
    Type(screen, "Text2", "3");
    Type(screen, "Text3", "16");
    QGuiApplication::clipboard()->setText(OneLineMegabyte());
    List(screen)->setFocus();
    PasteByKeys(List(screen));
    Click(screen, "Command2");
    const QStringList lines = ListLines(screen);
    ASSERT_EQ(lines.size(), 50);
    // States 6, 1, 8, ... of x(n) = (5 x(n-1) + 3) mod 16 over m - 1 = 15.
    EXPECT_EQ(lines[0], "1   0.4000");
    EXPECT_EQ(lines[1], "2   0.0667");
    EXPECT_EQ(lines[2], "3   0.5333");
    EXPECT_EQ(lines[49], "50   0.0667");
}

}  // namespace
