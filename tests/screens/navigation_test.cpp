// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the buttons between screens, closing by the frame and the end
// of the program: always exactly one screen visible.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "screen_fixture.h"

namespace {

// Runs the application's event loop until something ends it; the action
// runs first inside the loop. Gives the loop's exit code, or -1 when the
// program did not end within two seconds.
int RunUntilProgramEnds(const std::function<void()>& action) {
    // Both timers are set up before exec() but can fire only inside it, so the action meets a
    // running event loop. That matters because a quit requested before exec() has no effect.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    // Turns a hang into a failed comparison: after 2000 ms the loop ends with -1, which differs
    // from the 0 the callers expect. If the action ends the loop sooner, this local timer is
    // destroyed on return and cannot stop a later loop.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    start.start(0);
    giveUp.start(2000);
    return QCoreApplication::exec();
}

TEST_F(ScreensTest, StartsOnTheTitleScreenAloneWithTheFocusOnContinuar) {
    EXPECT_EQ(VisibleScreens(), QStringList{"Form2"});
    // Existing() is asked here instead of Screen(), so that the check itself does not call for the
    // screen whose absence it tests.
    for (ScreenId id : ALL_SCREENS) {
        if (id == ScreenId::Form2) continue;
        EXPECT_EQ(Screens().Existing(id), nullptr) << ScreenName(id).toStdString();
    }
    QWidget& title = Screen(ScreenId::Form2);
    EXPECT_EQ(title.windowTitle(), "Bienvenida");
    EXPECT_EQ(title.windowModality(), Qt::NonModal);
    ASSERT_NE(title.focusWidget(), nullptr);
    EXPECT_EQ(title.focusWidget()->objectName(), "Command2");
    const QPoint centre = title.screen()->availableGeometry().center();
    // The frame's own size is known only once it is shown: a few pixels.
    EXPECT_LE((title.frameGeometry().center() - centre).manhattanLength(), 8);
}

TEST_F(ScreensTest, EnterOnTheTitleScreenOpensTheMenu) {
    QWidget& title = Screen(ScreenId::Form2);
    // The key goes to whichever widget holds the focus, not to a named button, so this also
    // depends on the focus the title screen starts with.
    QTest::keyClick(title.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(VisibleScreens(), QStringList{"Form1"});
    QWidget& menu = Screen(ScreenId::Form1);
    EXPECT_EQ(menu.windowTitle(), "Generación de Velmora.");
    EXPECT_EQ(menu.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
}

TEST_F(ScreensTest, EachMenuButtonOpensItsScreenAndRegresarComesBack) {
    QWidget& menu = OpenFromTitle(ScreenId::Form1);
    // One menu widget serves the whole loop, so each pass has to end with the menu visible again
    // before the next button is clicked.
    for (const MenuEntry& entry : MENU_ENTRIES) {
        SCOPED_TRACE(entry.button);
        Click(menu, entry.button);
        QWidget& screen = Screen(entry.screen);
        EXPECT_EQ(VisibleScreens(), QStringList{ScreenName(entry.screen)});
        EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(entry.caption));
        EXPECT_EQ(screen.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        Click(screen, "Command1");
        EXPECT_EQ(VisibleScreens(), QStringList{"Form1"});
    }
}

// The menu's buttons stand as its layout places them; each method of the
// table of methods is on one of them, under its caption, and opens the
// screen that runs it, under its title.
TEST_F(ScreensTest, TheMenuOpensEachMethodOfTheTableUnderItsCaptionAndTitle) {
    // A string_view need not end in a null character, so its length is passed along with its data.
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    QWidget& menu = OpenFromTitle(ScreenId::Form1);
    for (const MethodWords& words : METHOD_WORDS) {
        SCOPED_TRACE(std::string(words.labName));
        QList<QPushButton*> buttons;
        for (QPushButton* button : menu.findChildren<QPushButton*>()) {
            if (button->text() == text(words.menuCaption)) buttons << button;
        }
        // Exactly one match is required: none would leave front() without an element, and two
        // would make the caption ambiguous.
        ASSERT_EQ(buttons.size(), 1);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        const QStringList visible = VisibleScreens();
        ASSERT_EQ(visible.size(), 1);
        const ScreenId* opened = nullptr;
        // The loop variable is a reference because its address is kept in opened; the address of a
        // per-pass copy would dangle after the loop.
        for (const ScreenId& id : METHOD_SCREENS) {
            if (ScreenName(id) == visible.front()) opened = &id;
        }
        ASSERT_NE(opened, nullptr) << visible.front().toStdString();
        EXPECT_EQ(FindMethodTable(*opened)->method, words.method);
        QWidget& screen = Screen(*opened);
        EXPECT_EQ(screen.windowTitle(), text(words.screenTitle));
        Click(screen, "Command1");
    }
}

TEST_F(ScreensTest, MenuRegresarLeadsToTheTitleScreenAndContinuarToTheSameMenu) {
    QWidget& menu = OpenFromTitle(ScreenId::Form1);
    Click(menu, "Command9");
    EXPECT_EQ(VisibleScreens(), QStringList{"Form2"});
    QWidget& title = Screen(ScreenId::Form2);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&title));
    Click(title, "Command2");
    EXPECT_EQ(VisibleScreens(), QStringList{"Form1"});
    // Addresses are compared, so a second menu with the same name and title would fail here.
    EXPECT_EQ(&Screen(ScreenId::Form1), &menu);
}

TEST_F(ScreensTest, EachScreenIsCreatedOnceAndKeptAcrossTrips) {
    QWidget& linear = OpenFromTitle(ScreenId::Form3);
    QWidget& again = Reopen(linear, ScreenId::Form3);
    EXPECT_EQ(&again, &linear);
    // The long way round: Form3 to the menu, to the title screen, back to the menu and through
    // Command4 to Form3 again. The widget must be the same one after passing every level.
    Click(again, "Command1");
    Click(Screen(ScreenId::Form1), "Command9");
    Click(Screen(ScreenId::Form2), "Command2");
    Click(Screen(ScreenId::Form1), "Command4");
    EXPECT_EQ(&Screen(ScreenId::Form3), &linear);
    EXPECT_EQ(VisibleScreens(), QStringList{"Form3"});
}

// One step back: the screen whose frame is closed and the screen that must then be the visible
// one.
struct FrameClose {
    ScreenId closed;
    ScreenId shownAfter;
};

TEST_F(ScreensTest, ClosingAScreenByItsFrameGoesBackOneLevel) {
    std::vector<FrameClose> cases{{ScreenId::Form1, ScreenId::Form2}};
    for (ScreenId method : METHOD_SCREENS) cases.push_back({method, ScreenId::Form1});
    for (const FrameClose& step : cases) {
        SCOPED_TRACE(ScreenName(step.closed).toStdString());
        QWidget& opened = OpenFromTitle(step.closed);
        // QWidget::close() returns false when the close event is ignored, so the screen must
        // refuse Qt's own closing and still give way to the one a level up.
        EXPECT_FALSE(opened.close());
        EXPECT_EQ(VisibleScreens(), QStringList{ScreenName(step.shownAfter)});
        // Back on the title screen for the next case.
        if (step.shownAfter == ScreenId::Form1) Click(Screen(ScreenId::Form1), "Command9");
        // The next OpenFromTitle() starts from the title screen, so a wrong state stops the test
        // here instead of spoiling the remaining cases.
        ASSERT_EQ(VisibleScreens(), QStringList{"Form2"});
    }
}

TEST_F(ScreensTest, ClosingTheTitleScreenByItsFrameEndsTheProgram) {
    QWidget& title = Screen(ScreenId::Form2);
    EXPECT_EQ(RunUntilProgramEnds([&title] { title.close(); }), 0);
}

TEST_F(ScreensTest, SalirEndsTheProgramAfterManyScreenChanges) {
    QWidget& linear = OpenFromTitle(ScreenId::Form3);
    QWidget& additive = Reopen(linear, ScreenId::Form5);
    Click(additive, "Command1");
    Click(Screen(ScreenId::Form1), "Command9");
    ASSERT_EQ(VisibleScreens(), QStringList{"Form2"});
    // Command1 on the title screen ends the program, whereas on a method screen, as clicked above,
    // it leads back to the menu.
    EXPECT_EQ(RunUntilProgramEnds([this] { Click(Screen(ScreenId::Form2), "Command1"); }), 0);
}

TEST_F(ScreensTest, OnlyTheTitleScreenLacksMinimizeAndMaximizeButtons) {
    for (ScreenId id : ALL_SCREENS) {
        SCOPED_TRACE(ScreenName(id).toStdString());
        const Qt::WindowFlags flags = Screen(id).windowFlags();
        const bool expected = id != ScreenId::Form2;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), expected);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
}

TEST_F(ScreensTest, AllScreensShareOneSixteenColourIcon) {
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Requiring a real 32x32 image first keeps scaling from blending new colours into the count
    // below.
    ASSERT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(32, 32).toImage();
    // A QRgb includes alpha, so the same red, green and blue at two opacities count as two
    // colours, and a transparent background takes one of the 16.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16);
    // The lower bound rejects a blank or two-colour image, which would pass the upper one.
    EXPECT_GE(colours.size(), 3);
    for (ScreenId id : ALL_SCREENS) {
        // Copies of a QIcon share their cache key, so equality shows the very same icon and not
        // merely one that looks alike.
        EXPECT_EQ(Screen(id).windowIcon().cacheKey(), icon.cacheKey())
            << ScreenName(id).toStdString();
    }
}

}  // namespace
