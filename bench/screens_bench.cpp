// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a click on a method screen as the program binds it: "Generar
// Números" with its list text set into the screen's list box, and each of
// the four check buttons with its result boxes written. "ConPintado" adds the
// list's repaint that follows the generation on a shown screen. "Pegar" is a
// megabyte pasted into an empty box until the events it leaves are handled:
// through the box's paste slot, and through Ctrl+V as the user pastes.
// "Tecla" is one key in a box that such a paste filled. Runs on
// the offscreen platform; the export is measured by core_bench, with its flush.
// "ConVentanas" is the textbook's standard generator, Multiplicativo 1,
// 16807, 2147483647, with «Pruebas adicionales» and «Gráficas» open beside its
// screen: each click and shortcut until every window has painted and flushed
// what it changed, while the cycle search (2·10⁷ steps) runs on its worker.
// With --x11 first it runs on the X server of DISPLAY instead and adds
// "GenerarHastaPixeles": the click until the repainted list's pixels have
// reached the X server, the event loop's own repaint and flush included.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

#include "screens/application.h"
#include "screens/navigation.h"
#include "screens/screen_builder.h"

namespace {

struct MethodCase {
    const char* name;
    ScreenId screen;
    std::vector<const char*> texts;  // typed into the generator's boxes, in table order
};

// The same typed values as core_bench's generators.
const std::vector<MethodCase> METHOD_CASES = {
    {"lineal", ScreenId::Form3, {"7", "5", "3", "16"}},
    {"multiplicativo", ScreenId::Form4, {"1", "16807", "2147483647"}},
    {"aditivo", ScreenId::Form5, {"3", "7", "1", "9", "4", "10"}},
    {"cuadratico", ScreenId::Form6, {"2", "1", "1", "1", "16"}},
    {"cuadrados_medios", ScreenId::Form7, {"5735"}},
    {"productos_medios", ScreenId::Form8, {"5015", "5734"}},
    {"multiplicador_constante", ScreenId::Form9, {"9803", "6965"}},
    {"blum_blum_shub", ScreenId::Form10, {"3", "77"}},
};

void Type(QWidget& screen, std::string_view box, const char* text) {
    FindControl<QLineEdit>(screen, box)->setText(QString::fromUtf8(text));
}

// A method screen created as the menu creates it, with its inputs typed in.
QWidget& PreparedScreen(ScreenRegistry& screens, const MethodCase& method) {
    QWidget& screen = screens.Screen(method.screen);
    const MethodTable& table = *FindMethodTable(method.screen);
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        Type(screen, table.inputs[i], method.texts.at(i));
    }
    const RoleTable& roles = table.roles;
    Type(screen, roles.acceptanceBox, "1.96");
    Type(screen, roles.lowerLimitBox, "31.555");
    Type(screen, roles.upperLimitBox, "70.222");
    Type(screen, roles.chiTheoreticalBox, "16.919");
    return screen;
}

// Shown while it is measured, as the screen is when the user clicks.
class ShownScreen {
public:
    explicit ShownScreen(QWidget& screen) : screen_(screen) {
        screen_.show();
        QCoreApplication::processEvents();
    }
    ~ShownScreen() {
        // Paint requests the loop left behind.
        QCoreApplication::processEvents();
        screen_.hide();
    }
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;

private:
    QWidget& screen_;
};

void BenchGenerate(benchmark::State& state, QWidget* screen, ScreenId id, bool repaint) {
    const ShownScreen shown(*screen);
    QPushButton* button = FindControl<QPushButton>(*screen, GENERATE_BUTTON);
    auto* list = FindControl<QPlainTextEdit>(*screen, FindMethodTable(id)->roles.outputList);
    for (auto _ : state) {
        button->click();
        if (repaint) list->viewport()->repaint();
    }
    if (list->toPlainText().isEmpty()) state.SkipWithError("the list stayed empty");
}

