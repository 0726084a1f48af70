// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the title screen, then whatever the screens' buttons do.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/working_directory.h"
#include "screens/application.h"
#include "screens/navigation.h"

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One line in Spanish instead of Qt's abort with its English notes.
[[noreturn]] void RefuseWithoutGraphicalSession(const std::string& why) {
    std::fputs(("velmora necesita una sesión gráfica: " + why + ".\n").c_str(), stderr);
    std::_Exit(1);
}

// Why the windowing system could not be reached, by the variables that
// chose it.
std::string UnreachableSession() {
    if (const std::string platform = Variable("QT_QPA_PLATFORM"); !platform.empty())
        return "no se pudo iniciar la plataforma «" + platform + "» que pide QT_QPA_PLATFORM";
    if (const std::string display = Variable("DISPLAY"); !display.empty())
        return "no se pudo abrir la pantalla «" + display + "» de la variable DISPLAY";
    return "no se pudo abrir la pantalla «" + Variable("WAYLAND_DISPLAY") +
           "» de la variable WAYLAND_DISPLAY, y falta la variable DISPLAY";
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's notes while it connects to the windowing system, held back until the
// connection is made: if it fails, the one Spanish line is all that shows.
std::vector<HeldMessage> heldMessages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) RefuseWithoutGraphicalSession(UnreachableSession());
    heldMessages.push_back({type, QByteArray(context.category), text});
}

void ReleaseStartupMessages(QtMessageHandler handler) {
    qInstallMessageHandler(handler);
    for (const HeldMessage& message : heldMessages) {
        handler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                message.text);
    }
    heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    // An explicit platform (offscreen, for instance) needs no display.
    if (Variable("QT_QPA_PLATFORM").empty() && Variable("DISPLAY").empty() &&
        Variable("WAYLAND_DISPLAY").empty()) {
        RefuseWithoutGraphicalSession("falta la variable DISPLAY (o WAYLAND_DISPLAY)");
    }
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    ReleaseStartupMessages(qtHandler);

    PrepareApplication();
    MoveToUsableWorkingDirectory();
    ScreenRegistry screens;
    screens.ShowTitleScreen();
    return QApplication::exec();
}
