// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/command_line.h"

#include <CLI/CLI.hpp>

#include <cmath>

#include "analysis/report.h"
#include "lab/method_names.h"
#include "lab/number_tokens.h"
#include "lab/visible_text.h"
#include "numbers/number_rules.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0"
#endif

namespace {

constexpr std::string_view PROGRAM = "velmora-lab";

ImmediateAnswer Refusal(const std::string& message) {
    return {"", std::string(PROGRAM) + ": " + message + "\n", EXIT_BAD_INPUT};
}

// CLI11 takes "-.5" for the short option "-." (it leaves only "-" and a
// digit to positionals); such a text is hidden behind a mark that no option
// begins with and uncovered after parsing. An argument that itself begins
// with the mark gets one more, so uncovering is exact.
constexpr char HIDDEN = '\x1f';

std::string Hidden(const std::string& argument) {
    const bool negativeNumber = argument.starts_with('-') && ReadNumber(argument).used > 0;
    if (negativeNumber || argument.starts_with(HIDDEN)) return HIDDEN + argument;
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string::npos && equals + 1 < argument.size() &&
        argument[equals + 1] == HIDDEN)
        return argument.substr(0, equals + 1) + HIDDEN + argument.substr(equals + 1);
    return argument;
}

std::string Uncovered(std::string value) {
    if (value.starts_with(HIDDEN)) value.erase(0, 1);
    return value;
}

std::string Quoted(std::string_view text) { return "«" + VisibleText(text) + "»"; }

std::optional<double> ReadAlpha(const std::string& text, std::string& error) {
    const std::optional<double> alpha = WholeNumber(text);
    if (!alpha) {
        error = NotANumberMessage("--alfa", text);
        return std::nullopt;
    }
    if (!(*alpha > 0.0 && *alpha < 1.0)) {
        error = "--alfa debe estar entre 0 y 1, sin incluirlos; se dio " + VisibleText(text);
        return std::nullopt;
    }
    return alpha;
}

std::optional<int> ReadCount(const std::string& text, std::string& error) {
    const std::optional<double> count = WholeNumber(text);
    if (!count || !(*count >= 1 && *count <= MAX_COUNT) || std::trunc(*count) != *count) {
        error = "--cantidad debe ser un número entero de 1 a " + IntegerToText(MAX_COUNT) + "; se dio " +
                Quoted(text);
        return std::nullopt;
    }
    return static_cast<int>(*count);
}

template <typename Format>
std::optional<Format> ReadFormat(const std::string& text, std::initializer_list<std::pair<std::string_view, Format>> names,
                                 std::string& error) {
    std::string list;
    for (const auto& [name, format] : names) {
        if (name == text) return format;
        list += list.empty() ? "" : ", ";
        list += name;
    }
    error = "--formato: " + Quoted(text) + " no es un formato; use " + list;
    return std::nullopt;
}

// CLI11's own texts in Spanish.
void SpeakSpanish(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", "Uso");
    formatter->label("OPTIONS", "OPCIONES");
    formatter->label("SUBCOMMAND", "ORDEN");
    formatter->label("Positionals", "Argumentos");
    formatter->label("REQUIRED", "(obligatorio)");
    formatter->column_width(34);
}

// The methods and what their texts are, for the help of «generar».
std::string MethodsHelp() {
    std::string help = "Métodos y sus textos, en el orden de la pantalla:\n";
    for (Method method : ALL_METHODS) {
        const std::string_view name = MethodName(method);
        help += "  " + std::string(name) + std::string(26 - name.size(), ' ') + std::string(InputDescription(method)) + "\n";
    }
    return help + "\nVea también man velmora-lab.";
}

// What is left when the arguments named nothing the program knows.
std::string UnknownArgument(const std::string& argument, bool commandGiven) {
    if (!commandGiven && !argument.starts_with('-'))
        return "orden desconocida " + Quoted(argument) + "; las órdenes son generar, pruebas, tablas y teoria";
    if (argument.starts_with('-')) return "opción desconocida " + Quoted(argument) + "; vea velmora-lab --ayuda";
    return "argumento de más " + Quoted(argument) + "; vea velmora-lab --ayuda";
}