// Waits until the X server has handled every request sent so far: a round
// trip.
void SyncWithXServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// "Generar Números" until its pixels are on the X server: the click, the
// event loop's repaint of what changed and its flush, and a round trip.
void BenchGenerateUntilPixels(benchmark::State& state, QWidget* screen, ScreenId id) {
    const ShownScreen shown(*screen);
    QPushButton* button = FindControl<QPushButton>(*screen, GENERATE_BUTTON);
    auto* list = FindControl<QPlainTextEdit>(*screen, FindMethodTable(id)->roles.outputList);
    for (auto _ : state) {
        button->click();
        QCoreApplication::processEvents();
        SyncWithXServer();
    }
    if (list->toPlainText().isEmpty()) state.SkipWithError("the list stayed empty");
}

// What no click can go below on this X server: a round trip alone
// ("RondaX"), and the list's repaint and flush without a new text
// ("RepintadoHastaPixeles").
void BenchRoundTrip(benchmark::State& state) {
    for (auto _ : state) SyncWithXServer();
}

void BenchRepaintUntilPixels(benchmark::State& state, QWidget* screen, ScreenId id) {
    const ShownScreen shown(*screen);
    auto* list = FindControl<QPlainTextEdit>(*screen, FindMethodTable(id)->roles.outputList);
    for (auto _ : state) {
        list->viewport()->update();
        QCoreApplication::processEvents();
        SyncWithXServer();
    }
}

// The run is generated with the screen shown, so that leaving it gives up
// the search of its states' cycle (2·10⁷ steps for 16807 modulo 2^31 − 1),
// which would otherwise go on beside the benchmarks that follow.
void BenchCheck(benchmark::State& state, QWidget* screen, std::string_view buttonName) {
    const ShownScreen shown(*screen);
    FindControl<QPushButton>(*screen, GENERATE_BUTTON)->click();
    QPushButton* button = FindControl<QPushButton>(*screen, buttonName);
    for (auto _ : state) button->click();
}

constexpr int MEGABYTE = 1 << 20;

// The unit repeated to a megabyte, the last one cut where the megabyte ends.
QString Megabyte(const QString& unit) {
    QString text;
    text.reserve(MEGABYTE + unit.size());
    while (text.size() < MEGABYTE) text += unit;
    text.truncate(MEGABYTE);
    return text;
}

struct PastedText {
    const char* name;
    QString text;
};

// Digits on one line, as a column can arrive; a Latin letter, an Arabic one
// and a digit over and over, so that the script and the direction change at
// every character, the slowest line to lay out; and both line by line.
const std::vector<PastedText>& PastedTexts() {
    static const std::vector<PastedText> texts = {
        {"cifras", Megabyte(QStringLiteral("0123456789"))},
        {"mixto", Megabyte(QStringLiteral("a\u0639" "1"))},
        {"lineas", Megabyte(QStringLiteral("0.12345678\n"))},
        {"lineas_mixto", Megabyte(QStringLiteral("a\u0639" "1 0.5\n"))},
    };
    return texts;
}

enum class PasteWay { Slot, Keys };

QString TextOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

qsizetype CapacityOf(QWidget* box) { return qobject_cast<QLineEdit*>(box) ? BOX_CAPACITY : LIST_CAPACITY; }

// The cursor ends after the text, as it does in a single-line box.
void SetText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        return;
    }
    auto* list = qobject_cast<QPlainTextEdit*>(box);
    list->setPlainText(text);
    list->moveCursor(QTextCursor::End);
}

void Paste(QWidget* box, PasteWay way) {
    if (way == PasteWay::Keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &press);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->paste();
    } else {
        qobject_cast<QPlainTextEdit*>(box)->paste();
    }
}

// From an empty box to a full one, the events the paste leaves (the repaint
// of the shown screen among them) included. The box gets its text back.
void BenchPaste(benchmark::State& state, QWidget* screen, QWidget* box, const QString* text,
                PasteWay way) {
    const ShownScreen shown(*screen);
    const QString before = TextOf(box);
    QGuiApplication::clipboard()->setText(*text);
    box->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        SetText(box, QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Paste(box, way);
        QCoreApplication::processEvents();
    }
    if (TextOf(box) != text->left(CapacityOf(box))) state.SkipWithError("the box does not hold what fits");
    SetText(box, before);
}

