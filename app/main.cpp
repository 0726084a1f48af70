// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the title screen, then whatever the screens' buttons do.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0"
#endif

// --version and --help answer on the terminal, before any display is needed;
// any other argument is refused. Nothing to say: the program starts.
struct ArgumentAnswer {
    std::string out;
    std::string err;
    int status = 0;
};

std::optional<ArgumentAnswer> AnswerArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    if (arguments.size() <= 1) return std::nullopt;
    QCommandLineParser parser;
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("ayuda")});
    parser.addOption(version);
    parser.addOption(help);
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty()) {
        // The first argument that is neither option, as it was typed.
        QString shown = arguments.value(1);
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            const bool known = name == QStringLiteral("-v") || name == QStringLiteral("--version") ||
                               name == QStringLiteral("-h") || name == QStringLiteral("--help") ||
                               name == QStringLiteral("--ayuda");
            if (!known) {
                shown = argument;
                break;
            }
        }
        return ArgumentAnswer{"",
                              "velmora: argumento desconocido «" + shown.toStdString() +
                                  "»; velmora no lee argumentos salvo --version y --help\n",
                              2};
    }
    if (parser.isSet(help)) {
        return ArgumentAnswer{"Uso: velmora [--version | --help]\n"
                              "Abre Generación de Velmora, el programa de números pseudoaleatorios; sin "
                              "argumentos, con su pantalla de título.\n"
                              "  -v, --version  muestra la versión y termina\n"
                              "  -h, --help     muestra esta ayuda y termina\n"
                              "Para el profesor: velmora-lab --ayuda. Guía: F1 en cada pantalla.\n",
                              "", 0};
    }
    return ArgumentAnswer{std::string("velmora ") + VELMORA_VERSION + "\n", "", 0};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<ArgumentAnswer> answer = AnswerArguments(argc, argv)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? answer->status : 2;
    }
    // An explicit platform (offscreen, for instance) needs no display.
    if (Variable("QT_QPA_PLATFORM").empty() && Variable("DISPLAY").empty() &&
        Variable("WAYLAND_DISPLAY").empty()) {
        RefuseWithoutGraphicalSession("falta la variable DISPLAY (o WAYLAND_DISPLAY)");
    }
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    ReleaseStartupMessages(qtHandler);

    PrepareApplication();
    UseUsersFoldersForTheExport();
    ScreenRegistry screens;
    screens.ShowTitleScreen();
    return QApplication::exec();
}
