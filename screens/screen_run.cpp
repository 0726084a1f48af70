// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_run.h"

#include <QEvent>
#include <QWidget>

#include "analysis/run_title.h"
#include "generators/method.h"
#include "screens/screen_builder.h"

namespace {

QString ShortCaption(std::string_view caption) {
    // Drops at most one blank in front and one point at the end, so " Lineal." becomes "Lineal".
    // An empty caption stays empty.
    if (caption.starts_with(' ')) caption.remove_prefix(1);
    if (caption.ends_with('.')) caption.remove_suffix(1);
    return ToQString(caption);
}

}  // namespace

ScreenRun::ScreenRun(QWidget& screen, const MethodTable& table, const MethodState& state)
    : QObject(&screen),
      screen_(screen),
      table_(table),
      state_(state),
      caption_(ShortCaption(table.screen.caption)),
      texts_(table.inputs.size()) {
    screen.installEventFilter(this);
    // Until something is generated the search runs on blank texts, one per input box.
    StartSearch();
}

QString ScreenRun::WindowTitle(const char* window) const {
    return QString::fromStdString(WindowTitleOf(window, caption_.toStdString()));
}

std::span<const double> ScreenRun::Values() const {
    // Position 0 is skipped: the view covers uniform[1] to uniform[SEQUENCE_LENGTH]. It is no
    // copy, so it shows whatever state_ holds when read.
    return std::span<const double>(state_.sequence.uniform).subspan(1, SEQUENCE_LENGTH);
}

QString ScreenRun::CycleText() const {
    return cycle_ ? QString::fromStdString(CycleDescription(*cycle_)) : QString::fromUtf8(CYCLE_SEARCHING_TEXT);
}

ReportInput ScreenRun::Report(double alpha) const {
    ReportInput input;
    input.method = caption_.toStdString();
    input.alpha = alpha;
    input.values = Values();
    input.cycle = cycle_;
    input.cycleSearching = !cycle_;
    input.parameters = Parameters();
    return input;
}

std::vector<ReportParameter> ScreenRun::Parameters() const {
    if (!generated_) return {};
    return ParametersOf(texts_);
}

std::vector<ReportParameter> ScreenRun::ParametersOf(const std::vector<std::string>& texts) const {
    std::vector<ReportParameter> parameters;
    const std::span<const std::string_view> names = ParameterNames(table_.method);
    for (std::size_t i = 0; i < texts.size() && i < names.size(); ++i) parameters.push_back({std::string(names[i]), texts[i]});
    return parameters;
}

QString ScreenRun::Description() const {
    return QString::fromStdString(RunDescription(caption_.toStdString(), Parameters()));
}

QString ScreenRun::DescriptionWith(const std::vector<std::string>& texts) const {
    return QString::fromStdString(RunDescription(caption_.toStdString(), ParametersOf(texts)));
}

void ScreenRun::Record(std::vector<std::string> texts) {
    // The order matters: StartSearch() copies texts_, and listeners to Changed() must already find
    // the new texts and no old cycle.
    texts_ = std::move(texts);
    generated_ = true;
    StartSearch();
    emit Changed();
}

bool ScreenRun::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous hide is the desktop's (minimizing): the screen stays current.
    if (watched == &screen_ && !event->spontaneous()) {
        // Once Stop() has been called with no cycle found, the next Show finds neither a cycle nor
        // a running search and starts afresh. A cycle already found is kept.
        if (event->type() == QEvent::Hide) {
            search_.Stop();
        } else if (event->type() == QEvent::Show && !cycle_ && !search_.Running()) {
            StartSearch();
        }
    }
    // The filter only watches: false lets the screen handle the event itself.
    return false;
}

void ScreenRun::StartSearch() {
    cycle_.reset();
    // The job owns copies of the method and texts, so a later Record() can replace texts_ while it
    // still runs.
    search_.Start(
        [method = table_.method, texts = texts_](const StopToken& stop) { return FindCycle(method, texts, stop); },
        [this](CycleSearch search) {
            // Stored before the signal, so that Cycle() answers its listeners.
            cycle_ = search;
            emit CycleFound();
        });
}
