// SPDX-License-Identifier: GPL-3.0-or-later
// The guide window for everyone: a text a screen reader reads line by line,
// its pictures' alternative texts, no sideways scrolling, and F1 on a method
// screen at that method's section.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "screen_fixture.h"
#include "screens/guide_window.h"

namespace {

// Each method screen and the heading of its section, as the guide writes it.
const std::pair<ScreenId, const char*> METHOD_SECTIONS[] = {
    {ScreenId::Form3, "Lineal"},
    {ScreenId::Form4, "Congruencial Multiplicativo"},
    {ScreenId::Form5, "Congruencial Aditivo"},
    {ScreenId::Form6, "Congruencial Cuadrático"},
    {ScreenId::Form7, "Cuadrados Medios"},
    {ScreenId::Form8, "Productos Medios"},
    {ScreenId::Form9, "Multiplicador Constante"},
    {ScreenId::Form10, "Blum, Blum y Shub"},
};

// The alternative texts of the guide file's pictures, ![text](file), read from the Markdown itself.
QStringList AlternativeTexts() {
    QFile file(ProgramGuide());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ProgramGuide().toStdString();
    const QString markdown = QString::fromUtf8(file.readAll());
    QStringList texts;
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]+)\]\([^)]+\))"));
    for (const QRegularExpressionMatch& match : picture.globalMatch(markdown)) texts << match.captured(1);
    return texts;
}

class GuideWindowTest : public ScreensTest {
protected:
    QTextEdit& OpenGuide(ScreenId id) { return F1(OpenFromTitle(id)); }
    static QTextEdit& F1(QWidget& screen) {
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(screen.focusWidget(), Qt::Key_F1);
        auto* guide = screen.findChild<QTextEdit*>(QStringLiteral("GuideWindow"));
        EXPECT_NE(guide, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(guide));
        return *guide;
    }
};

TEST_F(GuideWindowTest, AScreenReaderGetsItsTextAndFollowsTheArrowKeysLineByLine) {
    QTextEdit& guide = OpenGuide(ScreenId::Form3);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&guide);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);  // a document, not a label
    EXPECT_TRUE(reader->state().readOnly);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());
    EXPECT_TRUE(whole.startsWith(QStringLiteral("Guía para estudiantes")));
    EXPECT_TRUE(whole.contains(QStringLiteral("Ctrl+T")));

    // From the top, Down moves the caret to the next line, which the text interface follows.
    guide.moveCursor(QTextCursor::Start);
    EXPECT_EQ(text->cursorPosition(), 0);
    QTest::keyClick(&guide, Qt::Key_Down);
    EXPECT_GT(text->cursorPosition(), 0);
    EXPECT_EQ(text->cursorPosition(), guide.textCursor().position());
    EXPECT_EQ(guide.textCursor().blockNumber(), 1);
    // The line it is on, as a screen reader asks for it.
    int start = 0, end = 0;
    const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line.trimmed(), guide.textCursor().block().text().trimmed().left(line.trimmed().size()));
    EXPECT_FALSE(line.trimmed().isEmpty());
}

TEST_F(GuideWindowTest, EveryPictureHasItsAlternativeTextUnderIt) {
    QTextEdit& guide = OpenGuide(ScreenId::Form3);
    const QStringList alternatives = AlternativeTexts();
    EXPECT_EQ(alternatives.size(), 15);
    const QString shown = guide.toPlainText();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&guide)->textInterface();
    const QString spoken = text->text(0, text->characterCount());
    for (const QString& alternative : alternatives) {
        EXPECT_TRUE(shown.contains(QLatin1Char('\n') + alternative + QLatin1Char('\n'))) << alternative.toStdString();
        EXPECT_TRUE(spoken.contains(alternative)) << alternative.toStdString();
    }
}

TEST_F(GuideWindowTest, ItNeverScrollsSidewaysNarrowerThanItsWidestPicture) {
    QTextEdit& guide = OpenGuide(ScreenId::Form3);
    for (const int width : {940, 700, 620}) {
        SCOPED_TRACE(width);
        guide.resize(width, 600);
        // The scroll bars follow the text once laid out at the new width.
        EXPECT_TRUE(QTest::qWaitFor([&] { return guide.horizontalScrollBar()->maximum() == 0; }, 2000))
            << guide.horizontalScrollBar()->maximum();
        EXPECT_LE(guide.document()->idealWidth(), guide.viewport()->width());
    }
    // At its own size, the pictures at theirs: the widest, the companion of views, 884 pixels.
    guide.resize(940, 680);
    QCoreApplication::processEvents();
    qreal widest = 0;
    for (QTextBlock block = guide.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat picture = fragment.fragment().charFormat().toImageFormat();
            if (picture.isValid()) widest = std::max(widest, picture.width());
        }
    }
    EXPECT_EQ(widest, 884);
}

TEST_F(GuideWindowTest, F1OnAMethodScreenOpensThatMethodsSection) {
    QWidget* screen = &OpenFromTitle(ScreenId::Form3);
    for (const auto& [id, section] : METHOD_SECTIONS) {
        SCOPED_TRACE(section);
        if (screen != &Screen(id)) screen = &Reopen(*screen, id);
        QTextEdit& guide = F1(*screen);
        const QTextBlock heading = guide.textCursor().block();
        EXPECT_EQ(heading.text(), QString::fromUtf8(section));
        EXPECT_GT(heading.blockFormat().headingLevel(), 0);
        // Shown at the top of the view, once laid out at the window's width.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QRect caret = guide.cursorRect();
            return caret.top() >= 0 && caret.bottom() < guide.viewport()->height() / 4;
        }));
        guide.close();
    }
}

}  // namespace
