// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/run_output.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/report.h"
#include "generators/list_lines.h"
#include "generators/method_run.h"
#include "lab/method_names.h"
#include "numbers/number_text.h"

namespace {

// Text gathered up to this size goes out at once.
constexpr std::size_t OUTPUT_PIECE = std::size_t{1} << 16;

// The list's values, each with its position from 1, in the order the list
// shows them; a run's last values that the list leaves out (UnlistedTail)
// are held back, and handed on at the end only when asked to.
using ListedValue = std::function<void(std::size_t position, double value)>;

// listed counts the values handed on while the run goes, without a tail handed over after it; the
// flags in ending rest on that count.
struct StreamedRun {
    RunEnding ending;
    std::size_t listed = 0;
};

// Each value waits in held until as many newer ones as the tail is long stand behind it, so the
// tail is known without knowing in advance where the run ends. With a tail of 1 and three values,
// the first goes out when the second arrives, the second when the third does, and the third stays
// held.
StreamedRun StreamRun(Method method, std::span<const std::string> texts, int count, bool handTheTail,
                      const ListedValue& listed) {
    const std::size_t behind = UnlistedTail(method);
    std::deque<std::pair<std::size_t, double>> held;
    StreamedRun run;
    bool someValueIsNotZero = false;
    const RunEnd end = RunMethodInPieces(method, texts, static_cast<std::size_t>(count),
                                         [&](std::size_t first, std::span<const double> uniform) {
                                             for (std::size_t k = 0; k < uniform.size(); ++k) {
                                                 // Tested before the value is held, so the tail
                                                 // counts too: listed zeros followed by a nonzero
                                                 // tail do not make allZero true.
                                                 someValueIsNotZero = someValueIsNotZero || uniform[k] != 0;
                                                 held.emplace_back(first + k, uniform[k]);
                                                 if (held.size() <= behind) continue;
                                                 listed(held.front().first, held.front().second);
                                                 held.pop_front();
                                                 ++run.listed;
                                             }
                                         });
    if (end.refusal) run.ending.stopMessage = RefusalLine(*end.refusal);
    // A refusal at the first step also lists nothing, but it is told by stopMessage and leaves
    // listEmpty false.
    run.ending.listEmpty = run.listed == 0 && !end.refusal;
    run.ending.allZero = run.listed > 0 && !end.refusal && !someValueIsNotZero;
    // The tail is among the produced values of a whole run with a list.
    if (handTheTail && !end.refusal && run.listed > 0) {
        // Held positions follow on from the last one listed, so the numbering has no gap. After a
        // refusal, or with nothing listed, the held values are dropped.
        for (const auto& [position, value] : held) listed(position, value);
    }
    return run;
}

// Text written out in pieces.
class PieceWriter {
public:
    // The room beyond OUTPUT_PIECE lets a line cross the limit before Ready flushes it, as a rule
    // without a new allocation.
    explicit PieceWriter(std::ostream& out) : out_(out) { text_.reserve(OUTPUT_PIECE + 256); }
    // The last piece, shorter than OUTPUT_PIECE, goes out here, so the stream must outlive the
    // writer and the output is complete only once the writer is gone.
    ~PieceWriter() { Flush(); }
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;
    std::string& Text() { return text_; }
    void Ready() {
        if (text_.size() >= OUTPUT_PIECE) Flush();
    }
    void Flush() {
        out_ << text_;
        text_.clear();
    }

private:
    std::ostream& out_;
    std::string text_;
};

// The screen's lines for the values as they come, with LF.
void AppendListLine(std::string& text, Method method, std::size_t position, double value) {
    // Marks where this line begins, so that a CR LF already in the text is not touched if fewer
    // than two characters are added.
    const std::size_t start = text.size();
    AppendListLines(text, method, std::span<const double>(&value, 1), position);
    // The screen's CR LF becomes the terminal's LF.
    if (text.size() >= start + 2 && text.ends_with("\r\n")) text.erase(text.size() - 2, 1);
}

std::string JsonString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A value as JSON at out: the shortest text that reads back to it; null for none. Returns the end.
char* WriteJsonNumber(char* out, double value) {
    // JSON has no infinity or NaN, so those become null and the array keeps one item per value.
    if (std::isfinite(value)) return WriteFullPrecision(out, value);
    constexpr std::string_view NONE = "null";
    return std::copy(NONE.begin(), NONE.end(), out);
}

}  // namespace

RunEnding WriteListLines(std::ostream& out, Method method, std::span<const std::string> texts, int count) {
    PieceWriter writer(out);
    const StreamedRun run = StreamRun(method, texts, count, false, [&](std::size_t position, double value) {
        AppendListLine(writer.Text(), method, position, value);
        writer.Ready();
    });
    // Added after the last listed line, so the refusal closes the list; the writer's destructor
    // sends it out.
    if (!run.ending.stopMessage.empty()) writer.Text() += run.ending.stopMessage + "\n";
    return run.ending;
}

