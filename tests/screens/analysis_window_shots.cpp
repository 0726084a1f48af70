// Grabs the windows «Pruebas adicionales» and «Gráficas» of a few runs into
// DIR/NAME-pruebas.png and DIR/NAME-graficas.png, so that a person can look
// at them at any scale (QT_SCALE_FACTOR). Fails when a picture is not the
// window at the device pixel ratio it was asked for.
//
// Usage: analysis_window_shots DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <vector>

#include "screens/additional_tests_window.h"
#include "screens/application.h"
#include "screens/charts_window.h"
#include "screens/navigation.h"
#include "screens/screen_builder.h"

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

int Grab(QWidget& window, const QString& file, qreal wanted) {
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s was never shown\n", qPrintable(file));
        return 1;
    }
    const QPixmap shot = window.grab();
    const QSize expected = (QSizeF(window.size()) * wanted).toSize();
    int failures = 0;
    if (shot.size() != expected || window.devicePixelRatioF() != wanted) {
        std::fprintf(stderr, "%s: grabbed %dx%d at ratio %g, expected %dx%d at %g\n", qPrintable(file),
                     shot.width(), shot.height(), window.devicePixelRatioF(), expected.width(),
                     expected.height(), wanted);
        ++failures;
    }
    if (!shot.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++failures;
    }
    std::printf("%s: %dx%d pixels\n", qPrintable(file), shot.width(), shot.height());
    return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: analysis_window_shots DIR\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "analysis_window_shots: cannot make %s\n", argv[1]);
        return 1;
    }
    const qreal wanted =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;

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
        Trigger(screen, "Pruebas adicionales");
        Trigger(screen, "Gráficas");
        const QString name = QString::fromLatin1(run.name);
        failures += Grab(*screen.findChild<AdditionalTestsWindow*>(),
                         directory.filePath(name + QStringLiteral("-pruebas.png")), wanted);
        failures += Grab(*screen.findChild<ChartsWindow*>(),
                         directory.filePath(name + QStringLiteral("-graficas.png")), wanted);
        screen.hide();
    }
    return failures == 0 ? 0 : 1;
}
