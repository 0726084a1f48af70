// SPDX-License-Identifier: GPL-3.0-or-later
// «Acerca de Generación de Velmora» on every method screen: the version, the
// licence, the libraries and the guide.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "screen_fixture.h"
#include "screens/about_window.h"

namespace {

// Checks what the about text contains and how its window behaves on two method screens. The first
// test calls AboutText directly, with and without a guide path; the second triggers the menu
// action, finds the window among the screen's children by object name, and then triggers and
// closes it again.
TEST(AboutText, NamesTheVersionTheLicenceTheLibrariesAndTheGuide) {
    const QString text = AboutText(QStringLiteral("1.0"), QStringLiteral("/usr/share/velmora/guia.md"));
    for (const char* part : {"Generación de Velmora 1.0", "GPL-3.0-or-later", "Qt 6", "LGPL-3.0", "Boost.Math",
                             "BSL-1.0", "CLI11", "BSD-3-Clause", "nlohmann-json", "MIT",
                             "/usr/share/velmora/guia.md"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << ": " << text.toStdString();
    }
    // Without the guide's file: where an installation puts it.
    EXPECT_TRUE(AboutText(QStringLiteral("1.0"), QString()).contains(QStringLiteral("share/velmora/guia.md")));
}

class AboutWindowTest : public ScreensTest {};

TEST_F(AboutWindowTest, OpensFromTheMenuOfEveryMethodScreenAsItsChild) {
    QWidget* screen = &OpenFromTitle(ScreenId::Form3);
    for (ScreenId id : {ScreenId::Form3, ScreenId::Form10}) {
        // Form3 is already open from the title screen; for the next one the pointer has to move to
        // the screen that Reopen returns.
        if (id != ScreenId::Form3) screen = &Reopen(*screen, id);
        QAction* about = ActionOf(*screen, QStringLiteral("Acerca de Generación de Velmora"));
        ASSERT_NE(about, nullptr);
        about->trigger();
        // Searching direct children only proves that the screen is the parent; isWindow below
        // shows that it is still a window of its own.
        auto* window = screen->findChild<QWidget*>(QStringLiteral("AboutWindow"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Acerca de Generación de Velmora"));
        const QString text = window->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
        EXPECT_TRUE(text.contains(QStringLiteral("Generación de Velmora 1.0"))) << text.toStdString();
        // Once made, the same window comes back; Escape closes it.
        about->trigger();
        EXPECT_EQ(screen->findChildren<QWidget*>(QStringLiteral("AboutWindow")).size(), 1);
        // The key goes straight to the window, so the check does not depend on which window is
        // active.
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace
