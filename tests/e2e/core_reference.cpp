// Prints what the core computes for one run of a method, so that the
// end-to-end test can hold the program's screens against it.
//
// Usage: core_reference list|export METHOD [TEXT...]
//   list    the text of the method's list, CR LF line ends included
//   export  the bytes that exporting that run writes to Datos.bdl
// METHOD is one of the names in the table below; the TEXTs are what the user
// types into the method's boxes, top to bottom.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_sequence.h"
#include "generators/generators.h"

namespace {

struct Method {
    std::string_view name;
    Generator generate;
};

constexpr Method METHODS[] = {
    {"linear", GenerateLinear},
    {"multiplicative", GenerateMultiplicative},
    {"additive", GenerateAdditive},
    {"quadratic", GenerateQuadratic},
    {"middle-square", GenerateMiddleSquare},
    {"middle-product", GenerateMiddleProduct},
    {"constant-multiplier", GenerateConstantMultiplier},
    {"blum-blum-shub", GenerateBlumBlumShub},
};

int Usage() {
    std::fputs("usage: core_reference list|export METHOD [TEXT...]\nmethods:", stderr);
    for (const Method& method : METHODS) {
        std::fprintf(stderr, " %.*s", static_cast<int>(method.name.size()), method.name.data());
    }
    std::fputs("\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string_view output = argv[1];
    const std::string_view name = argv[2];
    if (output != "list" && output != "export") {
        return Usage();
    }
    for (const Method& method : METHODS) {
        if (method.name != name) {
            continue;
        }
        const std::vector<std::string> texts(argv + 3, argv + argc);
        GeneratedSequence sequence;
        const std::string list = method.generate(texts, sequence);
        const std::string bytes = output == "list" ? list : ExportBytes(sequence);
        // Binary-exact: the list keeps its CR LF, the export its TABs.
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
    }
    return Usage();
}
