// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/value_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "export/export_sequence.h"
#include "generators/generated_sequence.h"
#include "lab/number_tokens.h"
#include "lab/visible_text.h"
#include "numbers/number_rules.h"

namespace {

constexpr std::size_t EXPORT_FILE_BYTES = SEQUENCE_LENGTH * EXPORT_RECORD_LENGTH;

ValueFileReading Refused(std::string message) { return {std::nullopt, std::move(message)}; }

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return IntegerToText(static_cast<long long>(count)) + " " + std::string(count == 1 ? one : many);
}

// What may follow the number in a record: nothing, a TAB and blanks, or
// blanks; or the start of an exponent that the 6 bytes cut off ("e+").
bool IsRecordTail(std::string_view tail) {
    if (tail == "e" || tail == "E" || tail == "e+" || tail == "E+" || tail == "e-" || tail == "E-")
        return true;
    if (tail.starts_with('\t')) tail.remove_prefix(1);
    return tail.find_first_not_of(' ') == std::string_view::npos;
}

// The record read by the program's number rule, blanks before it skipped.
std::optional<double> RecordValue(std::string_view record) {
    const NumberReading reading = ReadNumber(record);
    if (reading.used == 0 || !IsRecordTail(record.substr(reading.used))) return std::nullopt;
    return reading.value;
}

bool IsSeparator(std::string_view line, std::size_t pos) {
    const char c = line[pos];
    if (c == ' ' || c == '\t') return true;
    return c == ',' && pos + 1 < line.size() && (line[pos + 1] == ' ' || line[pos + 1] == '\t');
}

std::string SystemReason(int error) {
    switch (error) {
        case ENOENT: return "no existe";
        case ENOTDIR: return "una carpeta de la ruta no existe";
        case EACCES:
        case EPERM: return "no se puede leer: permiso denegado";
        case EISDIR: return "es una carpeta, no un archivo";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case ELOOP: return "demasiados enlaces simbólicos en la ruta";
        case EIO: return "no se puede leer: error de entrada y salida";
        case EMFILE:
        case ENFILE: return "no se puede abrir: demasiados archivos abiertos";
        case ENOMEM: return "no se puede leer: no queda memoria";
        default: return "no se puede leer (error del sistema " + IntegerToText(error) + ")";
    }
}

std::string TooLarge(std::string_view name) {
    return DisplayName(name) + ": es demasiado grande (más de " + IntegerToText(MAX_FILE_BYTES >> 20) + " MiB)";
}

std::string WrongExportSize(std::string_view name, std::size_t size) {
    return DisplayName(name) + ": tiene " + Plural(size, "byte", "bytes") +
           "; un Datos.bdl tiene 300 (50 registros de 6)";
}

// All bytes of an open file; no value and a reason on failure, an empty
// reason when the file is larger than MAX_FILE_BYTES.
struct FileBytes {
    std::string bytes;
    std::optional<std::string> failure;
};

FileBytes ReadAll(int fd) {
    FileBytes result;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.failure = SystemReason(errno);
            return result;
        }
        if (got == 0) return result;
        if (result.bytes.size() + static_cast<std::size_t>(got) > MAX_FILE_BYTES) {
            result.failure = std::string();
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Reads an open file of the given kind, refusing it by its size alone when
// that is known beforehand, so that a large file is never read in vain.
ValueFileReading ReadOpenFile(const std::string& name, int fd, ValueFileKind kind) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return Refused(DisplayName(name) + ": " + SystemReason(errno));
    if (S_ISDIR(status.st_mode)) return Refused(DisplayName(name) + ": " + SystemReason(EISDIR));
    if (S_ISREG(status.st_mode)) {
        const auto size = static_cast<std::size_t>(status.st_size);
        if (kind == ValueFileKind::Export && size != 0 && size != EXPORT_FILE_BYTES)
            return Refused(WrongExportSize(name, size));
        if (size > MAX_FILE_BYTES) return Refused(TooLarge(name));
    }
    const FileBytes read = ReadAll(fd);
    if (read.failure)
        return Refused(read.failure->empty() ? TooLarge(name) : DisplayName(name) + ": " + *read.failure);
    return kind == ValueFileKind::Export ? ReadExportBytes(name, read.bytes) : ReadTextValues(name, read.bytes);
}

}  // namespace

std::string DisplayName(std::string_view name) {
    return name == "-" ? std::string("entrada estándar") : VisibleText(name, 200);
}

ValueFileKind KindOfName(std::string_view name) {
    if (name.size() < 4) return ValueFileKind::Text;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension == ".bdl" ? ValueFileKind::Export : ValueFileKind::Text;
}

ValueFileReading ReadExportBytes(std::string_view name, std::string_view bytes) {
    if (bytes.empty()) return Refused(DisplayName(name) + ": está vacío");
    if (bytes.size() != EXPORT_FILE_BYTES)
        return Refused(WrongExportSize(name, bytes.size()));
    ValueFile file{std::string(name), ValueFileKind::Export, {}};
    file.values.reserve(SEQUENCE_LENGTH);
    for (std::size_t record = 0; record < SEQUENCE_LENGTH; ++record) {
        const std::string_view text = bytes.substr(record * EXPORT_RECORD_LENGTH, EXPORT_RECORD_LENGTH);
        const std::optional<double> value = RecordValue(text);
        if (!value)
            return Refused(NotANumberMessage(DisplayName(name) + ", registro " + IntegerToText(static_cast<long long>(record + 1)),
                                      text));
        file.values.push_back(*value);
    }
    return {std::move(file), {}};
}

ValueFileReading ReadTextValues(std::string_view name, std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    ValueFile file{std::string(name), ValueFileKind::Text, {}};
    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        for (std::size_t pos = 0; pos < line.size();) {
            if (IsSeparator(line, pos)) {
                ++pos;
                continue;
            }
            std::size_t wordEnd = pos;
            while (wordEnd < line.size() && !IsSeparator(line, wordEnd)) ++wordEnd;
            const std::string_view word = line.substr(pos, wordEnd - pos);
            const std::optional<double> value = WholeNumber(word);
            if (!value)
                return Refused(NotANumberMessage(DisplayName(name) + ", línea " + IntegerToText(static_cast<long long>(lineNumber)),
                                          word));
            file.values.push_back(*value);
            pos = wordEnd;
        }
    }
    if (lineNumber == 0) return Refused(DisplayName(name) + ": está vacío");
    if (file.values.empty()) return Refused(DisplayName(name) + ": no tiene ningún número");
    if (file.values.size() < 2)
        return Refused(DisplayName(name) + ": tiene " + Plural(file.values.size(), "número", "números") +
                       "; las pruebas necesitan al menos 2");
    return {std::move(file), {}};
}

ValueFileReading ReadValueFile(const std::string& name) {
    if (name == "-") return ReadOpenFile(name, STDIN_FILENO, ValueFileKind::Text);
    // Not blocking on a named pipe without a writer; reads block again after.
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Refused(DisplayName(name) + ": " + SystemReason(errno));
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ValueFileReading reading = ReadOpenFile(name, fd, KindOfName(name));
    close(fd);
    return reading;
}