// One key, Backspace, in a box that the paste filled, until its events are
// handled: the box lays its whole text out again.
void BenchKeyInFullBox(benchmark::State& state, QWidget* screen, QWidget* box, const QString* text) {
    const ShownScreen shown(*screen);
    const QString before = TextOf(box);
    const QString full = text->left(CapacityOf(box));
    box->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        SetText(box, full);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::processEvents();
    }
    if (TextOf(box) != full.chopped(1)) state.SkipWithError("the key did not delete one character");
    SetText(box, before);
}

// The screen's action named text: «Pruebas adicionales» (Ctrl+P), «Gráficas» (Ctrl+G).
QAction* ScreenAction(QWidget& screen, const char* text) {
    for (QAction* action : screen.actions()) {
        if (action->text() == QString::fromUtf8(text)) return action;
    }
    return nullptr;
}

// The screen and the windows it owns, open, with nothing left to paint.
QList<QWidget*> OpenWindows(QWidget& screen) {
    QList<QWidget*> windows;
    for (QWidget* child : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) windows << child;
    }
    return windows;
}

// Every paint the click asked for, done and flushed to each window's surface.
void UntilPainted(QWidget& screen) {
    QCoreApplication::processEvents();
    for (QWidget* window : OpenWindows(screen)) window->repaint();
}

enum class WindowsClick { Generate, Period, OpenTests, OpenCharts };

void BenchWithWindows(benchmark::State& state, QWidget* screen, WindowsClick click) {
    const ShownScreen shown(*screen);
    QAction* tests = ScreenAction(*screen, "Pruebas adicionales");
    QAction* charts = ScreenAction(*screen, "Gráficas");
    if (!tests || !charts) {
        state.SkipWithError("the screen has no windows");
        return;
    }
    tests->trigger();
    charts->trigger();
    FindControl<QPushButton>(*screen, GENERATE_BUTTON)->click();
    UntilPainted(*screen);
    const QList<QWidget*> windows = OpenWindows(*screen);
    if (windows.size() != 2) state.SkipWithError("the two windows did not open");
    QWidget* reopened = click == WindowsClick::OpenTests ? windows.front() : windows.back();
    for (auto _ : state) {
        switch (click) {
            case WindowsClick::Generate: FindControl<QPushButton>(*screen, GENERATE_BUTTON)->click(); break;
            case WindowsClick::Period: FindControl<QPushButton>(*screen, PERIOD_BUTTON)->click(); break;
            case WindowsClick::OpenTests:
            case WindowsClick::OpenCharts:
                state.PauseTiming();
                reopened->close();
                QCoreApplication::processEvents();
                state.ResumeTiming();
                (click == WindowsClick::OpenTests ? tests : charts)->trigger();
                break;
        }
        UntilPainted(*screen);
    }
    for (QWidget* window : OpenWindows(*screen)) window->close();
}

