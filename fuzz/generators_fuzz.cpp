// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of every generator: any typed texts, through the runs of
// any length and through the screens' own generators of 50 values. Nothing
// that is not finite may come out, the list is whole lines, a refusal is
// the list's last line, and both paths agree.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "generators/generators.h"
#include "generators/method_run.h"

namespace {

// A run is kept short so that the fuzzer stays fast; 50 is the screens'.
constexpr int FUZZ_MAX_COUNT = 120;

void CheckRun(const MethodRun& run, int count) {
    Check(run.uniform.size() == static_cast<std::size_t>(count));
    for (const double u : run.uniform) Check(std::isfinite(u));
    Check(run.list.find("inf") == std::string::npos && run.list.find("nan") == std::string::npos);
    if (!run.list.empty()) Check(run.list.ends_with("\r\n"));
    if (!run.stopMessage.empty()) {
        Check(run.stopMessage.find('\n') == std::string::npos);
        Check(run.list.ends_with(run.stopMessage + "\r\n"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const Method method = ALL_METHODS[input.Byte() % std::size(ALL_METHODS)];
    const int count = 1 + input.Byte() % FUZZ_MAX_COUNT;
    const std::vector<std::string> texts = input.Texts(InputCount(method));

    const MethodRun run = RunMethod(method, texts, count);
    CheckRun(run, count);

    const MethodRun screenRun = RunMethod(method, texts, SEQUENCE_LENGTH);
    CheckRun(screenRun, SEQUENCE_LENGTH);
    GeneratedSequence sequence;
    // Left-over values of an earlier generation must not leak into this one.
    sequence.uniform.fill(0.75);
    const std::string list = GenerateForScreen(method, texts, sequence);
    Check(list == screenRun.list);
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) Check(sequence.uniform[i] == screenRun.uniform[i - 1]);
    // The first values of a longer run are those of a shorter one.
    for (int i = 0; i < std::min(count, SEQUENCE_LENGTH); ++i) {
        if (run.stopMessage.empty() && screenRun.stopMessage.empty()) {
            Check(run.uniform[i] == screenRun.uniform[i]);
        }
    }
    return 0;
}