// A CLI11 refusal in Spanish, naming the option when the refusal names one.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& app) {
    const std::string what = error.what();
    std::string option;
    for (const CLI::App* command : app.get_subcommands({})) {
        for (const CLI::Option* candidate : command->get_options()) {
            for (const std::string& name : candidate->get_lnames()) {
                if (what.find("--" + name) != std::string::npos) option = "--" + name;
            }
        }
    }
    const std::string kind = error.get_name();
    if (kind == "ArgumentMismatch" && !option.empty()) return "a la opción " + option + " le falta su valor";
    if (!option.empty()) return "la opción " + option + " no admite ese valor; vea velmora-lab --ayuda";
    return "no se entienden los argumentos; vea velmora-lab --ayuda";
}

// The method's word and its texts, checked as «generar» and «teoria» read
// them: the refusal's message, or none.
std::optional<std::string> ReadMethodTexts(std::string method, std::vector<std::string>& texts, Method& known,
                                           std::vector<std::string>& read) {
    method = Uncovered(method);
    const std::optional<Method> named = MethodByName(method);
    if (method.empty()) return "falta el método: " + MethodNameList();
    if (!named) return "método desconocido " + Quoted(method) + "; los métodos son " + MethodNameList();
    known = *named;
    for (std::string& text : texts) read.push_back(Uncovered(std::move(text)));
    const auto expected = static_cast<std::size_t>(InputCount(known));
    if (read.size() != expected)
        return method + " lee " + IntegerToText(static_cast<long long>(expected)) +
               (expected == 1 ? " texto (" : " textos (") + std::string(InputDescription(known)) + "); se " +
               (read.size() == 1 ? "dio " : "dieron ") + IntegerToText(static_cast<long long>(read.size()));
    return std::nullopt;
}

}  // namespace

