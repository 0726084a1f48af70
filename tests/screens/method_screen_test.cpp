// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the method screens: generation into the list, the checks
// into their own result boxes only, the export, and what persists.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include "method_screen_facts.h"
#include "screen_fixture.h"

namespace {

// Every box's text and the list's, by control name.
QMap<QString, QString> Snapshot(QWidget& screen) {
    QMap<QString, QString> texts;
    // The search covers nested children too, so a box inside a frame or group is also found.
    for (const QLineEdit* box : screen.findChildren<QLineEdit*>())
        texts[box->objectName()] = box->text();
    // The list is a QPlainTextEdit, which the search for line edits does not find, so it is added
    // by hand. The pointer is used unchecked: the screen must own a Text4 of that type.
    texts["Text4"] = screen.findChild<QPlainTextEdit*>("Text4")->toPlainText();
    return texts;
}

// Compares by the keys of the later snapshot. A name that is only in the earlier one is not
// reported, and a name that is new but empty counts as unchanged, because a missing key gives a
// null string that equals an empty one.
QStringList ChangedBetween(const QMap<QString, QString>& before,
                           const QMap<QString, QString>& after) {
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value()) changed << it.key();
    }
    // The order is by text, so Text10 comes before Text5. Lists compared with this result must be
    // in the same order.
    changed.sort();
    return changed;
}

// While shown is false the other fields are just their defaults and say nothing about a box.
struct Warning {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString button;
};

// Clicks the button and dismisses any message box that it opens.
Warning ClickAndDismiss(QPushButton* button) {
    Warning warning;
    // A message box run with exec() keeps the click from returning, so something else has to close
    // it. The timer still fires inside the box's own event loop.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&warning] {
        // The method screens are application modal themselves, so the active modal widget may be
        // the screen. The cast filters that out and lets the timer go on waiting for a real
        // message box.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Everything is copied before the box is dismissed, as it may not outlive that. The
            // box must have an Ok button, whose text is read here.
            warning = {true, box->icon(), box->text(), box->button(QMessageBox::Ok)->text()};
            // Ends the box's event loop, which lets the blocked click return.
            box->done(0);
        }
    });
    // Has to start before the click. If no box opens, the click simply returns and warning keeps
    // shown as false.
    watcher.start(20);
    QTest::mouseClick(button, Qt::LeftButton);
    return warning;
}

struct GenerationCase {
    ScreenId screen;
    // Pairs of box name and text, typed in this order.
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<int, const char*>> lines;  // line number from 1, text
    // This is 45 on Form5, which takes five seeds, and 50 in the other cases.
    int lineCount;
};

