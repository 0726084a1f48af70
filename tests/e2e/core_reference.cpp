// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the core computes for one run of a method, so that the
// end-to-end test can hold the program's screens against it.
//
// Usage: core_reference list|export METHOD [TEXT...]
//        core_reference report METHOD CAPTION [LABEL TEXT]...
//   list    the text of the method's list, CR LF line ends included
//   export  the bytes that exporting that run writes to Datos.bdl
//   report  the text of «Copiar informe» at α = 0.05 for that run, with the
//           method's CAPTION and each box's LABEL beside its TEXT
// METHOD is one of the names in the table below; the TEXTs are what the user
// types into the method's boxes, top to bottom.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.h"
#include "checks/checks.h"
#include "export/export_sequence.h"
#include "generators/cycle.h"
#include "generators/generators.h"

namespace {

struct NamedMethod {
    std::string_view name;
    Method method;
};

constexpr NamedMethod METHODS[] = {
    {"linear", Method::Linear},
    {"multiplicative", Method::Multiplicative},
    {"additive", Method::Additive},
    {"quadratic", Method::Quadratic},
    {"middle-square", Method::MiddleSquare},
    {"middle-product", Method::MiddleProduct},
    {"constant-multiplier", Method::ConstantMultiplier},
    {"blum-blum-shub", Method::BlumBlumShub},
};

int Usage() {
    std::fputs("usage: core_reference list|export METHOD [TEXT...]\n"
               "       core_reference report METHOD CAPTION [LABEL TEXT]...\nmethods:",
               stderr);
    for (const NamedMethod& method : METHODS) {
        std::fprintf(stderr, " %.*s", static_cast<int>(method.name.size()), method.name.data());
    }
    std::fputs("\n", stderr);
    return 2;
}

// The report of the run that the typed texts make, as the window copies it.
std::string Report(const NamedMethod& method, int argc, char** argv) {
    ReportInput input;
    input.method = argv[3];
    std::vector<std::string> texts;
    for (int i = 4; i + 1 < argc; i += 2) {
        input.parameters.push_back({argv[i], argv[i + 1]});
        texts.emplace_back(argv[i + 1]);
    }
    GeneratedSequence sequence;
    GenerateForScreen(method.method, texts, sequence);
    input.values = CheckedValues(sequence);
    input.cycle = FindCycle(method.method, texts);
    return BuildReport(input);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string_view output = argv[1];
    const std::string_view name = argv[2];
    const bool report = output == "report";
    if (output != "list" && output != "export" && !(report && argc >= 4 && argc % 2 == 0)) {
        return Usage();
    }
    for (const NamedMethod& method : METHODS) {
        if (method.name != name) {
            continue;
        }
        std::string bytes;
        if (report) {
            bytes = Report(method, argc, argv);
        } else {
            const std::vector<std::string> texts(argv + 3, argv + argc);
            GeneratedSequence sequence;
            const std::string list = GenerateForScreen(method.method, texts, sequence);
            bytes = output == "list" ? list : ExportBytes(sequence);
        }
        // Binary-exact: the list keeps its CR LF, the export its TABs.
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
    }
    return Usage();
}
