// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh set of screens for every test, started as the program starts, and
// the few moves the tests make on them.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>
#include <vector>

#include "screens/navigation.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

struct MenuEntry {
    const char* button;
    ScreenId screen;
    const char* caption;
};

// The menu's eight method buttons, the screens they open and their captions.
inline constexpr MenuEntry MENU_ENTRIES[] = {
    {"Command1", ScreenId::Form7, "Cuadrados Medios."},
    {"Command2", ScreenId::Form8, "Productos Medios."},
    {"Command3", ScreenId::Form9, "Multiplicador Constante."},
    {"Command4", ScreenId::Form3, " Lineal."},
    {"Command5", ScreenId::Form4, "Congruencial Multiplicativo."},
    {"Command6", ScreenId::Form5, "Congruencial Aditivo."},
    {"Command7", ScreenId::Form6, "Congruencial Cuadrático."},
    {"Command8", ScreenId::Form10, "Blum, Blum y Shub"},
};

inline constexpr ScreenId METHOD_SCREENS[] = {ScreenId::Form3, ScreenId::Form4, ScreenId::Form5,
                                              ScreenId::Form6, ScreenId::Form7, ScreenId::Form8,
                                              ScreenId::Form9, ScreenId::Form10};

inline constexpr ScreenId ALL_SCREENS[] = {
    ScreenId::Form1, ScreenId::Form2, ScreenId::Form3, ScreenId::Form4, ScreenId::Form5,
    ScreenId::Form6, ScreenId::Form7, ScreenId::Form8, ScreenId::Form9, ScreenId::Form10};

inline const char* MenuButtonFor(ScreenId screen) {
    for (const MenuEntry& entry : MENU_ENTRIES) {
        if (entry.screen == screen) return entry.button;
    }
    return nullptr;
}

inline QString ScreenName(ScreenId id) {
    return QStringLiteral("Form%1").arg(static_cast<int>(id) + 1);
}

// The screen's action of that text (its menu's entry), or none.
inline QAction* ActionOf(QWidget& screen, const QString& text) {
    for (QAction* action : screen.actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// The box's tooltip as a user who rests the pointer on it sees it: a check's
// figures join it only then.
inline QString ShownTooltip(QWidget* box) {
    QHelpEvent rest(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QCoreApplication::sendEvent(box, &rest);
    return box->toolTip();
}

// Runs the working directory in a fresh temporary folder for one test.
class InTemporaryDirectory {
public:
    InTemporaryDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~InTemporaryDirectory() { QDir::setCurrent(previous_); }
    QString Path(const QString& name) const { return directory_.filePath(name); }

private:
    QTemporaryDir directory_;
    QString previous_;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        screens_ = std::make_unique<ScreenRegistry>();
        screens_->ShowTitleScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Screen(ScreenId::Form2)));
    }

    // Every window goes with the registry, so no test sees another's screens.
    void TearDown() override {
        screens_.reset();
        QCoreApplication::processEvents();
    }

    ScreenRegistry& Screens() { return *screens_; }
    QWidget& Screen(ScreenId id) { return screens_->Screen(id); }

    // The screens that are visible now, by name.
    QStringList VisibleScreens() const {
        QStringList visible;
        for (ScreenId id : ALL_SCREENS) {
            if (const QWidget* window = screens_->Existing(id); window && window->isVisible()) {
                visible << window->objectName();
            }
        }
        return visible;
    }

    static QPushButton* Button(QWidget& screen, const char* name) {
        return screen.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QLineEdit* Box(QWidget& screen, const char* name) {
        return screen.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static QPlainTextEdit* List(QWidget& screen) {
        return screen.findChild<QPlainTextEdit*>(QStringLiteral("Text4"));
    }
    static QStringList ListLines(QWidget& screen) {
        return List(screen)->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static void Click(QWidget& screen, const char* button) {
        QPushButton* pushButton = Button(screen, button);
        ASSERT_NE(pushButton, nullptr) << button;
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }

    static void Type(QWidget& screen, const char* box, const QString& text) {
        QLineEdit* lineEdit = Box(screen, box);
        ASSERT_NE(lineEdit, nullptr) << box;
        lineEdit->clear();
        QTest::keyClicks(lineEdit, text);
    }

    // From the title screen or the menu through the buttons a user presses.
    QWidget& OpenFromTitle(ScreenId target) {
        Click(Screen(ScreenId::Form2), "Command2");
        if (target != ScreenId::Form1) Click(Screen(ScreenId::Form1), MenuButtonFor(target));
        QWidget& window = Screen(target);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    // From a method screen back to the menu and into another screen.
    QWidget& Reopen(QWidget& from, ScreenId target) {
        Click(from, "Command1");
        Click(Screen(ScreenId::Form1), MenuButtonFor(target));
        QWidget& window = Screen(target);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

private:
    std::unique_ptr<ScreenRegistry> screens_;
};