TEST_F(ScreensTest, GenerationListsTheValuesOfTheTypedParameters) {
    // The expected lines can be worked out by hand. Form4: 5 * 7 mod 17 = 1, and 1 / 16 = 0.0625.
    // Form6: 2 * 2 + 2 + 1 = 7, and 7 / 15 = 0.4667. Form7: 5735 squared is 32890225, whose middle
    // digits are 8902. Form8 lists its second seed first, then 5015 * 5734 = 28756010 gives 7560.
    // Form10: 3 * 3 = 9 is listed as 0.0900, and 9 * 9 mod 77 = 4 as 0.0400.
    const GenerationCase cases[] = {
        {ScreenId::Form3,
         {{"Text5", "7"}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}},
         {{1, "1   0.4000"}, {2, "2   0.0667"}, {3, "3   0.5333"}, {8, "8   1.0000"}},
         50},
        {ScreenId::Form4,
         {{"Text5", "7"}, {"Text1", "5"}, {"Text3", "17"}},
         {{1, "1   0.0625"}, {3, "3   0.5000"}, {5, "5   0.8125"}},
         50},
        {ScreenId::Form5,
         {{"Text5", "3"},
          {"Text2", "7"},
          {"Text1", "1"},
          {"Text3", "9"},
          {"Text6", "4"},
          {"Text7", "10"}},
         {{1, "1   0.0000"}, {6, "6   0.7778"}, {10, "10   0.8889"}, {45, "45   1.0000"}},
         45},
        {ScreenId::Form6,
         {{"Text5", "2"}, {"Text1", "1"}, {"Text6", "1"}, {"Text2", "1"}, {"Text3", "16"}},
         {{1, "1   0.4667"}, {2, "2   0.6000"}, {5, "5   1.0000"}},
         50},
        {ScreenId::Form7,
         {{"Text5", "5735"}},
         {{1, "    0.8902"}, {2, "    0.2456"}, {5, "    0.3098"}},
         50},
        {ScreenId::Form8,
         {{"Text5", "5015"}, {"Text2", "5734"}},
         {{1, "0.5734"}, {2, "2   0.7560"}, {3, "3   0.3490"}},
         50},
        {ScreenId::Form9,
         {{"Text5", "9803"}, {"Text1", "6965"}},
         {{1, "1   0.2779"}, {2, "2   0.3557"}},
         50},
        {ScreenId::Form10,
         {{"Text5", "3"}, {"Text3", "77"}},
         {{1, "0.0900"}, {2, "0.0400"}, {4, "0.2500"}},
         50},
    };
    for (const GenerationCase& generation : cases) {
        SCOPED_TRACE(ScreenName(generation.screen).toStdString());
        // Needs the title screen to be the visible one, which is why each pass ends by going back
        // there.
        QWidget& screen = OpenFromTitle(generation.screen);
        for (const auto& [box, text] : generation.typed) Type(screen, box, text);
        Click(screen, "Command2");
        const QStringList lines = ListLines(screen);
        EXPECT_EQ(lines.size(), generation.lineCount);
        for (const auto& [number, text] : generation.lines) {
            // Stops the test before the index below could run past the end of a list that is too
            // short.
            ASSERT_GE(lines.size(), number);
            EXPECT_EQ(lines[number - 1], text) << "line " << number;
        }
        // Back to the title screen for the next case.
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

TEST_F(ScreensTest, GenerationFillsTheScreensOwnSequence) {
    QWidget& linear = OpenFromTitle(ScreenId::Form3);
    for (const auto& [box, text] :
         {std::pair{"Text5", "7"}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}}) {
        Type(linear, box, text);
    }
    Click(linear, "Command2");
    // A reference into the screen's state, not a copy. Index 1 belongs to the first line of the
    // list.
    const GeneratedSequence& sequence = Screens().State(ScreenId::Form3)->sequence;
    // The states 6, 1, 8 scaled by m - 1 = 15.
    EXPECT_DOUBLE_EQ(sequence.uniform[1], 6.0 / 15.0);
    EXPECT_DOUBLE_EQ(sequence.uniform[2], 1.0 / 15.0);
    EXPECT_DOUBLE_EQ(sequence.uniform[3], 8.0 / 15.0);
    // The states go on with 11, 10, 5, 12 and 15, so the eighth value is 15 / 15. The scaling by m
    // - 1 lets the value 1 itself occur.
    EXPECT_DOUBLE_EQ(sequence.uniform[8], 1.0);
    Click(linear, "Command3");
    // u(1) comes back as u(17): sixteen comparisons in the first row.
    EXPECT_EQ(Box(linear, "Text6")->text(), "16");
}

struct PeriodCase {
    ScreenId screen;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* periodBox;
    // UTF-8 text, converted with fromUtf8 before it is compared because it may hold accented
    // letters.
    const char* shown;
};

TEST_F(ScreensTest, PeriodSearchCountsTheWayItsScreenDoes) {
    const PeriodCase cases[] = {
        // States 1 to 50: no two values equal.
        {ScreenId::Form3,
         {{"Text5", "0"}, {"Text1", "1"}, {"Text2", "1"}, {"Text3", "1000"}},
         "Text6",
         "No se repite la numeración"},
        // 0.1000, then zeros: the first repeat is (2, 3), counted afresh in
        // its row on the middle-square screen.
        {ScreenId::Form7, {{"Text5", "100"}}, "Text7", "1"},
    };
    for (const PeriodCase& period : cases) {
        SCOPED_TRACE(ScreenName(period.screen).toStdString());
        QWidget& screen = OpenFromTitle(period.screen);
        for (const auto& [box, text] : period.typed) Type(screen, box, text);
        // The search works on the stored sequence, so generation has to come first. Without it the
        // search would run on 50 zeros and find a repeat at once.
        Click(screen, "Command2");
        Click(screen, "Command3");
        QLineEdit* box = Box(screen, period.periodBox);
        EXPECT_EQ(box->text(), QString::fromUtf8(period.shown));
        // A long result shows its beginning.
        EXPECT_EQ(box->cursorPosition(), 0);
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// On a screen that has not generated, the checks work on 50 zeros: the first
// comparison finds a repeat, the mean and variance are 0 and all values fall
// into the first class.
TEST_F(ScreensTest, EachCheckWritesOnlyItsOwnResultBoxes) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        QWidget& screen = OpenFromTitle(facts.id);
        // The filler makes each write visible: a result box that already held the right text would
        // otherwise look untouched.
        for (QLineEdit* box : screen.findChildren<QLineEdit*>()) box->setText("x");
        // The typed limits go in after the filler, which would overwrite them.
        Type(screen, facts.acceptanceBox, "1.96");
        Type(screen, LOWER_LIMIT_BOX, "31.555");
        Type(screen, UPPER_LIMIT_BOX, "70.222");
        Type(screen, CHI_THEORETICAL_BOX, "16.919");

        // Each button is paired with the full set of boxes it may change and their new texts. The
        // 450.0 fits ten classes: 50 values give 5 expected in each, so the full class adds 45 *
        // 45 / 5 = 405 and the nine empty ones add 5 each, 45 in all.
        const std::pair<const char*, QMap<QString, QString>> checks[] = {
            {"Command3", {{facts.periodBox, "1"}}},
            {"Command4", {{MEAN_BOX, "0.0000"}, {facts.meanResultBox, "Se rechaza"}}},
            {"Command5", {{VARIANCE_BOX, "0.0000"}, {VARIANCE_RESULT_BOX, "Se rechaza"}}},
            {"Command6", {{CHI_COMPUTED_BOX, "450.0"}, {CHI_RESULT_BOX, "Se rechaza"}}},
        };
        for (const auto& [button, written] : checks) {
            SCOPED_TRACE(button);
            // Taken anew for each button, so results left by the earlier checks are not counted as
            // changes of this one.
            const QMap<QString, QString> before = Snapshot(screen);
            Click(screen, button);
            const QMap<QString, QString> after = Snapshot(screen);
            QStringList expectedChanged = written.keys();
            expectedChanged.sort();
            // Catches a missing write as well as an extra one, since the two lists of names must
            // be equal.
            EXPECT_EQ(ChangedBetween(before, after), expectedChanged);
            for (auto it = written.begin(); it != written.end(); ++it) {
                EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
            }
        }
        // The checks must leave the sequence as they found it. Comparing with 0.0 exactly is fine,
        // as no arithmetic has touched these values.
        const GeneratedSequence& sequence = Screens().State(facts.id)->sequence;
        EXPECT_TRUE(std::all_of(sequence.uniform.begin(), sequence.uniform.end(),
                                [](double u) { return u == 0.0; }));
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

TEST_F(ScreensTest, ChecksReadTheSequenceNotTheTextOfTheList) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    Type(screen, "Text8", "1.96");
    Click(screen, "Command4");
    // The list and the mean box now both claim 0.9000 while the sequence is still all zeros. A
    // check that parsed the list would give 0.9000, and one that wrote nothing would leave it
    // standing.
    List(screen)->setPlainText("1   0.9000\n2   0.9000");
    Box(screen, "Text13")->setText("0.9000");
    Click(screen, "Command4");
    EXPECT_EQ(Box(screen, "Text13")->text(), "0.0000");
    EXPECT_EQ(Box(screen, "Text7")->text(), "Se rechaza");
}

TEST_F(ScreensTest, ResultsSurviveANewGenerationAndTrips) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    Type(screen, "Text8", "1.96");
    Type(screen, "Text10", "31.555");
    Type(screen, "Text15", "70.222");
    Type(screen, "Text9", "16.919");
    // These run before any generation, so the results kept below belong to 50 zeros and differ
    // from what the typed parameters would give.
    for (const char* check : {"Command3", "Command4", "Command5", "Command6"}) Click(screen, check);
    const QMap<QString, QString> results = Snapshot(screen);

    for (const auto& [box, text] :
         {std::pair{"Text5", "7"}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}}) {
        Type(screen, box, text);
    }
    Click(screen, "Command2");
    const QMap<QString, QString> generated = Snapshot(screen);
    // Four typed inputs and the list Text4. No result box is among them: old results stay until
    // their own check is clicked again.
    EXPECT_EQ(ChangedBetween(results, generated),
              (QStringList{"Text1", "Text2", "Text3", "Text4", "Text5"}));

    // Another screen, the title screen, and back.
    QWidget& other = Reopen(screen, ScreenId::Form4);
    // Form4 has a Text5 as well, so text shared between screens by box name would show up in the
    // snapshot of Form3.
    Type(other, "Text5", "11");
    Click(other, "Command1");
    Click(Screen(ScreenId::Form1), "Command9");
    Click(Screen(ScreenId::Form2), "Command2");
    Click(Screen(ScreenId::Form1), "Command4");
    EXPECT_EQ(VisibleScreens(), QStringList{"Form3"});
    // Compares against the snapshot made after the generation, so inputs, list and old results
    // must all have survived being hidden.
    EXPECT_EQ(Snapshot(screen), generated);
    // The numbers behind the list are kept too: 6 / 15 = 0.4.
    EXPECT_DOUBLE_EQ(Screens().State(ScreenId::Form3)->sequence.uniform[1], 0.4);
}

