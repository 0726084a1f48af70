// SPDX-License-Identifier: GPL-3.0-or-later
// Any window installed on a screen as its child window, as a later window
// of the program would be: a dialog for the window manager, transient for
// its screen, shown in front, closed by Escape, and back with its screen
// where the student left it, place and size, only if it was open then.
#include <QWindow>

#include "screen_fixture.h"
#include "screens/child_windows.h"

namespace {

TEST_F(ScreensTest, AnyChildWindowGoesAndComesBackWithItsScreenWhereItWasLeft) {
    QWidget& screen = OpenFromTitle(ScreenId::Form3);
    auto* window = new QWidget(&screen, Qt::Window);
    window->setWindowTitle(QStringLiteral("Otra ventana"));
    window->resize(300, 200);
    InstallChildWindow(screen, *window, {.rightFirst = true, .minimum = QSize(200, 150)});
    ShowChildWindow(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), screen.windowHandle());
    // The modal screen leaves it usable: it is the screen's own.
    EXPECT_TRUE(screen.windowHandle()->isAncestorOf(window->windowHandle(), QWindow::IncludeTransients));

    // Moved and resized by the student, then the screen is left and come back to.
    const QRect left(window->geometry().topLeft() + QPoint(-30, 20), QSize(280, 190));
    window->setGeometry(left);
    QCoreApplication::processEvents();
    Click(screen, "Command1");
    EXPECT_FALSE(window->isVisible());
    Click(Screen(ScreenId::Form1), MenuButtonFor(ScreenId::Form3));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->geometry(), left);
    EXPECT_EQ(window->windowHandle()->transientParent(), screen.windowHandle());

    // Closed with Escape, it stays away when the screen comes back, and
    // opened again it is where it was closed.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    Click(screen, "Command1");
    Click(Screen(ScreenId::Form1), MenuButtonFor(ScreenId::Form3));
    EXPECT_FALSE(window->isVisible());
    ShowChildWindow(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->geometry(), left);
    delete window;
}

}  // namespace
