// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of velmora-lab: the readers of Datos.bdl and of text files,
// and the reading of the arguments with what the commands then print. The
// commands run in memory only: no file is read or written, and a run is
// kept short so that the fuzzer stays fast.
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
#include "lab/value_files.h"

namespace {

constexpr int FUZZ_MAX_COUNT = 2000;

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

void RunArguments(std::string_view bytes) {
    const Command command = ParseCommandLine(Arguments(bytes));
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
        Check(RunGenerate(inMemory, out, err) == EXIT_DONE);
    } else if (const auto* tables = std::get_if<TablesCommand>(&command)) {
        Check(tables->alpha > 0.0 && tables->alpha < 1.0);
        Check(RunTables(*tables, out, err) == EXIT_DONE);
    } else if (const auto* cycle = std::get_if<CycleCommand>(&command)) {
        Check(cycle->texts.size() == static_cast<std::size_t>(InputCount(cycle->method)));
    } else {
        Check(!std::get<TestsCommand>(command).files.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: CheckReading(ReadTextValues("f.txt", bytes, data[0] / 3 % 2 == 0 ? '.' : ',')); break;
        case 1: CheckReading(ReadExportBytes("f.bdl", bytes)); break;
        default: RunArguments(bytes); break;
    }
    return 0;
}