// The standard generator's screen with both windows open, clicked and keyed.
void RegisterStandardGeneratorWithWindows(ScreenRegistry& screens) {
    const MethodCase standard{"multiplicativo", ScreenId::Form4, {"1", "16807", "2147483647"}};
    QWidget* screen = &PreparedScreen(screens, standard);
    const struct {
        const char* name;
        WindowsClick click;
    } clicks[] = {{"generar", WindowsClick::Generate},
                  {"periodo", WindowsClick::Period},
                  {"ctrl_p", WindowsClick::OpenTests},
                  {"ctrl_g", WindowsClick::OpenCharts}};
    for (const auto& click : clicks) {
        benchmark::RegisterBenchmark((std::string("ConVentanas/") + standard.name + "/" + click.name).c_str(),
                                     BenchWithWindows, screen, click.click)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Measured without a display, the same everywhere, unless --x11 asks for
    // the X server's.
    const bool onX11 = argc > 1 && std::string_view(argv[1]) == "--x11";
    if (onX11) {
        for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
        --argc;
    }
    qputenv("QT_QPA_PLATFORM", onX11 ? "xcb" : "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ScreenRegistry screens;

    for (const MethodCase& method : METHOD_CASES) {
        QWidget* screen = &PreparedScreen(screens, method);
        benchmark::RegisterBenchmark(("Generar/" + std::string(method.name)).c_str(), BenchGenerate,
                                     screen, method.screen, false);
        benchmark::RegisterBenchmark(("GenerarConPintado/" + std::string(method.name)).c_str(),
                                     BenchGenerate, screen, method.screen, true);
        if (onX11) {
            benchmark::RegisterBenchmark(("GenerarHastaPixeles/" + std::string(method.name)).c_str(),
                                         BenchGenerateUntilPixels, screen, method.screen)
                ->UseRealTime();
        }
    }
    if (onX11) {
        benchmark::RegisterBenchmark("RondaX", BenchRoundTrip)->UseRealTime();
        benchmark::RegisterBenchmark("RepintadoHastaPixeles/lineal", BenchRepaintUntilPixels,
                                     &screens.Screen(ScreenId::Form3), ScreenId::Form3)
            ->UseRealTime();
    }
    // The checks are the same code on every screen. The multiplicative run
    // of 16807 modulo 2^31 - 1 has no repeat among its 50 values, so the
    // period search makes all 1,225 comparisons.
    const struct {
        const char* name;
        std::string_view button;
    } checks[] = {{"periodo", PERIOD_BUTTON},
                  {"medias", MEAN_TEST_BUTTON},
                  {"varianza", VARIANCE_TEST_BUTTON},
                  {"chi_cuadrada", CHI_SQUARE_BUTTON}};
    QWidget* multiplicative = &screens.Screen(ScreenId::Form4);
    for (const auto& check : checks) {
        benchmark::RegisterBenchmark(("Prueba/" + std::string(check.name)).c_str(), BenchCheck,
                                     multiplicative, check.button);
    }

    // A parameter box, a result box of the right column and the list, by the
    // box's paste slot and by Ctrl+V.
    const MethodTable& linear = *FindMethodTable(ScreenId::Form3);
    QWidget* linearScreen = &screens.Screen(ScreenId::Form3);
    const struct {
        const char* name;
        QWidget* box;
        bool multiLine;
    } boxes[] = {
        {"parametro", FindControl<QLineEdit>(*linearScreen, linear.inputs.front()), false},
        {"resultado", FindControl<QLineEdit>(*linearScreen, linear.roles.meanResultBox), false},
        {"lista", FindControl<QPlainTextEdit>(*linearScreen, linear.roles.outputList), true},
    };
    const struct {
        const char* name;
        PasteWay way;
    } ways[] = {{"Pegar", PasteWay::Slot}, {"PegarCtrlV", PasteWay::Keys}};
    for (const auto& way : ways) {
        for (const auto& box : boxes) {
            for (const PastedText& pasted : PastedTexts()) {
                const bool lines = pasted.text.contains(QLatin1Char('\n'));
                if (lines && !box.multiLine) continue;
                benchmark::RegisterBenchmark(
                    (std::string(way.name) + "/" + box.name + "/" + pasted.name).c_str(), BenchPaste,
                    linearScreen, box.box, &pasted.text, way.way)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
    for (const auto& box : boxes) {
        for (const PastedText& pasted : PastedTexts()) {
            if (pasted.text.contains(QLatin1Char('\n'))) continue;
            benchmark::RegisterBenchmark((std::string("Tecla/") + box.name + "/" + pasted.name).c_str(),
                                         BenchKeyInFullBox, linearScreen, box.box, &pasted.text)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }

    RegisterStandardGeneratorWithWindows(screens);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
