// SPDX-License-Identifier: GPL-3.0-or-later
// The screen tests need one QApplication for the whole run, prepared as the
// program prepares its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "screens/application.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so for every raise() the screens make.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Run by hand the tests still need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    standardHandler = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
