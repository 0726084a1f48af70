// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/parameter_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "export/export_sequence.h"
#include "generators/method_run.h"
#include "lab/export_file.h"
#include "lab/method_names.h"
#include "lab/value_files.h"
#include "numbers/number_text.h"

namespace {

// Reads a tab-separated list of students, finds the one a submission belongs to and tells whether
// its bytes are those the student's texts produce. ReadParameterListFile loads the bytes through
// SmallFileBytes and hands them to ReadParameterList, which stops at the first bad line. StudentOf
// picks an entry of the resulting list, and ParametersVerdict runs that entry's method again to
// compare. StudentOf's result points into the list, which must outlive it unchanged.
std::vector<std::string> TabFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string WithoutFinalSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Place(std::string_view name, std::size_t line) {
    return DisplayName(name) + ", línea " + IntegerToText(static_cast<long long>(line));
}

}  // namespace

ParameterList ReadParameterList(std::string_view name, std::string_view bytes) {
    ParameterList list;
    std::set<std::string> folders;
    std::size_t lineNumber = 0;
    bool seenLine = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // npos is the largest size, so min ends a last line without LF at the end of the bytes.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        // Blank lines are counted but leave seenLine unset, so a header may follow them and
        // messages still give the file's own line number.
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        std::vector<std::string> fields = TabFields(line);
        // A spreadsheet saves a short row with empty cells up to the longest one.
        while (fields.size() > 2 && fields.back().empty()) fields.pop_back();
        const std::optional<Method> method = fields.size() > 1 ? MethodByName(fields[1]) : std::nullopt;
        const bool first = !seenLine;
        seenLine = true;
        // Only the first line with content may lack a method's name; further down the same line is
        // refused.
        if (first && !method) continue;  // a header such as «carpeta TAB método TAB textos»
        const auto refuse = [&](const std::string& why) {
            // Dropping the students already read keeps a refused list from being used in part.
            list.students.clear();
            list.error = Place(name, lineNumber) + ": " + why;
            return list;
        };
        if (fields.size() < 2 || fields[0].empty())
            return refuse("se esperaba «carpeta TAB método TAB textos…»");
        if (!method) return refuse("«" + fields[1] + "» no es un método (" + MethodNameList() + ")");
        const std::size_t wanted = static_cast<std::size_t>(InputCount(*method));
        if (fields.size() - 2 != wanted)
            return refuse(fields[1] + " lee " + IntegerToText(static_cast<long long>(wanted)) + " textos; hay " +
                          IntegerToText(static_cast<long long>(fields.size() - 2)));
        std::string folder = WithoutFinalSlashes(fields[0]);
        // Names are compared after their final slashes go, so "ana" and "ana/" are the same
        // folder.
        if (!folders.insert(folder).second) return refuse("la carpeta «" + folder + "» ya está en la lista");
        list.students.push_back({std::move(folder), *method, {fields.begin() + 2, fields.end()}, lineNumber});
    }
    if (list.students.empty()) list.error = DisplayName(name) + ": no tiene ninguna línea de parámetros";
    return list;
}

std::optional<std::string> SmallFileBytes(const std::string& path, int* error) {
    // O_NONBLOCK keeps open from waiting when the path is a FIFO with no writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    std::string bytes;
    if (fd >= 0) {
        char buffer[1 << 14];
        ssize_t got = 0;
        // The size is tested before each read, so the result can pass MAX_LINE_BYTES by up to one
        // buffer (16384 bytes). A size above the limit is how ReadParameterListFile knows the file
        // is too large.
        while (bytes.size() <= MAX_LINE_BYTES && (got = read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        // close may change errno, so the read's reason is kept and put back for the caller.
        const int reading = errno;
        close(fd);
        if (got >= 0 || bytes.size() > MAX_LINE_BYTES) return bytes;
        errno = reading;
    }
    if (error != nullptr) *error = errno;
    return std::nullopt;
}

ParameterList ReadParameterListFile(const std::string& name) {
    int error = 0;
    const std::optional<std::string> bytes = SmallFileBytes(name, &error);
    const std::string place = "--parametros " + DisplayName(name) + ": ";
    if (!bytes) return {{}, place + FileReadingReason(error)};
    if (bytes->size() > MAX_LINE_BYTES) return {{}, place + "es demasiado grande para una lista"};
    return ReadParameterList(name, *bytes);
}

const StudentParameters* StudentOf(const std::vector<StudentParameters>& students, std::string_view submissionPath,
                                   bool isFolder) {
    std::string folder(submissionPath);
    // A submission path with no "/" gets an empty folder, which matches no student of a list read
    // above.
    if (!isFolder) folder = folder.substr(0, folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));
    folder = WithoutFinalSlashes(folder);
    const StudentParameters* found = nullptr;
    std::size_t foundLength = 0;
    for (const StudentParameters& student : students) {
        const std::string& name = student.folder;
        // name is the folder, or ends it after a "/", or a parent folder of it.
        const std::string inner = "/" + name + "/";
        // The slashes at both ends make whole folder names match: "ana" is found in
        // "/curso/ana/tp1/" but not in "/curso/mariana/".
        const std::string path = "/" + folder + "/";
        // The longest name wins: for "curso/ana/tp1", "curso/ana" (9) beats "curso" (5). On equal
        // lengths the earlier line stays.
        if (path.find(inner) != std::string::npos && name.size() > foundLength) {
            found = &student;
            foundLength = name.size();
        }
    }
    return found;
}

std::string ParametersVerdict(const StudentParameters* student, std::optional<std::string_view> bytes) {
    if (student == nullptr) return std::string(NO_PARAMETERS);
    const MethodRun run = RunMethod(student->method, student->texts, SEQUENCE_LENGTH);
    const std::string expected = ExportFileBytes(run.uniform);
    const std::string_view given = bytes.value_or("");
    if (given == expected) return "coinciden";
    // With both ends given, the comparison stops at the shorter text, so a file cut short differs
    // at its own end.
    const auto [differs, unused] = std::mismatch(expected.begin(), expected.end(), given.begin(), given.end());
    // Whole records before the difference, plus one: an offset of 2 * EXPORT_RECORD_LENGTH gives
    // record 3. If the file only has extra bytes at its end, the offset is the whole expected
    // length; the min below caps the number at one past the last record.
    const std::size_t record = static_cast<std::size_t>(differs - expected.begin()) / EXPORT_RECORD_LENGTH + 1;
    return "difieren desde el registro " +
           IntegerToText(static_cast<long long>(std::min<std::size_t>(record, SEQUENCE_LENGTH + 1)));
}