TEST_F(ScreensTest, GeneratingOnOneScreenLeavesTheOthersAlone) {
    QWidget& multiplicative = OpenFromTitle(ScreenId::Form4);
    Type(multiplicative, "Text5", "7");
    // Taken with only a seed typed and Command2 not clicked, so the list is part of what must stay
    // unchanged.
    const QMap<QString, QString> typed = Snapshot(multiplicative);
    QWidget& linear = Reopen(multiplicative, ScreenId::Form3);
    for (const auto& [box, text] :
         {std::pair{"Text5", "7"}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}}) {
        Type(linear, box, text);
    }
    Click(linear, "Command2");
    // The returned reference is not needed, because a screen is kept once it is created and
    // multiplicative still refers to it.
    Reopen(linear, ScreenId::Form4);
    EXPECT_EQ(Snapshot(multiplicative), typed);
    // Equal texts alone would not reveal a shared sequence, so the stored numbers are checked as
    // well.
    const GeneratedSequence& untouched = Screens().State(ScreenId::Form4)->sequence;
    EXPECT_TRUE(std::all_of(untouched.uniform.begin(), untouched.uniform.end(),
                            [](double u) { return u == 0.0; }));
}

TEST_F(ScreensTest, ANewScreenHasEveryBoxEmpty) {
    for (ScreenId id : METHOD_SCREENS) {
        // Screen creates a window on demand, so no navigation is needed here. Going through the
        // map yields its values, and these include the list's text.
        for (const QString& text : Snapshot(Screen(id))) {
            EXPECT_TRUE(text.isEmpty()) << ScreenName(id).toStdString();
        }
    }
}

