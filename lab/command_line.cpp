// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>

#include "analysis/report.h"
#include "analysis/significance.h"
#include "lab/method_names.h"
#include "lab/number_tokens.h"
#include "lab/visible_text.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

#ifndef VELMORA_VERSION
// Used when the build defines no version, so that --version still compiles and answers.
#define VELMORA_VERSION "0"
#endif

namespace {

constexpr std::string_view PROGRAM = "velmora-lab";

// Every refusal goes through here, so all of them begin with the program's name, end in a line
// feed and carry the same exit status. The first text, where help and version put their answer,
// stays empty.
ImmediateAnswer Refused(const std::string& message) {
    return {"", std::string(PROGRAM) + ": " + message + "\n", EXIT_BAD_INPUT};
}

// CLI11 takes "-.5" for the short option "-." (it leaves only "-" and a
// digit to positionals); such a text is hidden behind a mark that no option
// begins with and uncovered after parsing. An argument that itself begins
// with the mark gets one more, so uncovering is exact.
constexpr char HIDDEN = '\x1f';

// Only the start of the argument has to read as a number, so "-5" and "-.5" are hidden, while
// "--alfa" is not. Each value taken from CLI11 must then pass through Uncovered exactly once.
std::string Hidden(const std::string& argument) {
    const bool negativeNumber = argument.starts_with('-') && ReadNumber(argument).used > 0;
    if (negativeNumber || argument.starts_with(HIDDEN)) return HIDDEN + argument;
    // CLI11 splits "--option=value" itself, so a value that begins with the mark needs its extra
    // one after the equals sign. A negative number there needs no hiding, since it is already tied
    // to its option.
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string::npos && equals + 1 < argument.size() &&
        argument[equals + 1] == HIDDEN)
        return argument.substr(0, equals + 1) + HIDDEN + argument.substr(equals + 1);
    return argument;
}

// Takes off a single mark and leaves other texts alone, so the default values, which were never
// hidden, can pass through as well.
std::string Uncovered(std::string value) {
    if (value.starts_with(HIDDEN)) value.erase(0, 1);
    return value;
}

std::optional<double> ReadAlpha(const std::string& text, std::string& error) {
    const std::optional<double> alpha = WholeNumber(text);
    if (!alpha) {
        error = NotANumberMessage("--alfa", text);
        return std::nullopt;
    }
    if (!IsSignificanceLevel(*alpha)) {
        error = "--alfa debe estar entre 0 y 1, sin incluirlos; se dio " + VisibleText(text);
        return std::nullopt;
    }
    return alpha;
}

