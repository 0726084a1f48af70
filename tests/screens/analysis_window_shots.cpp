// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the companion window of a few runs at its tabs «Pruebas adicionales»
// and «Gráficas» into DIR/NAME-pruebas.png and DIR/NAME-graficas.png, so that a person can look
// at them at any scale (QT_SCALE_FACTOR). Fails when a picture is not the
// window at the device pixel ratio it was asked for.
//
// Usage: analysis_window_shots DIR
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "screens/companion_window.h"
#include "screens/navigation.h"
#include "screens/screen_builder.h"
#include "shots.h"

namespace {

struct Run {
    const char* name;
    ScreenId screen;
    std::vector<const char*> inputs;  // in the order of the screen's inputs
};

// The teaching example, a short full cycle, values above 1 with a tail,
// five-value states, and a cycle too long to draw state by state.
const Run RUNS[] = {
    {"lineal-0-1-1-51", ScreenId::Form3, {"0", "1", "1", "51"}},
    {"lineal-302-40-13-33", ScreenId::Form3, {"302", "40", "13", "33"}},
    {"bbs-7-10403", ScreenId::Form10, {"7", "10403"}},
    {"aditivo", ScreenId::Form5, {"3", "7", "1", "9", "4", "10"}},
    {"cuadrados-5735", ScreenId::Form7, {"5735"}},
};

void Trigger(QWidget& screen, const char* action) {
    for (QAction* candidate : screen.actions()) {
        if (candidate->text() == QString::fromUtf8(action)) candidate->trigger();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunShots(argc, argv, "analysis_window_shots", [](const QDir& directory, qreal wanted) {
        ScreenRegistry screens;
        int failures = 0;
        for (const Run& run : RUNS) {
            QWidget& screen = screens.Screen(run.screen);
            const MethodTable& table = *FindMethodTable(run.screen);
            for (std::size_t i = 0; i < table.inputs.size() && i < run.inputs.size(); ++i) {
                FindControl<QLineEdit>(screen, table.inputs[i])->setText(QString::fromLatin1(run.inputs[i]));
            }
            FindControl<QPushButton>(screen, GENERATE_BUTTON)->click();
            screen.show();
            const QString name = QString::fromLatin1(run.name);
            Trigger(screen, "Pruebas adicionales");
            auto& companion = *screen.findChild<CompanionWindow*>();
            failures += GrabInto(companion, directory.filePath(name + QStringLiteral("-pruebas.png")), wanted);
            Trigger(screen, "Gráficas");
            failures += GrabInto(companion, directory.filePath(name + QStringLiteral("-graficas.png")), wanted);
            screen.hide();
        }
        return failures;
    });
}