TEST_F(ScreensTest, ExportWritesTheFileAndShowsNothing) {
    // Must be in place before the export, since the screen is not told where to write, and must
    // last until the file has been read.
    InTemporaryDirectory directory;
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    const Warning warning = ClickAndDismiss(Button(screen, "Command7"));
    EXPECT_FALSE(warning.shown);
    QFile file(directory.Path("Datos.bdl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 50 entries of 6 bytes make 300, which leaves no room for a header or line ends. Checking the
    // size first also gives the two comparisons below their full 6 bytes.
    ASSERT_EQ(bytes.size(), 300);
    // 50 zeros: a blank, the digit, a TAB and three spaces each.
    EXPECT_EQ(bytes.left(6), QByteArray(" 0\t   "));
    EXPECT_EQ(bytes.right(6), QByteArray(" 0\t   "));
}

TEST_F(ScreensTest, ExportFailureShowsAWarning) {
    InTemporaryDirectory directory;
    // A folder in the way that cannot simply be removed.
    ASSERT_TRUE(QDir().mkpath(directory.Path("Datos.bdl/keep")));
    for (ScreenId id : {ScreenId::Form4, ScreenId::Form9}) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        QWidget& screen = OpenFromTitle(id);
        const Warning warning = ClickAndDismiss(Button(screen, "Command7"));
        // The remaining checks rely on this one, as icon, text and button are only filled in when
        // a box was seen.
        EXPECT_TRUE(warning.shown);
        EXPECT_EQ(warning.icon, QMessageBox::Warning);
        EXPECT_TRUE(warning.text.contains("Datos.bdl")) << warning.text.toStdString();
        EXPECT_EQ(warning.button, "Aceptar");
        // The failure must not navigate: the screen that was exporting is still the one on show.
        EXPECT_EQ(VisibleScreens(), QStringList{ScreenName(id)});
        // The obstacle is still a folder, so the export did not replace it with a file, and the
        // second screen meets the same condition.
        EXPECT_TRUE(QFileInfo(directory.Path("Datos.bdl")).isDir());
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// Whatever is typed, every button does its work and the checks still give
// a verdict.
TEST_F(ScreensTest, NoTextInAnyBoxBreaksAButton) {
    InTemporaryDirectory directory;
    // Several texts sit at a limit. 2147483648 and -2147483649 lie one step outside a 32-bit int,
    // and 46341 is the smallest whole number whose square, 2147488281, exceeds 2147483647. 1e999
    // and the 400 nines are too large for a double, 1e308 fits but its square does not, and 1e-320
    // is below the smallest normal double. The others are empty, incomplete, padded, use a comma,
    // or hold characters outside ASCII.
    const QString texts[] = {"",
                             "abc",
                             "-",
                             ".",
                             "-.e5",
                             "1e",
                             "1e999",
                             "-1e999",
                             "1e308",
                             "nan",
                             "inf",
                             "1e-320",
                             "2147483648",
                             "-2147483649",
                             "46341",
                             "0.5",
                             "1,5",
                             "  7",
                             "7abc",
                             "０７",
                             "😀",
                             "\t",
                             QString(400, QLatin1Char('9')),
                             "99999999999999999999999"};
    for (ScreenId id : METHOD_SCREENS) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        const MethodFacts& facts = FactsOf(id);
        QWidget& screen = OpenFromTitle(id);
        // The screen stays open for all texts, so each round starts with the sequence and results
        // left by the one before.
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            // Result boxes get the text too, so a verdict found afterwards must have been written
            // in this round: none of the texts is a verdict.
            for (QLineEdit* box : screen.findChildren<QLineEdit*>()) box->setText(text);
            List(screen)->setPlainText(text);
            // Generation goes first so that the checks meet whatever sequence this text produced.
            for (const char* button :
                 {"Command2", "Command3", "Command4", "Command5", "Command6"}) {
                Click(screen, button);
            }
            EXPECT_FALSE(ClickAndDismiss(Button(screen, "Command7")).shown);
            for (const char* verdictBox :
                 {facts.meanResultBox, VARIANCE_RESULT_BOX, CHI_RESULT_BOX}) {
                const QString verdict = Box(screen, verdictBox)->text();
                // Either verdict will do, because what matters is that the check reached one even
                // with unusable limits.
                EXPECT_TRUE(verdict == "Se rechaza" || verdict == "No se rechaza") << verdictBox;
            }
            // The empty text makes this meaningful, since with the others the box was already
            // filled.
            EXPECT_FALSE(Box(screen, facts.periodBox)->text().isEmpty());
        }
        Click(screen, "Command1");
        Click(Screen(ScreenId::Form1), "Command9");
    }
}

// A new run replaces the list's text as a fresh box would hold it, and the
// list stays a box to edit, select and copy: the cursor and the view back at
// the first line, no undo of the run, typing undone by Ctrl+Z, Ctrl+A and
// Ctrl+C giving the whole list.
TEST_F(ScreensTest, AfterARunTheListIsAFreshBoxToEditAndCopy) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    for (const auto& [box, text] : {std::pair{"Text5", "7"}, {"Text1", "5"}, {"Text2", "3"}, {"Text3", "16"}}) {
        Type(screen, box, QString::fromLatin1(text));
    }
    Click(screen, "Command2");
    QPlainTextEdit* list = List(screen);
    const QString first = list->toPlainText();
    ASSERT_EQ(ListLines(screen).size(), 50);
    list->setFocus();
    // Moves cursor and view to the end, so that their return to the start can be observed later.
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    // If all lines fitted into the view, the later check for a scroll position of 0 would prove
    // nothing.
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    // Gives the document an undo step and a modified flag, both of which the next run has to
    // clear.
    QTest::keyClicks(list, QStringLiteral("x"));
    // A new seed makes the second list differ: (5 * 8 + 3) mod 16 = 11 gives 0.7333 on the first
    // line instead of 0.4000.
    Type(screen, "Text5", "8");
    Click(screen, "Command2");
    EXPECT_NE(list->toPlainText(), first);
    EXPECT_EQ(list->textCursor().position(), 0);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // Without this, Ctrl+Z after a run could bring back the previous list.
    EXPECT_FALSE(list->document()->isUndoAvailable());
    EXPECT_FALSE(list->document()->isModified());
    EXPECT_FALSE(list->isReadOnly());

    const QString second = list->toPlainText();
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("ab"));
    // The letters land in front because the run left the cursor at position 0.
    EXPECT_EQ(list->toPlainText(), QStringLiteral("ab") + second);
    // One Ctrl+Z removes both letters, as characters typed in a row are merged into one undo step.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list->toPlainText(), second);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), second);
}

}  // namespace
