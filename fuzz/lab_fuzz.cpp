// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of velmora-lab: the readers of Datos.bdl and of text files,
// and the reading of the arguments with what every command then prints. The
// commands run in memory only: no file is read or written (pruebas is only
// parsed here; folder_walk_fuzz reads files), and a run is kept short so
// that the fuzzer stays fast.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "lab/command_line.h"
#include "lab/commands.h"
#include "lab/file_checks.h"
#include "lab/method_names.h"
#include "lab/value_files.h"
#include "numbers/number_rules.h"

namespace {

constexpr int FUZZ_MAX_COUNT = 2000;

// The states of a run with a modulus m are whole numbers of magnitude below
// |m| (IntegerMod rounds, and its remainder takes the dividend's sign), the
// additive method's five of them: under these moduli the cycle search ends
// within some 760 000 steps. The middle-digit methods keep four digits a state.
constexpr double SMALL_MODULUS = 4096;
constexpr double SMALL_ADDITIVE_MODULUS = 8;

bool CycleSearchIsShort(const MethodTexts& run) {
    if (ParameterNames(run.method).back() != "m") return true;
    const double m = std::fabs(RoundHalfEven(TextToNumber(run.texts.back())));
    return m <= (run.method == Method::Additive ? SMALL_ADDITIVE_MODULUS : SMALL_MODULUS);
}

nlohmann::json Parsed(const std::ostringstream& out) { return nlohmann::json::parse(out.str()); }

// ciclo in both forms, and teoria, which measures the same cycle.
void RunCycleAndTheory(const MethodTexts& run) {
    Check(run.texts.size() == static_cast<std::size_t>(InputCount(run.method)));
    if (!CycleSearchIsShort(run)) return;
    std::ostringstream text, json, err;
    Check(RunCycle({run, ReportFormat::Text}, text, err) == EXIT_DONE);
    Check(RunCycle({run, ReportFormat::Json}, json, err) == EXIT_DONE);
    const nlohmann::json cycle = Parsed(json);
    // A cycle, or none and its reason.
    Check(cycle["ciclo"].is_null() == cycle["cola"].is_null());
    Check(cycle["ciclo"].is_null() != cycle["motivo"].is_null());
    if (!cycle["ciclo"].is_null()) Check(cycle["ciclo"].get<std::uint64_t>() >= 1);
    Check(text.str().starts_with("Cola (μ)\t") && text.str().ends_with("\n"));
    Check((text.str().find("Ciclo (λ)\t—\n") != std::string::npos) == cycle["ciclo"].is_null());

    std::ostringstream theoryText, theoryJson, theoryErr;
    const int theoryStatus = RunTheory({run, ReportFormat::Text}, theoryText, theoryErr);
    Check(RunTheory({run, ReportFormat::Json}, theoryJson, theoryErr) == theoryStatus);
    Check(theoryText.str().starts_with("Método: ") && theoryText.str().ends_with("\n"));
    const nlohmann::json theory = Parsed(theoryJson);
    // A refusal (a negative or broken m, a modulus beyond 2^53) says why, in
    // its JSON and on err, and measures nothing further here.
    if (theoryStatus != EXIT_DONE) {
        Check(theoryStatus == EXIT_BAD_INPUT && !theory["motivo"].is_null() && !theoryErr.str().empty());
        return;
    }
    Check(theory["ciclo"] == cycle["ciclo"] && theory["cola"] == cycle["cola"]);
    Check(err.str().empty());
}

// A reading has a file or a one-line message, never both.
void CheckReading(const ValueFileReading& reading) {
    Check(reading.file.has_value() != !reading.error.empty());
    Check(reading.error.find('\n') == std::string::npos);
    if (!reading.file) return;
    Check(reading.file->values.size() >= 2);
    std::ostringstream sink;
    const FileChecks tests = RunFileChecks(*reading.file, DEFAULT_ALPHA);
    WriteTestsTsv(sink, tests);
    sink << TestsText(tests)
         << TestsJson(tests).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Arguments separated by NUL bytes.
std::vector<std::string> Arguments(std::string_view bytes) {
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= bytes.size(); ++k) {
        if (k == bytes.size() || bytes[k] == '\0') {
            arguments.emplace_back(bytes.substr(start, k - start));
            start = k + 1;
        }
    }
    return arguments;
}

// A command line on one method's run, built so that any input reaches the
// run: generar, ciclo or teoria, the method's word, maybe --formato json,
// then "--" and the method's texts.
std::vector<std::string> MethodCommandLine(FuzzInput& input) {
    static const char* const kCommands[] = {"generar", "ciclo", "teoria"};
    const std::uint8_t pick = input.Byte();
    const Method method = ALL_METHODS[input.Byte() % std::size(ALL_METHODS)];
    std::vector<std::string> words = {kCommands[pick % 3], std::string(MethodName(method))};
    if (pick & 4) words.insert(words.end(), {"--formato", "json"});
    words.push_back("--");
    for (std::string& text : input.Texts(InputCount(method))) words.push_back(std::move(text));
    return words;
}

void RunArguments(const std::vector<std::string>& arguments) {
    const Command command = ParseCommandLine(arguments);
    std::ostringstream out, err;
    if (const auto* answer = std::get_if<ImmediateAnswer>(&command)) {
        Check(answer->status == EXIT_DONE || answer->status == EXIT_BAD_INPUT);
        if (answer->status == EXIT_BAD_INPUT) {
            // One line, begun by the program's name.
            Check(answer->err.starts_with("velmora-lab: ") && answer->err.ends_with("\n"));
            Check(answer->err.find('\n') == answer->err.size() - 1);
        }
    } else if (const auto* generate = std::get_if<GenerateCommand>(&command)) {
        GenerateCommand inMemory = *generate;
        inMemory.count = std::min(inMemory.count, FUZZ_MAX_COUNT);
        inMemory.exportPath.reset();
        Check(inMemory.texts.size() == static_cast<std::size_t>(InputCount(inMemory.method)));
        // The json holds the run's cycle.
        if (inMemory.format == ListFormat::Json && !CycleSearchIsShort(inMemory)) return;
        Check(RunGenerate(inMemory, out, err) == EXIT_DONE);
        if (inMemory.format == ListFormat::Json) Check(Parsed(out)["valores"].size() <= std::size_t{FUZZ_MAX_COUNT});
    } else if (const auto* tables = std::get_if<TablesCommand>(&command)) {
        Check(tables->alpha > 0.0 && tables->alpha < 1.0);
        Check(RunTables(*tables, out, err) == EXIT_DONE);
    } else if (const auto* cycle = std::get_if<CycleCommand>(&command)) {
        RunCycleAndTheory(*cycle);
    } else if (const auto* theory = std::get_if<TheoryCommand>(&command)) {
        RunCycleAndTheory(*theory);
    } else if (const auto* tests = std::get_if<TestsCommand>(&command)) {
        Check(!tests->files.empty() && tests->alpha > 0.0 && tests->alpha < 1.0);
    } else {
        Check(false);  // a command this target does not know yet
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: CheckReading(ReadTextValues("f.txt", bytes, data[0] / 4 % 2 == 0 ? '.' : ',')); break;
        case 1: CheckReading(ReadExportBytes("f.bdl", bytes)); break;
        case 2: RunArguments(Arguments(bytes)); break;
        default: {
            FuzzInput input(data + 1, size - 1);
            RunArguments(MethodCommandLine(input));
            break;
        }
    }
    return 0;
}
