// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/analysis_windows.h"

#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <QWidget>

#include "checks/checks.h"
#include "generators/method_recurrence.h"
#include "screens/additional_tests_window.h"
#include "screens/charts_window.h"
#include "screens/period_lattice_window.h"
#include "screens/screen_builder.h"
#include "screens/screen_menu.h"

namespace {

std::string_view LabelCaptionOf(const ScreenTable& screen, std::string_view box) {
    for (const ControlRow& row : screen.controls) {
        if (row.kind == ControlKind::Label && row.buddy == box) return row.caption;
    }
    return {};
}

QString ShortCaption(std::string_view caption) {
    if (caption.starts_with(' ')) caption.remove_prefix(1);
    if (caption.ends_with('.')) caption.remove_suffix(1);
    return ToQString(caption);
}

// A new window goes beside its screen where the desktop has room for it,
// on the side it prefers first, so that it covers none of the screen.
void PlaceBeside(QWidget& window, const QWidget& screen, bool rightFirst) {
    const QRect desktop = screen.screen()->availableGeometry();
    const QRect frame = screen.frameGeometry();
    // The window's own frame is not known before it is shown: leave room for one.
    const QSize size = window.size() + (frame.size() - screen.size());
    constexpr int GAP = 8;
    const int right = frame.right() + 1 + GAP;
    const int left = frame.left() - GAP - size.width();
    const bool fitsRight = right + size.width() <= desktop.right() + 1;
    const bool fitsLeft = left >= desktop.left();
    if (!fitsRight && !fitsLeft) return;
    const int x = (rightFirst ? fitsRight : !fitsLeft) ? right : left;
    const int y = std::clamp(frame.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - size.height()));
    window.move(x, y);
}

// Owns the screen's two windows: opens each once, and hides and shows the
// open ones with their screen, so that no window of a screen that is gone
// stays in front of the next one.
class AnalysisWindows : public QObject {
public:
    AnalysisWindows(QWidget& screen, ScreenRun& run) : QObject(&screen), screen_(screen), run_(run) {
        screen.installEventFilter(this);
    }

    void OpenTests() { Open(tests_, true); }
    void OpenCharts() { Open(charts_, false); }
    void OpenPeriodLattice() { Open(lattice_, true); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &screen_ || event->spontaneous()) return false;
        if (event->type() == QEvent::Hide) {
            shownWithScreen_.clear();
            for (QWidget* window : {static_cast<QWidget*>(tests_), static_cast<QWidget*>(charts_),
                                    static_cast<QWidget*>(lattice_)}) {
                if (window && window->isVisible()) {
                    shownWithScreen_.emplace_back(window);
                    window->hide();
                }
            }
        } else if (event->type() == QEvent::Show) {
            for (const QPointer<QWidget>& window : shownWithScreen_) {
                if (window) window->show();
            }
            shownWithScreen_.clear();
        }
        return false;
    }

private:
    template <typename Window>
    void Open(QPointer<Window>& window, bool rightFirst) {
        if (!window) {
            window = new Window(screen_, run_);
            PlaceBeside(*window, screen_, rightFirst);
        }
        window->show();
        window->raise();
        window->activateWindow();
    }

    QWidget& screen_;
    ScreenRun& run_;
    QPointer<AdditionalTestsWindow> tests_;
    QPointer<ChartsWindow> charts_;
    QPointer<PeriodLatticeWindow> lattice_;
    std::vector<QPointer<QWidget>> shownWithScreen_;
};

}  // namespace

ScreenRun::ScreenRun(QWidget& screen, const MethodTable& table, const MethodState& state)
    : QObject(&screen),
      table_(table),
      state_(state),
      caption_(ShortCaption(table.screen.caption)),
      texts_(table.inputs.size()) {
    for (std::string_view box : table.inputs) {
        parameters_.push_back({std::string(LabelCaptionOf(table.screen, box)), {}});
    }
}

std::span<const double> ScreenRun::Values() const {
    return std::span<const double>(state_.sequence.uniform).subspan(1, SEQUENCE_LENGTH);
}

const CycleSearch& ScreenRun::Cycle() {
    if (!cycle_) cycle_ = FindCycle(table_.method, texts_);
    return *cycle_;
}

std::vector<std::string> ScreenRun::StateNames(std::uint64_t count) const {
    // The generator's own steps, as the cycle search takes them.
    return VisitRecurrence(table_.method, texts_, [count](const auto& recurrence) {
        std::vector<std::string> names;
        if (count == 0 || !recurrence.Generates()) return names;
        auto stepped = recurrence.Start();
        while (!stepped.refusal) {
            names.push_back(FullPrecisionText(recurrence.Raw(stepped.state)));
            if (names.size() == count) break;
            stepped = recurrence.Step(stepped.state);
        }
        return names;
    });
}

ReportInput ScreenRun::Report(double alpha) {
    return {.method = caption_.toStdString(),
            .parameters = parameters_,
            .alpha = alpha,
            .values = Values(),
            .cycle = Cycle()};
}

void ScreenRun::Record(std::vector<std::string> texts) {
    texts_ = std::move(texts);
    for (std::size_t i = 0; i < parameters_.size(); ++i) parameters_[i].text = texts_[i];
    cycle_.reset();
    emit Changed();
}

QString AnalysisWindowTitle(const char* window, const ScreenRun& run) {
    return QString::fromUtf8(window) + QStringLiteral(" — ") + run.Caption();
}

void CloseOnEscape(QWidget& window) {
    auto* close = new QAction(QStringLiteral("Cerrar"), &window);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state) {
    auto* run = new ScreenRun(screen, table, state);
    auto* windows = new AnalysisWindows(screen, *run);
    AddScreenAction(screen, "Pruebas adicionales", QKeySequence(Qt::CTRL | Qt::Key_P),
                    [windows] { windows->OpenTests(); });
    AddScreenAction(screen, "Gráficas", QKeySequence(Qt::CTRL | Qt::Key_G),
                    [windows] { windows->OpenCharts(); });
    AddScreenAction(screen, "Período y retícula", QKeySequence(Qt::CTRL | Qt::Key_R),
                    [windows] { windows->OpenPeriodLattice(); });
    return *run;
}
