// The tab-separated report of «Copiar informe», built once for the window and
// the command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generators/cycle.h"

struct ReportParameter {
    std::string label;  // the input box's label caption
    std::string text;   // the typed text, exactly
};

struct ReportInput {
    std::string method;  // the screen's caption without its leading blank or final point; empty: no «Método» line
    std::vector<ReportParameter> parameters;
    double alpha = 0.05;
    std::span<const double> values;
    std::optional<CycleSearch> cycle;  // none: no «Ciclo» line
};

// Lines ended by LF, numbers by the shortest round-trip rule with a zero
// before the point and the given decimal point, "—" where there is none.
std::string BuildReport(const ReportInput& input, char decimalPoint = '.');
