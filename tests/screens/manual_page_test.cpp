// SPDX-License-Identifier: GPL-3.0-or-later
// velmora(1) against the program itself: every shortcut the windows define,
// every entry of a screen's menu and every button of its windows is in the
// manual page, and so are the options the program reads.
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

#include "method_screen_facts.h"
#include "screen_fixture.h"
#include "screens/period_lattice_window.h"
#include "screens/screen_run.h"

namespace {

QString ManualPageSource() {
    QFile file(QStringLiteral(VELMORA_MAN_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VELMORA_MAN_PAGE;
    return QString::fromUtf8(file.readAll());
}

// The page as a reader sees its words: the page's groff escapes written
// out, the requests' names and the line breaks gone.
QString ManualPageWords() {
    QString text = ManualPageSource();
    const std::pair<const char*, const char*> escapes[] = {
        {"\\['a]", "á"}, {"\\['e]", "é"}, {"\\['i]", "í"}, {"\\['o]", "ó"}, {"\\['u]", "ú"},
        {"\\['E]", "É"}, {"\\['O]", "Ó"}, {"\\['U]", "Ú"}, {"\\[Fo]", "«"}, {"\\[Fc]", "»"},
        {"\\[*a]", "α"}, {"\\[u2026]", "…"}, {"\\-", "-"}, {"\\ ", " "}, {"\\&", ""}};
    for (const auto& [escape, letter] : escapes) {
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(letter));
    }
    // .BR a ", " b sets "a, b": the arguments of a font-alternating request run together.
    static const QRegularExpression alternating(QStringLiteral(R"(^\.(BR|RB|IR|RI|BI|IB) (.*)$)"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression argument(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    for (QRegularExpressionMatch line = alternating.match(text); line.hasMatch(); line = alternating.match(text)) {
        QString joined;
        for (const QRegularExpressionMatch& part : argument.globalMatch(line.captured(2))) {
            joined += part.hasCaptured(1) ? part.captured(1) : part.captured(2);
        }
        text.replace(line.capturedStart(), line.capturedLength(), joined);
    }
    static const QRegularExpression request(QStringLiteral(R"((^|\n)\.[A-Za-z]+ ?)"));
    text.replace(request, QStringLiteral("\n"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    return text.replace(blanks, QStringLiteral(" "));
}

// The keys the page explains, one to a .B line: «Ctrl+T», «F1», «Esc».
QSet<QString> ExplainedKeys() {
    QSet<QString> keys;
    static const QRegularExpression bold(QStringLiteral(R"(^\.B (\S+)$)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : bold.globalMatch(ManualPageSource())) keys << match.captured(1);
    return keys;
}

class ManualPageTest : public ScreensTest {
protected:
    // Every window a method screen opens, open at once.
    QWidget& LinealWithItsWindows() {
        QWidget& screen = OpenFromTitle(ScreenId::Form3);
        const MethodFacts& facts = FactsOf(ScreenId::Form3);
        const char* texts[] = {"7", "5", "3", "16"};
        for (std::size_t i = 0; i < std::size(texts); ++i) Type(screen, facts.inputs[i].box, texts[i]);
        Click(screen, "Command2");
        for (QAction* action : screen.actions()) {
            if (!action->menu()) action->trigger();
        }
        auto* lattice = screen.findChild<PeriodLatticeWindow*>();
        EXPECT_NE(lattice, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !lattice->Calculating(); }, 20000));
        return screen;
    }
};

TEST_F(ManualPageTest, ExplainsEveryShortcutTheWindowsDefine) {
    QWidget& screen = LinealWithItsWindows();
    QSet<QString> defined;
    for (QWidget* widget : QApplication::allWidgets()) {
        for (QAction* action : widget->actions()) {
            for (const QKeySequence& key : action->shortcuts()) defined << key.toString(QKeySequence::PortableText);
        }
    }
    for (QShortcut* shortcut : screen.findChildren<QShortcut*>()) {
        defined << shortcut->key().toString(QKeySequence::PortableText);
    }
    // At least the ones the screens and their windows are known for.
    for (const char* known : {"F1", "Ctrl+T", "Ctrl+P", "Ctrl+G", "Ctrl+R", "Ctrl+C", "Ctrl+E", "Esc"}) {
        EXPECT_TRUE(defined.contains(QString::fromLatin1(known))) << known;
    }
    const QSet<QString> explained = ExplainedKeys();
    for (const QString& key : defined) EXPECT_TRUE(explained.contains(key)) << key.toStdString();
}

TEST_F(ManualPageTest, NamesEveryMenuEntryWindowAndButton) {
    QWidget& screen = LinealWithItsWindows();
    const QString words = ManualPageWords();
    QStringList names;
    for (QAction* action : screen.actions()) names << action->text();
    for (QWidget* window : screen.findChildren<QWidget*>()) {
        if (!window->isWindow() || !window->isVisible()) continue;
        // A window's own name, before the run it shows: «Gráficas — Lineal…».
        names << window->windowTitle().section(QStringLiteral(" — "), 0, 0);
        for (QPushButton* button : window->findChildren<QPushButton*>()) names << button->text();
    }
    EXPECT_GE(names.size(), 14);
    for (const QString& name : names) {
        EXPECT_TRUE(words.contains(QStringLiteral("«") + name + QStringLiteral("»"))) << name.toStdString();
    }
}

TEST(ManualPage, GivesTheOptionsTheProgramReads) {
    const QString words = ManualPageWords();
    for (const char* option : {"-v, --version", "-h, --help, --ayuda", "velmora [--version | --help]"}) {
        EXPECT_TRUE(words.contains(QString::fromLatin1(option))) << option;
    }
    EXPECT_FALSE(words.contains(QStringLiteral("No admite opciones")));
}

}  // namespace