RunEnding WriteValueLines(std::ostream& out, Method method, std::span<const std::string> texts, int count,
                          char decimalPoint) {
    PieceWriter writer(out);
    // Passing true hands over the tail as well, so these lines can go beyond what WriteListLines
    // shows for the same run.
    const StreamedRun run = StreamRun(method, texts, count, true, [&](std::size_t position, double value) {
        AppendNumberedValueLine(writer.Text(), position, value, decimalPoint);
        writer.Ready();
    });
    return run.ending;
}

RunEnding WriteRunJson(std::ostream& out, Method method, std::span<const std::string> texts, int count,
                       const CycleSearch& cycle) {
    // "desbordamiento" comes before "lineas" in the keys' order: a first run,
    // which keeps nothing, tells how the run ends.
    const RunEnding ending = StreamRun(method, texts, count, false, [](std::size_t, double) {}).ending;
    // Reading a key of a const json requires that it exist; CycleJson gives "cola", "ciclo" and
    // "motivo" in both of its cases.
    const nlohmann::json cycleFields = CycleJson(cycle);
    PieceWriter writer(out);
    std::string& text = writer.Text();
    const auto key = [&](std::string_view name) { text += "  " + JsonString(name) + ": "; };
    // Ends with a comma, so a field can never be the object's last member; the last one here is an
    // array, closed without a comma.
    const auto field = [&](std::string_view name, const std::string& value) {
        key(name);
        text += value + ",\n";
    };
    // An array with an item a line; empty as [].
    bool empty = true;
    // open, item and close share the one flag empty, so an array must be closed before the next is
    // opened, and arrays cannot be nested.
    const auto open = [&](std::string_view name) {
        key(name);
        text += '[';
        empty = true;
    };
    const auto item = [&](std::string_view value) {
        // The comma goes before every item but the first, so the end of the array need not be
        // known while values stream in.
        text += empty ? "\n    " : ",\n    ";
        text += value;
        empty = false;
        writer.Ready();
    };
    const auto close = [&](const char* after) {
        text += empty ? "]" : "\n  ]";
        text += after;
    };

    // The object is written by hand to avoid holding the whole run, so the keys' sorted order is
    // kept only by the order of these calls.
    text += "{\n";
    field("cantidad", IntegerToText(count));
    field("ciclo", cycleFields["ciclo"].dump());
    field("cola", cycleFields["cola"].dump());
    field("desbordamiento", ending.stopMessage.empty() ? "null" : JsonString(ending.stopMessage));
    open("lineas");
    std::string line;
    // The method runs again here and once more for "valores": three computations in place of
    // storing the run. The parts agree only if each run gives the same values.
    StreamRun(method, texts, count, false, [&](std::size_t position, double value) {
        line.clear();
        AppendListLine(line, method, position, value);
        // Takes off the LF that AppendListLine leaves; the line must not be empty.
        line.pop_back();
        item(JsonString(line));
    });
    if (!ending.stopMessage.empty()) item(JsonString(ending.stopMessage));
    close(",\n");
    field("metodo", JsonString(MethodName(method)));
    field("motivo", cycleFields["motivo"].dump());
    open("textos");
    for (const std::string& typed : texts) item(JsonString(typed));
    close(",\n");
    open("valores");
    char number[NUMBER_TEXT_ROOM];
    // The buffer number is reused for each value, since item copies the text before the next one
    // is written.
    StreamRun(method, texts, count, true, [&](std::size_t, double value) {
        item(std::string_view(number, static_cast<std::size_t>(WriteJsonNumber(number, value) - number)));
    });
    close("\n}\n");
    return ending;
}

nlohmann::json CycleJson(const CycleSearch& search) {
    if (search.outcome != CycleSearch::Outcome::Found)
        return {{"cola", nullptr}, {"ciclo", nullptr}, {"motivo", CycleDescription(search)}};
    return {{"cola", search.tail}, {"ciclo", search.length}, {"motivo", nullptr}};
}

std::string CycleText(const CycleSearch& search) {
    const bool found = search.outcome == CycleSearch::Outcome::Found;
    const auto count = [found](std::uint64_t value) {
        // Without a cycle found, the search's tail and length are not shown at all, whatever they
        // hold.
        return found ? IntegerToText(static_cast<long long>(value)) : std::string(NO_VALUE);
    };
    std::string text = "Cola (μ)\t" + count(search.tail) + "\nCiclo (λ)\t" + count(search.length) + "\n";
    if (!found) text += "Motivo\t" + CycleDescription(search) + "\n";
    return text;
}
