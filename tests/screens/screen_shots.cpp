// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs every screen, filled as a student leaves it after a full round of
// work, into DIR/FormN.png, so that a person can look at it at any scale
// (QT_SCALE_FACTOR). Fails when a picture is not the screen at the device
// pixel ratio it was asked for.
//
// Usage: screen_shots DIR
#include <QLineEdit>
#include <QPushButton>
#include <string_view>

#include "method_examples.h"
#include "screens/navigation.h"
#include "screens/screen_builder.h"
#include "shots.h"

namespace {

QLineEdit* BoxOf(QWidget& screen, std::string_view name) {
    return screen.findChild<QLineEdit*>(ToQString(name));
}

void Press(QWidget& screen, std::string_view button) {
    screen.findChild<QPushButton*>(ToQString(button))->click();
}

// Every input typed, numbers generated, every check run; no export, which
// would write into the working directory.
void FillIn(QWidget& screen, const MethodTable& table, const MethodExample& example) {
    for (std::size_t i = 0; i < table.inputs.size() && i < example.inputs.size(); ++i) {
        BoxOf(screen, table.inputs[i])->setText(QString::fromLatin1(example.inputs[i]));
    }
    BoxOf(screen, table.roles.acceptanceBox)->setText(QStringLiteral("1.96"));
    BoxOf(screen, table.roles.lowerLimitBox)->setText(QStringLiteral("31.555"));
    BoxOf(screen, table.roles.upperLimitBox)->setText(QStringLiteral("70.222"));
    BoxOf(screen, table.roles.chiTheoreticalBox)->setText(QStringLiteral("16.919"));
    for (std::string_view button :
         {GENERATE_BUTTON, PERIOD_BUTTON, MEAN_TEST_BUTTON, VARIANCE_TEST_BUTTON, CHI_SQUARE_BUTTON}) {
        Press(screen, button);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunShots(argc, argv, "screen_shots", [](const QDir& directory, qreal wanted) {
        ScreenRegistry screens;
        for (const MethodExample& example : METHOD_EXAMPLES) {
            FillIn(screens.Screen(example.screen), *FindMethodTable(example.screen), example);
        }
        int failures = 0;
        for (int i = 0; i < SCREEN_COUNT; ++i) {
            QWidget& screen = screens.Screen(static_cast<ScreenId>(i));
            screen.show();
            const QString file = directory.filePath(screen.objectName() + QStringLiteral(".png"));
            failures += GrabInto(screen, file, wanted);
            screen.hide();
        }
        return failures;
    });
}