Command ParseCommandLine(std::span<const std::string> arguments) {
    CLI::App app("Generación de Velmora para el profesor: reproduce las corridas de los ocho métodos\n"
                 "y prueba archivos de números con las pruebas de las pantallas y las adicionales.",
                 std::string(PROGRAM));
    SpeakSpanish(app);
    // Inherited by the commands; an option given twice keeps its last value.
    app.option_defaults()->group("Opciones")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help,--ayuda", "Muestra esta ayuda y termina");
    app.set_version_flag("--version", std::string(PROGRAM) + " " + VELMORA_VERSION, "Muestra la versión y termina");
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.footer("Ejemplos:\n"
               "  velmora-lab generar lineal 7 5 3 16\n"
               "  velmora-lab pruebas Datos.bdl\n"
               "  velmora-lab teoria multiplicativo 1 65539 2147483648\n"
               "  velmora-lab pruebas --formato tsv alumnos/*.bdl > notas.tsv\n"
               "\nVea también man velmora-lab.");

    std::string method;
    std::vector<std::string> texts;
    std::string count = IntegerToText(DEFAULT_COUNT);
    std::string listFormat = "lista";
    std::string exportPath;
    CLI::App* generate = app.add_subcommand("generar", "Lista los valores de un método para los textos de sus casillas");
    generate->group("Órdenes");
    // CLI11 pads by bytes: one blank more for the two bytes of "É".
    generate->add_option("MÉTODO", method, " Uno de los ocho métodos de abajo")->type_name("");
    generate->add_option("TEXTO", texts, "Los textos de las casillas, en el orden de la pantalla")->type_name("");
    generate->add_option("--cantidad", count, "Cuántos valores (50 por omisión, hasta 10000000)")->type_name("N");
    generate->add_option("--formato", listFormat, "lista (como la pantalla), tsv o json")->type_name("FORMATO");
    generate->add_option("--bdl", exportPath, "Escribe también el Datos.bdl de los 50 primeros valores")
        ->type_name("RUTA");
    generate->footer(MethodsHelp());

    const std::string alphaHelp = "Nivel de significación (" + FullPrecisionText(DEFAULT_ALPHA) + " por omisión)";
    std::vector<std::string> files;
    std::string testsAlpha = FullPrecisionText(DEFAULT_ALPHA);
    std::string reportFormat = "texto";
    bool strict = false;
    CLI::App* tests = app.add_subcommand("pruebas", "Prueba archivos Datos.bdl o de texto con las diez pruebas");
    tests->group("Órdenes");
    tests->add_option("ARCHIVO", files, "Un Datos.bdl, un archivo de números o - (la entrada estándar)")->type_name("");
    tests->add_option("--alfa", testsAlpha, alphaHelp)->type_name("A");
    tests->add_option("--formato", reportFormat, "texto, tsv (el informe de «Copiar informe») o json")
        ->type_name("FORMATO");
    tests->add_flag("--estricto", strict, "Termina con estado 1 si alguna prueba se rechaza");

    std::string tablesAlpha = FullPrecisionText(DEFAULT_ALPHA);
    CLI::App* tables = app.add_subcommand("tablas", "Los cuatro valores de tablas de las pantallas para α");
    tables->group("Órdenes");
    tables->add_option("--alfa", tablesAlpha, alphaHelp)->type_name("A");

    std::string theoryMethod;
    std::vector<std::string> theoryTexts;
    std::string theoryFormat = "texto";
    CLI::App* theory = app.add_subcommand("teoria", "Por qué este período y esta retícula: condiciones, período y prueba espectral");
    theory->group("Órdenes");
    theory->add_option("MÉTODO", theoryMethod, " Uno de los ocho métodos de generar")->type_name("");
    theory->add_option("TEXTO", theoryTexts, "Los textos de las casillas, en el orden de la pantalla")->type_name("");
    theory->add_option("--formato", theoryFormat, "texto o json")->type_name("FORMATO");

    for (CLI::App* command : {generate, tests, tables, theory}) {
        SpeakSpanish(*command);
        command->allow_extras();
        command->set_help_flag("-h,--help,--ayuda", "Muestra esta ayuda y termina");
    }

    std::vector<std::string> reversed;
    reversed.reserve(arguments.size());
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) reversed.push_back(Hidden(*it));
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return ImmediateAnswer{app.help(), "", EXIT_DONE};
    } catch (const CLI::CallForAllHelp&) {
        return ImmediateAnswer{app.help("", CLI::AppFormatMode::All), "", EXIT_DONE};
    } catch (const CLI::CallForVersion& version) {
        return ImmediateAnswer{std::string(version.what()) + "\n", "", EXIT_DONE};
    } catch (const CLI::ParseError& error) {
        return Refusal(ParseErrorText(error, app));
    }
    const bool commandGiven = generate->parsed() || tests->parsed() || tables->parsed() || theory->parsed();
    std::vector<std::string> extra = app.remaining(true);
    // CLI11 keeps the "--" that ended the options among what it left.
    std::erase(extra, "--");
    if (!extra.empty()) return Refusal(UnknownArgument(Uncovered(extra.front()), commandGiven));
    if (!commandGiven) return Refusal("falta la orden: generar, pruebas, tablas o teoria; vea velmora-lab --ayuda");

    std::string error;
    if (generate->parsed()) {
        GenerateCommand command;
        if (const auto refusal = ReadMethodTexts(method, texts, command.method, command.texts)) return Refusal(*refusal);
        const std::optional<int> read = ReadCount(Uncovered(count), error);
        if (!read) return Refusal(error);
        command.count = *read;
        const auto format = ReadFormat<ListFormat>(
            Uncovered(listFormat), {{"lista", ListFormat::List}, {"tsv", ListFormat::Tsv}, {"json", ListFormat::Json}},
            error);
        if (!format) return Refusal(error);
        command.format = *format;
        if (generate->count("--bdl") > 0) {
            command.exportPath = Uncovered(exportPath);
            if (command.exportPath->empty()) return Refusal("--bdl necesita una ruta");
        }
        return command;
    }
    if (theory->parsed()) {
        TheoryCommand command;
        if (const auto refusal = ReadMethodTexts(theoryMethod, theoryTexts, command.method, command.texts))
            return Refusal(*refusal);
        const auto format = ReadFormat<ReportFormat>(Uncovered(theoryFormat),
                                                     {{"texto", ReportFormat::Text}, {"json", ReportFormat::Json}}, error);
        if (!format) return Refusal(error);
        command.format = *format;
        return command;
    }
    if (tests->parsed()) {
        TestsCommand command;
        for (std::string& file : files) command.files.push_back(Uncovered(std::move(file)));
        if (command.files.empty())
            return Refusal("pruebas necesita al menos un archivo (o - para la entrada estándar)");
        const std::optional<double> alpha = ReadAlpha(Uncovered(testsAlpha), error);
        if (!alpha) return Refusal(error);
        command.alpha = *alpha;
        const auto format = ReadFormat<ReportFormat>(
            Uncovered(reportFormat),
            {{"texto", ReportFormat::Text}, {"tsv", ReportFormat::Tsv}, {"json", ReportFormat::Json}}, error);
        if (!format) return Refusal(error);
        command.format = *format;
        command.strict = strict;
        return command;
    }
    const std::optional<double> alpha = ReadAlpha(Uncovered(tablesAlpha), error);
    if (!alpha) return Refusal(error);
    return TablesCommand{*alpha};
}