// A whole number from least (1 unless said) to most for the option, or why not.
std::optional<int> ReadWhole(const std::string& text, std::string_view option, int most, std::string& error,
                             int least = 1) {
    const std::optional<double> value = WholeNumber(text);
    // The range is tested in negated form, so a value that is not a number fails it too, and it is
    // tested before the conversion to int, which therefore fits. 2.5 lies within 1 to 10 but is
    // refused by trunc.
    if (!value || !(*value >= least && *value <= most) || std::trunc(*value) != *value) {
        error = std::string(option) + " debe ser un número entero de " + IntegerToText(least) + " a " +
                IntegerToText(most) + "; se dio " + Quoted(text);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The limit is a parameter because «desarrollo» allows a different largest count from «generar».
std::optional<int> ReadCount(const std::string& text, std::string& error, int most = MAX_COUNT) {
    return ReadWhole(text, "--cantidad", most, error);
}

// The words an option takes, each with its value, in the order of the help.
template <typename Value>
using OptionWords = std::span<const std::pair<std::string_view, Value>>;

// The order of these pairs is what the help, and the list in an error message, show to the user.
constexpr std::pair<std::string_view, ListFormat> LIST_FORMATS[] = {
    {"lista", ListFormat::List}, {"tsv", ListFormat::Tsv}, {"json", ListFormat::Json}};
constexpr std::pair<std::string_view, ReportFormat> REPORT_FORMATS[] = {
    {"texto", ReportFormat::Text}, {"tsv", ReportFormat::Tsv}, {"json", ReportFormat::Json}};
// The reports on one method have no table form, so tsv is left out and ReadFormat refuses it for
// them.
constexpr std::pair<std::string_view, ReportFormat> METHOD_REPORT_FORMATS[] = {
    {"texto", ReportFormat::Text}, {"json", ReportFormat::Json}};
constexpr std::pair<std::string_view, char> DECIMAL_WORDS[] = {{"punto", DECIMAL_POINT}, {"coma", DECIMAL_COMMA}};

// The option's words as the help shows its value, which the bash completion
// offers: "texto|tsv|json".
template <typename Value>
std::string WordsShown(OptionWords<Value> words) {
    // Joins the words with bars, with none before the first; DECIMAL_WORDS becomes punto|coma.
    std::string shown;
    for (const auto& [word, value] : words) shown += (shown.empty() ? "" : "|") + std::string(word);
    return shown;
}

template <typename Format>
std::optional<Format> ReadFormat(const std::string& text, OptionWords<Format> names, std::string& error,
                                 std::string_view option = "--formato", std::string_view kind = "formato") {
    // The list of valid words is gathered during the search and is used only if no word matches.
    // The comparison is exact, so "TSV" is refused. For "--decimal", the option and kind given by
    // the caller complete the message.
    std::string list;
    for (const auto& [name, format] : names) {
        if (name == text) return format;
        list += list.empty() ? "" : ", ";
        list += name;
    }
    error = std::string(option) + ": " + Quoted(text) + " no es un " + std::string(kind) + "; use " + list;
    return std::nullopt;
}

// CLI11's own texts in Spanish.
void SpeakSpanish(CLI::App& app) {
    // The formatter is held by a shared pointer, so the labels set through it remain in the app
    // after this function returns.
    const auto formatter = app.get_formatter();
    formatter->label("Usage", "Uso");
    formatter->label("OPTIONS", "OPCIONES");
    formatter->label("SUBCOMMAND", "ORDEN");
    formatter->label("Positionals", "Argumentos");
    formatter->label("REQUIRED", "(obligatorio)");
    formatter->column_width(34);
}

// The width of a method's name in the help with the blanks after it, as in the
// man page (.TP 26).
constexpr std::size_t METHOD_NAME_WIDTH = 26;

constexpr bool EveryMethodNameFitsItsWidth() {
    for (const MethodWords& words : METHOD_WORDS) {
        // A name as wide as the column is refused too: at least one blank must follow it.
        // MethodsHelp relies on this when it subtracts the name's length from the width, which
        // would otherwise wrap around.
        if (words.labName.size() >= METHOD_NAME_WIDTH) return false;
    }
    return true;
}
static_assert(EveryMethodNameFitsItsWidth(), "a method's name is too long for its column in the help");

// The methods and what their texts are, for the help of «generar».
std::string MethodsHelp() {
    std::string help = "Métodos y sus textos, en el orden de la pantalla:\n";
    for (const MethodWords& words : METHOD_WORDS) {
        const std::string_view name = words.labName;
        // Pads each name to the common width, so the descriptions of the texts start in one
        // column.
        help += "  " + std::string(name) + std::string(METHOD_NAME_WIDTH - name.size(), ' ') +
                TextsHelp(words.method) + "\n";
    }
    return help + "\nVea también man velmora-lab.";
}

// What is left when the arguments named nothing the program knows.
std::string UnknownArgument(const std::string& argument, bool commandGiven, std::string_view commands) {
    // Three cases: with no command given, a plain word must have been meant as one, so the valid
    // ones are listed; a leading dash means an option; anything else is one argument too many for
    // the command.
    if (!commandGiven && !argument.starts_with('-'))
        return "orden desconocida " + Quoted(argument) + "; las órdenes son " + std::string(commands);
    if (argument.starts_with('-')) return "opción desconocida " + Quoted(argument) + "; vea velmora-lab --ayuda";
    return "argumento de más " + Quoted(argument) + "; vea velmora-lab --ayuda";
}

// A CLI11 refusal in Spanish, naming the option when the refusal names one.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& app) {
    // CLI11's message is searched for the long name of an option, since the message itself is in
    // English and cannot be shown. The names come without dashes, so they are added before the
    // search.
    const std::string what = error.what();
    std::string option;
    // The empty filter asks for all commands, not just those parsed, because a failed parse may
    // not have got as far as marking one.
    for (const CLI::App* command : app.get_subcommands({})) {
        for (const CLI::Option* candidate : command->get_options()) {
            for (const std::string& name : candidate->get_lnames()) {
                if (what.find("--" + name) != std::string::npos) option = "--" + name;
            }
        }
    }
    const std::string kind = error.get_name();
    // This kind with a known option is reported as a missing value, as when "--alfa" is the last
    // argument. Other errors that name an option are put down to its value, and the rest get a
    // general answer.
    if (kind == "ArgumentMismatch" && !option.empty()) return "a la opción " + option + " le falta su valor";
    if (!option.empty()) return "la opción " + option + " no admite ese valor; vea velmora-lab --ayuda";
    return "no se entienden los argumentos; vea velmora-lab --ayuda";
}


// --alfa's help, from the default α.
std::string AlphaHelp() { return "Nivel de significación (" + FullPrecisionText(DEFAULT_ALPHA) + " por omisión)"; }

// --cantidad's help, from the default and the largest count.
std::string CountHelp() {
    // Built from the same constants that the default and the check use, so the help cannot drift
    // from what is accepted.
    return "Cuántos valores (" + IntegerToText(DEFAULT_COUNT) + " por omisión, hasta " + IntegerToText(MAX_COUNT) + ")";
}

std::optional<char> ReadDecimal(const std::string& text, std::string& error) {
    // The type has to be named: the array of pairs converts to a span, but Value cannot be deduced
    // through that conversion.
    return ReadFormat<char>(text, DECIMAL_WORDS, error, "--decimal", "separador");
}

// Each command's options are bound to values that the command's reader then
// checks; the reader returns the command or its refusal.
struct CommandSyntax {
    // Owned by the main CLI::App, so the pointer holds only while that object lives.
    // ParseCommandLine calls the reader before it returns.
    CLI::App* app = nullptr;
    // Must be called after the parse, when the bound values hold what was typed.
    std::function<Command()> read;
};

// Common set-up of every command, which gives it the Spanish labels and the same help flags as the
// main program.
CLI::App* AddCommand(CLI::App& program, const char* name, const char* description) {
    CLI::App* command = program.add_subcommand(name, description);
    command->group("Órdenes");
    SpeakSpanish(*command);
    // Words that fit nowhere are kept instead of raising an error of CLI11; ParseCommandLine
    // collects them afterwards and words the refusal through UnknownArgument.
    command->allow_extras();
    command->set_help_flag("-h,--help,--ayuda", "Muestra esta ayuda y termina");
    return command;
}

// MÉTODO TEXTO..., shared by the commands on one method's run.
struct MethodTextArguments {
    // Method and texts are held as CLI11 stored them, possibly still with the mark of Hidden,
    // until ReadMethodTexts uncovers them.
    std::string method;
    std::vector<std::string> texts;
};

// CLI11 keeps references to the two fields and writes to them during the parse, so arguments must
// outlive this call. The callers keep it in shared options for that reason.
void AddMethodTexts(CLI::App& command, MethodTextArguments& arguments) {
    // CLI11 pads by bytes: one blank more for the two bytes of "É".
    command.add_option("MÉTODO", arguments.method, " Uno de los ocho métodos de abajo")->type_name("");
    command.add_option("TEXTO", arguments.texts, "Los textos de las casillas, en el orden de la pantalla")
        ->type_name("");
    command.footer(MethodsHelp());
}

// Gives the method with its texts, or the refusal for the first thing wrong: no method, an unknown
// one, then a wrong number of texts.
std::variant<MethodTexts, ImmediateAnswer> ReadMethodTexts(MethodTextArguments& arguments) {
    const std::string method = Uncovered(arguments.method);
    const std::optional<Method> known = MethodByName(method);
    // An empty name is tested before an unknown one, so that leaving the method out is reported as
    // missing and not as a method called nothing.
    if (method.empty()) return Refused("falta el método: " + MethodNameList());
    if (!known) return Refused("método desconocido " + Quoted(method) + "; los métodos son " + MethodNameList());
    MethodTexts read{*known, {}};
    // The texts are moved out of the arguments, so a reader can be run only once for each parse.
    // They are passed on as typed, without any check that they are numbers.
    for (std::string& text : arguments.texts) read.texts.push_back(Uncovered(std::move(text)));
    const auto expected = static_cast<std::size_t>(InputCount(read.method));
    // The number must be exact, neither fewer nor more. «lineal 7 5 3» has three of its four
    // texts, and the message then names both numbers and what each text is.
    if (read.texts.size() != expected)
        return Refused(std::string(MethodName(read.method)) + " lee " + IntegerToText(static_cast<long long>(expected)) +
                       (expected == 1 ? " texto (" : " textos (") + TextsHelp(read.method) +
                       "); se " + (read.texts.size() == 1 ? "dio " : "dieron ") +
                       IntegerToText(static_cast<long long>(read.texts.size())));
    return read;
}

// «generar»
CommandSyntax GenerateSyntax(CLI::App& program) {
    struct Options {
        MethodTextArguments run;
        // Defaults are kept as text, like typed values, so both go through the same reading and
        // the same checks.
        std::string count = IntegerToText(DEFAULT_COUNT);
        std::string format = "lista";
        std::string decimal = "punto";
        std::string exportPath;
    };
    // The options must outlive this function: CLI11 writes to them during the parse and the reader
    // reads them later. The reader's copy of the shared pointer keeps them alive until then.
    auto options = std::make_shared<Options>();
    CLI::App* command = AddCommand(program, "generar", "Lista los valores de un método para los textos de sus casillas");
    AddMethodTexts(*command, options->run);
    command->add_option("--cantidad", options->count, CountHelp())->type_name("N");
    command->add_option("--formato", options->format, "lista (como la pantalla), tsv o json")
        ->type_name(WordsShown<ListFormat>(LIST_FORMATS));
    command->add_option("--decimal", options->decimal, "punto (por omisión) o coma, para tsv")
        ->type_name(WordsShown<char>(DECIMAL_WORDS));
    command->add_option("--bdl", options->exportPath, "Escribe también el Datos.bdl de los 50 primeros valores")
        ->type_name("RUTA");
    return {command, [options, command]() -> Command {
                auto run = ReadMethodTexts(options->run);
                // A refusal is itself a valid Command, so it is returned as it is and the
                // remaining options are not looked at.
                if (auto* refusal = std::get_if<ImmediateAnswer>(&run)) return *refusal;
                GenerateCommand read;
                // The method and its texts are the base part of the command, and this assigns that
                // part alone. The other fields are filled one by one below, and the first bad one
                // ends the reading.
                static_cast<MethodTexts&>(read) = std::get<MethodTexts>(std::move(run));
                std::string error;
                const std::optional<int> count = ReadCount(Uncovered(options->count), error);
                if (!count) return Refused(error);
                read.count = *count;
                const auto format = ReadFormat<ListFormat>(Uncovered(options->format), LIST_FORMATS, error);
                if (!format) return Refused(error);
                read.format = *format;
                const std::optional<char> decimal = ReadDecimal(Uncovered(options->decimal), error);
                if (!decimal) return Refused(error);
                read.decimalPoint = *decimal;
                // Counting the uses tells an option left out from one given with an empty path.
                // Left out, exportPath stays unset and nothing is exported; given empty, it is
                // refused.
                if (command->count("--bdl") > 0) {
                    read.exportPath = Uncovered(options->exportPath);
                    if (read.exportPath->empty()) return Refused("--bdl necesita una ruta");
                }
                return read;
            }};
}

// «pruebas»
CommandSyntax TestsSyntax(CLI::App& program) {
    struct Options {
        std::vector<std::string> files;
        std::string alpha = FullPrecisionText(DEFAULT_ALPHA);
        std::string format = "texto";
        // One separator serves both for reading the files and for writing texto and tsv, as the
        // help of --decimal says.
        std::string decimal = "punto";
        bool summary = false;
        bool strict = false;
        bool workings = false;
        std::string parametersList;
        std::string output;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = AddCommand(program, "pruebas", "Prueba archivos Datos.bdl o de texto con las once pruebas");
    command->add_option("ARCHIVO", options->files,
                        "Un Datos.bdl, un archivo de números, una carpeta (sus Datos.bdl) o - (la entrada estándar)")
        ->type_name("");
    command->add_option("--alfa", options->alpha, AlphaHelp())->type_name("A");
    // The word xlsx is added by hand because it is not a ReportFormat: the reader recognises it by
    // name and sets a workbook path in place of a format.
    command->add_option("--formato", options->format,
                        "texto, tsv (el informe de «Copiar informe»), json o xlsx (la tabla de la clase en un libro)")
        ->type_name(WordsShown<ReportFormat>(REPORT_FORMATS) + "|xlsx");
    command->add_option("--salida", options->output, "Con --formato xlsx: el libro que se escribe")->type_name("RUTA");
    command->add_option("--decimal", options->decimal, "punto (por omisión) o coma, al leer y en texto y tsv")
        ->type_name(WordsShown<char>(DECIMAL_WORDS));
    command->add_flag("--resumen", options->summary, "Una fila por archivo: la tabla de la clase");
    command->add_flag("--estricto", options->strict, "Termina con estado 1 si alguna prueba se rechaza");
    command->add_flag("--desarrollo", options->workings,
                      "Tras cada informe, el desarrollo de cada prueba: sus clases con O, E y (O − E)²/E, o sus pasos");
    command->add_option("--parametros", options->parametersList,
                        "Con --resumen: una lista «carpeta TAB método TAB textos…» para comprobar cada entrega")
        ->type_name("LISTA");
    command->footer("Ejemplos:\n"
                    "  velmora-lab pruebas ana/Datos.bdl\n"
                    "  velmora-lab pruebas --alfa 0.01 - < valores.txt\n"
                    "  velmora-lab generar lineal 7 5 3 16 --cantidad 1000 --formato tsv | velmora-lab pruebas -\n"
                    "  velmora-lab pruebas --resumen --formato tsv --decimal coma entregas/ > notas.tsv\n"
                    "  velmora-lab pruebas --resumen --formato xlsx --salida notas.xlsx entregas/\n"
                    "  velmora-lab pruebas --resumen --parametros lista.tsv entregas/\n"
                    "  velmora-lab pruebas --resumen --estricto entregas/\n"
                    "  velmora-lab pruebas --desarrollo ana/Datos.bdl\n"
                    "\nVea también man velmora-lab.");
    return {command, [options, command]() -> Command {
                TestsCommand read;
                // Each file name is uncovered as well, since one that begins like a negative
                // number was hidden before the parse.
                for (std::string& file : options->files) read.files.push_back(Uncovered(std::move(file)));
                if (read.files.empty())
                    return Refused("pruebas necesita al menos un archivo (o - para la entrada estándar)");
                std::string error;
                const std::optional<double> alpha = ReadAlpha(Uncovered(options->alpha), error);
                if (!alpha) return Refused(error);
                read.alpha = *alpha;
                const std::string formatName = Uncovered(options->format);
                // Decided before ReadFormat, which does not know xlsx and would refuse it.
                const bool workbook = formatName == "xlsx";
                // Whether --salida was given matters in both branches: a workbook cannot do
                // without it, and the other formats do not accept it.
                const bool output = command->count("--salida") > 0;
                if (workbook) {
                    // A workbook is bytes for a file, never for the terminal or a pipe.
                    if (!output) return Refused("--formato xlsx escribe un libro: diga dónde con --salida notas.xlsx");
                    read.workbookPath = Uncovered(options->output);
                    if (read.workbookPath->empty()) return Refused("--salida necesita una ruta");
                    // A workbook holds the class table, so it implies --resumen. That is why
                    // --parametros works with xlsx alone, and why --desarrollo is refused with it.
                    read.summary = true;
                } else {
                    if (output) return Refused("--salida es para --formato xlsx; las demás formas van a la salida estándar");
                    const auto format = ReadFormat<ReportFormat>(formatName, REPORT_FORMATS, error);
                    // Completes the list that ReadFormat wrote, so the message ends in "texto,
                    // tsv, json o xlsx".
                    if (!format) return Refused(error + " o xlsx");
                    read.format = *format;
                }
                const std::optional<char> decimal = ReadDecimal(Uncovered(options->decimal), error);
                if (!decimal) return Refused(error);
                read.decimalPoint = *decimal;
                // Joined with or, because a plain assignment would undo the summary that a
                // workbook has just set.
                read.summary = read.summary || options->summary;
                read.strict = options->strict;
                read.workings = options->workings;
                // Checked only now that summary has its final value, whether it came from the flag
                // or from xlsx.
                if (read.workings && read.summary) return Refused("--desarrollo es para los informes de cada archivo, no para --resumen");
                if (command->count("--parametros") > 0) {
                    // The list checks each submission against the table's rows, so without a
                    // summary there is nothing to apply it to. This is tested before the path, so
                    // it is the refusal given when both are wrong.
                    if (!read.summary) return Refused("--parametros va con --resumen");
                    read.parametersList = Uncovered(options->parametersList);
                    if (read.parametersList->empty()) return Refused("--parametros necesita una ruta");
                }
                return read;
            }};
}

// «tablas»
CommandSyntax TablesSyntax(CLI::App& program) {
    // A single option needs no struct, but its text must still be shared with the reader, as it is
    // written only when the parse runs.
    auto alpha = std::make_shared<std::string>(FullPrecisionText(DEFAULT_ALPHA));
    CLI::App* command = AddCommand(program, "tablas", "Los cuatro valores de tablas de las pantallas para α");
    command->add_option("--alfa", *alpha, AlphaHelp())->type_name("A");
    return {command, [alpha]() -> Command {
                std::string error;
                const std::optional<double> read = ReadAlpha(Uncovered(*alpha), error);
                // The message from ReadAlpha already names the option, so it is passed on
                // unchanged.
                if (!read) return Refused(error);
                return TablesCommand{*read};
            }};
}

// A command that reads a method's texts and prints one report of them in
// texto or json: «ciclo» and «teoria».
template <typename ReportCommand>
CommandSyntax MethodReportSyntax(CLI::App& program, const char* name, const char* description) {
    // ReportCommand must have MethodTexts as a base and a format field; the reader fills nothing
    // else. The type returned is what sets «ciclo» and «teoria» apart, since their options are the
    // same.
    struct Options {
        MethodTextArguments run;
        std::string format = "texto";
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = AddCommand(program, name, description);
    AddMethodTexts(*command, options->run);
    command->add_option("--formato", options->format, "texto o json")
        ->type_name(WordsShown<ReportFormat>(METHOD_REPORT_FORMATS));
    return {command, [options]() -> Command {
                auto run = ReadMethodTexts(options->run);
                if (auto* refusal = std::get_if<ImmediateAnswer>(&run)) return *refusal;
                ReportCommand read;
                static_cast<MethodTexts&>(read) = std::get<MethodTexts>(std::move(run));
                std::string error;
                // Read with the same words as the help shows, so tsv is refused here with a list
                // of only texto and json.
                const auto format = ReadFormat<ReportFormat>(Uncovered(options->format), METHOD_REPORT_FORMATS, error);
                if (!format) return Refused(error);
                read.format = *format;
                return read;
            }};
}

CommandSyntax CycleSyntax(CLI::App& program) {
    // Only the command type, the name and the description differ from «teoria»; a change to the
    // shared options reaches both.
    return MethodReportSyntax<CycleCommand>(program, "ciclo",
                                            "La cola μ y el ciclo λ de la corrida, como en «Pruebas adicionales»");
}

CommandSyntax TheorySyntax(CLI::App& program) {
    return MethodReportSyntax<TheoryCommand>(
        program, "teoria", "Por qué este período y esta retícula: condiciones, período y prueba espectral");
}

// «--formato texto|tsv|json» and «--decimal punto|coma» of an order that
// writes a table: its options, and their reading into the command.
struct TableFormOptions {
    std::string format = "texto";
    std::string decimal = "punto";
};

// The two fields are bound by reference, so options must live until the command has been read; the
// callers keep it inside their shared options. The help texts are parameters because the orders
// word them differently.
void AddTableForm(CLI::App& command, TableFormOptions& options, const std::string& formatHelp,
                  const std::string& decimalHelp) {
    command.add_option("--formato", options.format, formatHelp)->type_name(WordsShown<ReportFormat>(REPORT_FORMATS));
    command.add_option("--decimal", options.decimal, decimalHelp)->type_name(WordsShown<char>(DECIMAL_WORDS));
}

// The form into read.format and read.decimalPoint; why not, otherwise.
template <typename Read>
std::optional<std::string> ReadTableForm(const TableFormOptions& options, Read& read) {
    // An empty result means success here, the reverse of the other readers. On failure read may
    // already hold the format, which does no harm as the caller then returns the refusal and drops
    // the command.
    std::string error;
    const auto format = ReadFormat<ReportFormat>(Uncovered(options.format), REPORT_FORMATS, error);
    if (!format) return error;
    read.format = *format;
    const std::optional<char> decimal = ReadDecimal(Uncovered(options.decimal), error);
    if (!decimal) return error;
    read.decimalPoint = *decimal;
    return std::nullopt;
}

// «desarrollo»
CommandSyntax WorkingSyntax(CLI::App& program) {
    struct Options {
        MethodTextArguments run;
        std::string count = IntegerToText(DEFAULT_COUNT);
        TableFormOptions form;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command =
        AddCommand(program, "desarrollo", "La recurrencia paso a paso: estado, operación, siguiente estado y número");
    AddMethodTexts(*command, options->run);
    // The limit in this help and the one passed to ReadCount below must be the same constant, or
    // the help would promise counts that are refused.
    command->add_option("--cantidad", options->count,
                        "Cuántos valores (" + IntegerToText(DEFAULT_COUNT) + " por omisión, hasta " +
                            IntegerToText(MAX_WORKING_COUNT) + ")")
        ->type_name("N");
    AddTableForm(*command, options->form, "texto (columnas alineadas), tsv o json",
                 "punto (por omisión) o coma, para texto y tsv");
    return {command, [options]() -> Command {
                auto run = ReadMethodTexts(options->run);
                if (auto* refusal = std::get_if<ImmediateAnswer>(&run)) return *refusal;
                WorkingCommand read;
                static_cast<MethodTexts&>(read) = std::get<MethodTexts>(std::move(run));
                std::string error;
                // Passes its own limit in place of the default, MAX_COUNT.
                const std::optional<int> count = ReadCount(Uncovered(options->count), error, MAX_WORKING_COUNT);
                if (!count) return Refused(error);
                read.count = *count;
                // The condition holds when there is a refusal; otherwise read has its format and
                // separator by now.
                if (const std::optional<std::string> refusal = ReadTableForm(options->form, read)) return Refused(*refusal);
                return read;
            }};
}

// «repetir»
constexpr std::pair<std::string_view, RepetitionSeeds> SEED_WORDS[] = {
    {"consecutivas", RepetitionSeeds::Consecutive}, {"bloques", RepetitionSeeds::Blocks}};

CommandSyntax RepeatSyntax(CLI::App& program) {
    struct Options {
        MethodTextArguments run;
        std::string runs = IntegerToText(DEFAULT_REPETITIONS);
        std::string count = IntegerToText(DEFAULT_REPETITION_COUNT);
        // Has to be one of the words in SEED_WORDS, because the default is looked up there just
        // like a typed word.
        std::string seeds = "consecutivas";
        std::string alpha = FullPrecisionText(DEFAULT_ALPHA);
        TableFormOptions form;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command =
        AddCommand(program, "repetir", "Las once pruebas sobre k corridas: la fracción rechazada frente a α");
    AddMethodTexts(*command, options->run);
    // The help takes the default and the limit from the constants that the reader uses.
    command->add_option("--veces", options->runs,
                        "Cuántas corridas (" + IntegerToText(DEFAULT_REPETITIONS) + " por omisión, hasta " +
                            IntegerToText(MOST_REPETITIONS) + ")")
        ->type_name("K");
    command->add_option("--cantidad", options->count,
                        "Valores de cada corrida (" + IntegerToText(DEFAULT_REPETITION_COUNT) + " por omisión, hasta " +
                            IntegerToText(MOST_REPETITION_COUNT) + ")")
        ->type_name("N");
    command->add_option("--semillas", options->seeds,
                        "consecutivas: la primera semilla es 1, 2, …, k; bloques: k tramos seguidos de una corrida")
        ->type_name(WordsShown<RepetitionSeeds>(SEED_WORDS));
    command->add_option("--alfa", options->alpha, AlphaHelp())->type_name("A");
    AddTableForm(*command, options->form, "texto, tsv o json", "punto (por omisión) o coma, en texto y tsv");
    return {command, [options]() -> Command {
                auto run = ReadMethodTexts(options->run);
                if (auto* refusal = std::get_if<ImmediateAnswer>(&run)) return *refusal;
                RepeatCommand read;
                static_cast<MethodTexts&>(read) = std::get<MethodTexts>(std::move(run));
                std::string error;
                // Runs and count are read by the same function with different limits, and the
                // option's name is passed so that the message says which of them is wrong.
                const std::optional<int> runs = ReadWhole(Uncovered(options->runs), "--veces", MOST_REPETITIONS, error);
                if (!runs) return Refused(error);
                read.plan.runs = *runs;
                const std::optional<int> count =
                    ReadWhole(Uncovered(options->count), "--cantidad", MOST_REPETITION_COUNT, error);
                if (!count) return Refused(error);
                read.plan.count = *count;
                // ReadFormat serves for any list of words; naming the option and the kind keeps
                // its message from speaking of "--formato".
                const auto seeds = ReadFormat<RepetitionSeeds>(Uncovered(options->seeds), SEED_WORDS, error,
                                                               "--semillas", "modo de semillas");
                if (!seeds) return Refused(error);
                read.plan.seeds = *seeds;
                const std::optional<double> alpha = ReadAlpha(Uncovered(options->alpha), error);
                if (!alpha) return Refused(error);
                read.plan.alpha = *alpha;
                // Read last, so an error in the plan is reported before one in the form of the
                // table.
                if (const std::optional<std::string> refusal = ReadTableForm(options->form, read)) return Refused(*refusal);
                return read;
            }};
}

// «ejercicios»
CommandSyntax ExercisesSyntax(CLI::App& program) {
    struct Options {
        // The one option here without a default: the exercises depend on the seed, so the reader
        // insists that the user give it.
        std::string seed;
        std::string count = IntegerToText(DEFAULT_EXERCISES);
        std::string format = "texto";
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = AddCommand(program, "ejercicios",
                                   "Los ejercicios de «Practicar» de una semilla, con sus respuestas y su desarrollo");
    command->add_option("--semilla", options->seed,
                        "La semilla, un entero de 0 a " + IntegerToText(MOST_EXERCISE_SEED) +
                            " (obligatoria): la misma da los mismos ejercicios")
        ->type_name("N");
    command->add_option("--cantidad", options->count,
                        "Cuántos ejercicios (" + IntegerToText(DEFAULT_EXERCISES) + " por omisión, uno de cada tipo; hasta " +
                            IntegerToText(MOST_EXERCISES) + ")")
        ->type_name("K");
    command->add_option("--formato", options->format, "texto o json")
        ->type_name(WordsShown<ReportFormat>(METHOD_REPORT_FORMATS));
    return {command, [command, options]() -> Command {
                // The requirement is checked here and not left to CLI11, so that the refusal is in
                // Spanish and states the range of the seed.
                if (command->count("--semilla") == 0)
                    return Refused("ejercicios necesita --semilla N, un número entero de 0 a " +
                                   IntegerToText(MOST_EXERCISE_SEED));
                ExercisesCommand read;
                std::string error;
                // The last argument lowers the smallest value to 0, as the help says; for every
                // other whole-number option it is 1. The largest seed has to fit in an int for
                // this conversion.
                const std::optional<int> seed = ReadWhole(Uncovered(options->seed), "--semilla",
                                                          static_cast<int>(MOST_EXERCISE_SEED), error, 0);
                if (!seed) return Refused(error);
                // The value is at least 0 by the check above, so the change to an unsigned type
                // keeps it as it is.
                read.seed = static_cast<std::uint64_t>(*seed);
                const std::optional<int> count = ReadWhole(Uncovered(options->count), "--cantidad", MOST_EXERCISES, error);
                // The count has limits of its own, from 1 to MOST_EXERCISES, and is refused
                // outside them, not cut down to fit.
                if (!count) return Refused(error);
                read.count = *count;
                const auto format = ReadFormat<ReportFormat>(Uncovered(options->format), METHOD_REPORT_FORMATS, error);
                if (!format) return Refused(error);
                read.format = *format;
                return read;
            }};
}

// "a, b y c" or "a, b o c".
std::string Listed(const std::vector<CommandSyntax>& commands, std::string_view last) {
    std::string text;
    for (std::size_t k = 0; k < commands.size(); ++k) {
        // The last separator brings its own blanks, such as " y ", and replaces the comma before
        // the final name. Three names give "generar, pruebas y tablas"; a single name gets no
        // separator.
        if (k > 0) text += k + 1 == commands.size() ? std::string(last) : ", ";
        text += commands[k].app->get_name();
    }
    return text;
}

}  // namespace

// Turns the arguments, without the program's name, into a command or an immediate answer. CLI11
// first stores the texts in the options of each command; then leftover words and a missing order
// are refused; only then does the reader of the given command check the values. The order matters,
// because the readers take for granted that the parse succeeded.
Command ParseCommandLine(std::span<const std::string> arguments) {
    CLI::App app("Generación de Velmora para el profesor: reproduce las corridas de los ocho métodos\n"
                 "y prueba archivos de números con las pruebas de las pantallas y las adicionales.",
                 std::string(PROGRAM));
    SpeakSpanish(app);
    // Inherited by the commands; an option given twice keeps its last value.
    app.option_defaults()->group("Opciones")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help,--ayuda", "Muestra esta ayuda y termina");
    app.set_version_flag("--version", std::string(PROGRAM) + " " + VELMORA_VERSION, "Muestra la versión y termina");
    // As in the commands, unplaced words are kept for a refusal of our own, here those that come
    // before any order.
    app.allow_extras();
    // None is allowed so that the missing order can be reported below, in Spanish and with the
    // list of orders; two in one call are not.
    app.require_subcommand(0, 1);
    app.footer("Ejemplos:\n"
               "  velmora-lab generar lineal 7 5 3 16\n"
               "  velmora-lab pruebas Datos.bdl\n"
               "  velmora-lab pruebas --resumen --formato tsv --decimal coma entregas/ > notas.tsv\n"
               "  velmora-lab ciclo bbs 7 10403\n"
               "  velmora-lab teoria multiplicativo 1 65539 2147483648\n"
               "  velmora-lab desarrollo lineal 7 5 3 16 --cantidad 5\n"
               "  velmora-lab repetir multiplicativo 1 16807 2147483647 --veces 1000 --semillas bloques\n"
               "  velmora-lab ejercicios --semilla 42\n"
               "\nVea también man velmora-lab.");
    // One entry per command, in the order of the help. A new command is one
    // more such function (its options and its reader, as CycleSyntax), its
    // struct in Command, and its Run function beside the others.
    const std::vector<CommandSyntax> commands = {GenerateSyntax(app), TestsSyntax(app), TablesSyntax(app),
                                                 CycleSyntax(app), TheorySyntax(app), WorkingSyntax(app),
                                                 RepeatSyntax(app), ExercisesSyntax(app)};

    // CLI11's parse of a vector takes the arguments last first (it consumes
    // them from the back), and it would take a negative number for an option:
    // the arguments go in reversed, each negative number hidden (Hidden).
    std::vector<std::string> reversed;
    // One entry is added for each argument, hidden or not, so the size is known.
    reversed.reserve(arguments.size());
    // Walking backwards puts the last argument first. «generar lineal -7» becomes the marked -7,
    // then lineal, then generar.
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) reversed.push_back(Hidden(*it));
    // The order, the first word that is no option, in any case, accents and
    // blanks: «Pruebas», «teoría».
    const auto order = std::find_if(reversed.rbegin(), reversed.rend(),
                                    [](const std::string& argument) { return !argument.starts_with('-'); });
    // Reading reversed from its end gives the arguments in their typed order again. A hidden
    // number begins with the mark and not with a dash, so it counts as a word here, but it matches
    // no command.
    if (order != reversed.rend()) {
        for (const CommandSyntax& command : commands) {
            // The word is replaced in place by the exact name, because CLI11 would not match the
            // typed form. A word that matches no command stays as it was typed and is quoted so in
            // the refusal.
            if (FoldedWord(*order) == command.app->get_name()) *order = command.app->get_name();
        }
    }
    try {
        // From here on the bound options hold the typed values. The help and version exceptions
        // derive from ParseError, so their handlers must come before it, or a request for help
        // would be answered as an error.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // When a command was named before the flag, CLI11 hands this call on to it, so «generar
        // --ayuda» shows the help of «generar».
        return ImmediateAnswer{app.help(), "", EXIT_DONE};
    } catch (const CLI::CallForAllHelp&) {
        return ImmediateAnswer{app.help("", CLI::AppFormatMode::All), "", EXIT_DONE};
    } catch (const CLI::CallForVersion& version) {
        // The exception's text is the version line itself; it lacks only the line feed.
        return ImmediateAnswer{std::string(version.what()) + "\n", "", EXIT_DONE};
    } catch (const CLI::ParseError& error) {
        return Refused(ParseErrorText(error, app));
    }
    const auto given = std::find_if(commands.begin(), commands.end(),
                                    [](const CommandSyntax& command) { return command.app->parsed(); });
    // With true the words left over inside the commands are included, not just those of the main
    // program.
    std::vector<std::string> extra = app.remaining(true);
    // CLI11 keeps the "--" that ended the options among what it left.
    std::erase(extra, "--");
    // Leftovers are dealt with before a missing order, so a misspelt order is named as unknown
    // instead of being reported as absent. Only the first one is mentioned, uncovered so that it
    // reads as typed.
    if (!extra.empty())
        return Refused(UnknownArgument(Uncovered(extra.front()), given != commands.end(), Listed(commands, " y ")));
    if (given == commands.end())
        return Refused("falta la orden: " + Listed(commands, " o ") + "; vea velmora-lab --ayuda");
    // The reader uses pointers into app, which is still alive at this point; the command it
    // returns is built from its own values.
    return given->read();
}
