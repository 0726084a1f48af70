// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/value_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <streambuf>

#include <nlohmann/json.hpp>

#include "export/export_sequence.h"
#include "generators/generated_sequence.h"
#include "lab/number_tokens.h"
#include "lab/visible_text.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

namespace {

constexpr std::size_t EXPORT_FILE_BYTES = SEQUENCE_LENGTH * EXPORT_RECORD_LENGTH;

ValueFileReading Refused(std::string message) { return {std::nullopt, std::move(message)}; }

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return IntegerToText(static_cast<long long>(count)) + " " + std::string(count == 1 ? one : many);
}

std::string LineNumber(std::size_t line) { return IntegerToText(static_cast<long long>(line)); }

// Where a refusal in a text lies: «alumno.txt, línea 3».
std::string LinePlace(std::string_view name, std::size_t line) {
    return DisplayName(name) + ", línea " + LineNumber(line);
}

// The refusal of a file with fewer numbers than the tests need.
std::string TooFewValues(std::string_view name, std::size_t count) {
    return DisplayName(name) + ": tiene " + Plural(count, "número", "números") + "; las pruebas necesitan al menos 2";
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
    if (reading.used == 0 || !IsRecordTail(record.substr(reading.used)) || !std::isfinite(reading.value))
        return std::nullopt;
    return reading.value;
}


std::string WrongExportSize(std::string_view name, std::size_t size) {
    return DisplayName(name) + ": tiene " + Plural(size, "byte", "bytes") +
           "; un Datos.bdl tiene 300 (50 registros de 6)";
}

// What a refused Datos.bdl most likely is, for its refusal: a good one with
// the line end an editor adds, or a list of numbers in text; empty for
// neither.
std::string NearMissHint(std::string_view bytes) {
    for (const std::string_view end : {"\n", "\r\n"}) {
        if (bytes.size() == EXPORT_FILE_BYTES + end.size() && bytes.ends_with(end) &&
            ReadExportBytes("", bytes.substr(0, EXPORT_FILE_BYTES)).file)
            return ": sobra el fin de línea del final (quítelo, o exporte de nuevo)";
    }
    const std::size_t lastLineEnd = bytes.rfind('\n');
    if (lastLineEnd != std::string_view::npos && ReadTextValues("", bytes.substr(0, lastLineEnd + 1)).file)
        return ": parece una lista de números en texto, que se lee con otro nombre (por ejemplo valores.txt)";
    return "";
}

// The bytes of a text in memory.
class MemoryBytes : public std::streambuf {
public:
    explicit MemoryBytes(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());  // only read
        setg(begin, begin, begin + bytes.size());
    }
};

// The bytes of an open file, read in pieces; a failure ends them and is kept.
class FileBytes : public std::streambuf {
public:
    explicit FileBytes(int fd) : fd_(fd) {}
    int failure() const { return failure_; }

protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t got = read(fd_, buffer_, sizeof buffer_);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failure_ = errno;
            if (got <= 0) return traits_type::eof();
            setg(buffer_, buffer_, buffer_ + got);
            return traits_type::to_int_type(buffer_[0]);
        }
    }

private:
    int fd_;
    int failure_ = 0;
    char buffer_[1 << 16];
};

// The values as they are read, in pieces, so that growing never copies them
// and the whole takes 8 bytes a value, not the up to twice that of a vector
// that doubles.
class ValueStore {
public:
    void Add(double value) {
        if (pieces_.empty() || pieces_.back().size() == PIECE) {
            pieces_.emplace_back();
            pieces_.back().reserve(PIECE);
        }
        pieces_.back().push_back(value);
        ++size_;
    }
    std::size_t Size() const { return size_; }
    // The values in one vector of their exact size, each piece freed once copied.
    std::vector<double> Take() {
        std::vector<double> values;
        values.reserve(size_);
        for (std::vector<double>& piece : pieces_) {
            values.insert(values.end(), piece.begin(), piece.end());
            std::vector<double>().swap(piece);
        }
        pieces_.clear();
        size_ = 0;
        return values;
    }

private:
    static constexpr std::size_t PIECE = std::size_t{1} << 16;
    std::vector<std::vector<double>> pieces_;
    std::size_t size_ = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A word that stands in double quotes, as a spreadsheet may save it.
std::string_view Unquoted(std::string_view word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    return word;
}

// The screens' list groups the digits of a large value by three with commas
// before its point, "17,976,931.0000": the digits without the commas; any
// other word as it is.
std::string WithoutListGrouping(std::string_view word) {
    const std::size_t point = word.find('.');
    const std::size_t digits = word.starts_with('-') || word.starts_with('+') ? 1 : 0;
    if (point == std::string_view::npos || word.find(',') == std::string_view::npos) return std::string(word);
    const std::string_view whole = word.substr(digits, point - digits);
    const std::size_t firstGroup = whole.find(',');
    bool grouped = firstGroup >= 1 && firstGroup <= 3 && whole.front() != '0' && (whole.size() - firstGroup) % 4 == 0;
    for (std::size_t k = 0; grouped && k < whole.size(); ++k) {
        const bool comma = k >= firstGroup && (k - firstGroup) % 4 == 0;
        grouped = comma ? whole[k] == ',' : whole[k] >= '0' && whole[k] <= '9';
    }
    if (!grouped) return std::string(word);
    std::string plain(word);
    std::erase(plain, ',');
    return plain;
}

// The value of a word with the given decimal separator: finite, nothing else in it.
std::optional<double> WordValue(std::string_view word, char decimalPoint) {
    word = Unquoted(word);
    std::optional<double> value;
    if (decimalPoint == '.') {
        value = word.find(',') == std::string_view::npos ? WholeNumber(word) : WholeNumber(WithoutListGrouping(word));
    } else {
        // With the comma form, a point may be a thousands separator: refused.
        if (word.find('.') != std::string_view::npos) return std::nullopt;
        value = WholeNumber(ChangeDecimalSeparator(std::string(word), decimalPoint, '.'));
    }
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string NotAValue(std::string_view name, std::size_t line, std::string_view word, char decimalPoint) {
    std::string message = NotANumberMessage(LinePlace(name, line), word, false);
    const char other = decimalPoint == '.' ? ',' : '.';
    if (std::count(word.begin(), word.end(), other) == 1 && WordValue(word, other))
        message += other == ',' ? " (con coma decimal, use --decimal coma)" : " (con punto decimal, use --decimal punto)";
    return message;
}

bool StartsLikeANumber(std::string_view word) {
    word = Unquoted(word);
    if (word.empty()) return false;
    const char c = word.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
}

enum class Separation { Blanks, Tabs, Semicolons };

struct Words {
    std::vector<std::string_view> words;
    Separation separation = Separation::Blanks;
};

// The line's words, into split: fields between ";" when it has one, else words between
// blanks, tabs and (in the point form) a comma followed by a blank.
void SplitLine(std::string_view line, char decimalPoint, Words& split) {
    split.words.clear();
    split.separation = Separation::Blanks;
    if (line.find(';') != std::string_view::npos) {
        split.separation = Separation::Semicolons;
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find(';', start);
            std::string_view field = line.substr(start, end == std::string_view::npos ? end : end - start);
            while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
            while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
            split.words.push_back(field);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // A line ended by ";" has no last field of its own.
        if (split.words.size() > 1 && split.words.back().empty()) split.words.pop_back();
        return;
    }
    if (line.find('\t') != std::string_view::npos) split.separation = Separation::Tabs;
    const auto separator = [&](std::size_t pos) {
        const char c = line[pos];
        if (IsBlank(c)) return true;
        return decimalPoint == '.' && c == ',' && pos + 1 < line.size() && IsBlank(line[pos + 1]);
    };
    for (std::size_t pos = 0; pos < line.size();) {
        if (separator(pos)) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < line.size() && !separator(end)) ++end;
        split.words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

// Whether a number's text ends in exactly 4 decimals, as generar's list writes them: "0.4000", "12,345.6789".
bool HasFourDecimals(std::string_view word) {
    const std::size_t separator = word.find_last_of(".,");
    if (separator == std::string_view::npos || word.size() - separator != 5) return false;
    return std::all_of(word.begin() + static_cast<std::ptrdiff_t>(separator) + 1, word.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The lines' shape, fixed by the first line of more than one word.
enum class Form { Undecided, Plain, Numbered, LastField, Report };

constexpr std::string_view REPORT_VALUES = "Valores";

bool IsReportStart(std::string_view line) {
    const std::string_view first = line.substr(0, line.find('\t'));
    return first != line && (first == "Método" || first == "Parámetro" || first == "α" || first == "Archivo");
}

// Reads a text line by line into values, following its form.
class TextReader {
public:
    TextReader(std::string_view name, char decimalPoint) : name_(name), decimalPoint_(decimalPoint) {
        file_.name = std::string(name);
    }

    // The next line (without its LF), numbered from 1; a refusal, or nothing.
    std::optional<std::string> Line(std::string_view line) {
        ++lineNumber_;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (form_ == Form::Report && !inValues_) {
            inValues_ = line == REPORT_VALUES;
            return std::nullopt;
        }
        Words& split = words_;
        SplitLine(line, decimalPoint_, split);
        if (split.words.empty()) return std::nullopt;
        if (!seenText_) {
            seenText_ = true;
            if (IsReportStart(line)) {
                form_ = Form::Report;
                return std::nullopt;
            }
            if (std::none_of(split.words.begin(), split.words.end(), StartsLikeANumber)) {
                header_ = Quoted(line);
                return std::nullopt;
            }
        }
        ++dataLines_;
        return Values(split);
    }

    ValueFileReading Finish() {
        if (lineNumber_ == 0) return Refused(DisplayName(name_) + ": está vacío");
        if (form_ == Form::Report && !inValues_)
            return Refused(DisplayName(name_) + ": es un informe sin su sección «Valores»");
        if (values_.Size() == 0) return Refused(DisplayName(name_) + ": no tiene ningún número");
        if (values_.Size() < 2)
            return Refused(TooFewValues(name_, values_.Size()));
        file_.values = values_.Take();
        std::vector<std::string> notes;
        if (!header_.empty()) notes.push_back("se saltó la primera línea, " + header_ + ", que no es un número");
        switch (form_) {
            case Form::Report: notes.push_back("se leyeron los «Valores» de un informe"); break;
            case Form::Numbered:
                notes.push_back("se leyó el valor tras el número de orden de cada línea (la forma de generar)");
                if (fourDecimals_) notes.emplace_back(ROUNDED_LIST_NOTE);
                break;
            case Form::LastField:
                notes.push_back(std::string("se leyó el último campo de cada línea, separado por ") +
                                (lastFieldSeparation_ == Separation::Semicolons ? "«;»" : "tabuladores"));
                break;
            case Form::Undecided:
            case Form::Plain: break;
        }
        for (const std::string& note : notes) file_.note += (file_.note.empty() ? "" : "; ") + note;
        if (!file_.note.empty()) file_.note[0] = static_cast<char>(std::toupper(file_.note[0]));
        if (!file_.note.empty()) file_.note += '.';
        return {std::move(file_), {}};
    }

    std::size_t LineCount() const { return lineNumber_; }

private:
    std::optional<std::string> Add(std::string_view word) {
        const std::optional<double> value = WordValue(word, decimalPoint_);
        if (!value) return NotAValue(name_, lineNumber_, Unquoted(word), decimalPoint_);
        fourDecimals_ = fourDecimals_ && HasFourDecimals(Unquoted(word));
        if (values_.Size() == MAX_VALUES)
            return LinePlace(name_, lineNumber_) + ": tiene más de " +
                   IntegerToText(static_cast<long long>(MAX_VALUES)) + " números, el máximo que se prueba";
        values_.Add(*value);
        return std::nullopt;
    }

    bool IsOrdinal(std::string_view word) const {
        word = Unquoted(word);
        // generar's index, digits alone, compares as an integer without a
        // second parse of a double on every line; any other form as a number.
        std::uint64_t digits = 0;
        if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), digits);
            error == std::errc{} && end == word.data() + word.size() && word.size() <= 18)
            return digits == dataLines_;
        const std::optional<double> index = WholeNumber(word);
        return index && *index == static_cast<double>(dataLines_);
    }

    std::optional<std::string> Values(const Words& split) {
        const std::vector<std::string_view>& words = split.words;
        if (form_ == Form::Undecided && words.size() > 1) form_ = FormOf(split);
        switch (form_) {
            case Form::Undecided: return Add(words.front());
            case Form::Report:
            case Form::Numbered:
                if (words.size() == 1 && form_ == Form::Numbered) return Add(words.front());
                if (words.size() == 2 && IsOrdinal(words.front())) return Add(words.back());
                return LinePlace(name_, lineNumber_) + ": se esperaba el número " + LineNumber(dataLines_) +
                       " y un valor, como en las líneas anteriores; se leyó " +
                       Quoted(std::string_view(words.front().data(), words.back().end() - words.front().begin()));
            case Form::LastField: return Add(words.back());
            case Form::Plain:
                for (std::string_view word : words) {
                    if (auto refusal = Add(word)) return refusal;
                }
                return std::nullopt;
        }
        return std::nullopt;
    }

    Form FormOf(const Words& split) {
        const std::vector<std::string_view>& words = split.words;
        if (words.size() == 2 && IsOrdinal(words.front()) && WordValue(words.back(), decimalPoint_))
            return Form::Numbered;
        const bool allNumbers = std::all_of(words.begin(), words.end(), [this](std::string_view word) {
            return WordValue(word, decimalPoint_).has_value();
        });
        if (split.separation == Separation::Semicolons ||
            (split.separation == Separation::Tabs && !allNumbers && WordValue(words.back(), decimalPoint_))) {
            lastFieldSeparation_ = split.separation;
            return Form::LastField;
        }
        return Form::Plain;
    }

    std::string_view name_;
    char decimalPoint_;
    Words words_;  // of the line being read, kept for its room
    ValueStore values_;
    ValueFile file_;
    std::size_t lineNumber_ = 0;
    std::size_t dataLines_ = 0;
    bool seenText_ = false;
    bool inValues_ = false;
    bool fourDecimals_ = true;  // every value so far written with exactly 4 decimals, as generar's list
    std::string header_;  // the first line, quoted, when it held no number
    Form form_ = Form::Undecided;
    Separation lastFieldSeparation_ = Separation::Semicolons;
};

// The numbers of generar's json "valores", taken as the parser meets them.
class JsonValues : public nlohmann::json_sax<nlohmann::json> {
public:
    ValueStore values;
    bool found = false;
    std::string failure;

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool string(string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        if (depth_ == 1 && key_ == "valores") {
            collecting_ = true;
            found = true;
        }
        return Open();
    }
    bool end_array() override {
        if (depth_ == 2) collecting_ = false;
        return Close();
    }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = key;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The position counts from 1; at the end it is the byte after the last.
        failure = "no es un JSON válido (byte " + IntegerToText(static_cast<long long>(position)) + ")";
        return false;
    }

private:
    bool Number(double value) {
        if (!collecting_ || depth_ != 2) return true;
        if (values.Size() == MAX_VALUES) return Fail("«valores» tiene demasiados números");
        values.Add(value);
        return true;
    }
    bool Other() { return collecting_ && depth_ == 2 ? Fail("«valores» tiene algo que no es un número") : true; }
    bool Open() {
        if (collecting_ && depth_ == 2) return Fail("«valores» tiene algo que no es un número");
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    bool Fail(std::string why) {
        failure = std::move(why);
        return false;
    }
    int depth_ = 0;
    std::string key_;
    bool collecting_ = false;
};

ValueFileReading ReadJson(std::string_view name, std::streambuf& bytes) {
    JsonValues sax;
    nlohmann::json::sax_parse(std::istreambuf_iterator<char>(&bytes), std::istreambuf_iterator<char>(), &sax);
    if (!sax.failure.empty()) return Refused(DisplayName(name) + ": " + sax.failure);
    if (!sax.found) return Refused(DisplayName(name) + ": es JSON sin «valores» (la forma de generar --formato json)");
    if (sax.values.Size() < 2)
        return Refused(TooFewValues(name, sax.values.Size()));
    return {ValueFile{std::string(name), ValueFileKind::Text, sax.values.Take(),
                      "Se leyeron los «valores» de la forma json de generar."},
            {}};
}

// A text from its bytes: generar's json when it begins with "{", else lines.
ValueFileReading ReadText(std::string_view name, std::streambuf& bytes, char decimalPoint) {
    using Traits = std::streambuf::traits_type;
    std::string line;
    // A byte-order mark is skipped; bytes that only begin like one stay.
    if (bytes.sgetc() == 0xEF) {
        for (const char mark : std::string_view("\xEF\xBB\xBF")) {
            if (bytes.sgetc() != Traits::to_int_type(mark)) break;
            line += static_cast<char>(bytes.sbumpc());
        }
        if (line.size() == 3) line.clear();
    }
    TextReader reader(name, decimalPoint);
    if (line.empty()) {
        // Blank lines before a json "{" are read as the text's own.
        for (int c = bytes.sgetc(); c != Traits::eof(); c = bytes.sgetc()) {
            if (c == '{') return ReadJson(name, bytes);
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
            if (c == '\n') {
                if (auto refusal = reader.Line(line)) return Refused(*refusal);
                line.clear();
            } else {
                line += static_cast<char>(c);
            }
            bytes.sbumpc();
        }
    }
    // Lines are read where they lie in each piece; only a line that runs
    // over the end of a piece is gathered in line.
    std::vector<char> piece(std::size_t{1} << 16);
    for (std::streamsize got = bytes.sgetn(piece.data(), static_cast<std::streamsize>(piece.size())); got > 0;
         got = bytes.sgetn(piece.data(), static_cast<std::streamsize>(piece.size()))) {
        std::string_view rest(piece.data(), static_cast<std::size_t>(got));
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            std::optional<std::string> refusal;
            if (line.empty()) {
                refusal = reader.Line(rest.substr(0, end));
            } else {
                line.append(rest.substr(0, end));
                refusal = reader.Line(line);
                line.clear();
            }
            if (refusal) return Refused(*refusal);
            rest.remove_prefix(end + 1);
        }
        line.append(rest);
        if (line.size() > MAX_LINE_BYTES)
            return Refused(LinePlace(name, reader.LineCount() + 1) + ": es demasiado larga (más de " +
                           IntegerToText(MAX_LINE_BYTES >> 20) + " MiB)");
    }
    if (!line.empty()) {
        if (auto refusal = reader.Line(line)) return Refused(*refusal);
    }
    return reader.Finish();
}

// A wrong Datos.bdl is read whole up to this size, to tell what it is.
constexpr std::size_t NEAR_MISS_BYTES = 4096;

// Reads an open file of the given kind; a Datos.bdl is refused by its size
// alone when that is known beforehand and too large for a near miss.
ValueFileReading ReadOpenFile(const std::string& name, int fd, ValueFileKind kind, char decimalPoint) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return Refused(DisplayName(name) + ": " + SystemReason(errno));
    if (S_ISDIR(status.st_mode)) return Refused(DisplayName(name) + ": " + SystemReason(EISDIR));
    FileBytes bytes(fd);
    ValueFileReading reading;
    if (kind == ValueFileKind::Export) {
        const auto size = static_cast<std::size_t>(status.st_size);
        const bool regular = S_ISREG(status.st_mode);
        if (regular && size > NEAR_MISS_BYTES) return Refused(WrongExportSize(name, size));
        // A regular file whole; of another, one byte more than a Datos.bdl
        // tells a wrong size from a right one.
        const std::size_t limit = regular ? NEAR_MISS_BYTES : EXPORT_FILE_BYTES + 1;
        std::string content;
        for (int c = bytes.sbumpc(); c != std::streambuf::traits_type::eof() && content.size() < limit;
             c = bytes.sbumpc())
            content += static_cast<char>(c);
        reading = ReadExportBytes(name, content);
    } else {
        reading = ReadText(name, bytes, decimalPoint);
    }
    if (bytes.failure() != 0) return Refused(DisplayName(name) + ": " + SystemReason(bytes.failure()));
    return reading;
}

}  // namespace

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
        case EBADF: return "está cerrada: no hay nada que leer";
        default: return "no se puede leer (" + std::string(std::strerror(error)) + ")";
    }
}

std::string DisplayName(std::string_view name) {
    return name == "-" ? std::string("entrada estándar") : VisibleText(name, 200);
}

ValueFileKind KindOfName(std::string_view name) {
    const bool exported = name.size() >= 4 && AsciiLowercase(name.substr(name.size() - 4)) == ".bdl";
    return exported ? ValueFileKind::Export : ValueFileKind::Text;
}

ValueFileReading ReadExportBytes(std::string_view name, std::string_view bytes) {
    if (bytes.empty()) return Refused(DisplayName(name) + ": está vacío");
    if (bytes.size() != EXPORT_FILE_BYTES)
        return Refused(WrongExportSize(name, bytes.size()) + NearMissHint(bytes));
    ValueFile file{std::string(name), ValueFileKind::Export, {}, {}};
    file.values.reserve(SEQUENCE_LENGTH);
    for (std::size_t record = 0; record < SEQUENCE_LENGTH; ++record) {
        const std::string_view text = bytes.substr(record * EXPORT_RECORD_LENGTH, EXPORT_RECORD_LENGTH);
        const std::optional<double> value = RecordValue(text);
        if (!value)
            return Refused(NotANumberMessage(DisplayName(name) + ", registro " + IntegerToText(static_cast<long long>(record + 1)),
                                      text) + NearMissHint(bytes));
        file.values.push_back(*value);
    }
    return {std::move(file), {}};
}

std::string FileReadingReason(int error) { return SystemReason(error); }

ValueFileReading ReadTextValues(std::string_view name, std::string_view bytes, char decimalPoint) {
    MemoryBytes memory(bytes);
    return ReadText(name, memory, decimalPoint);
}

ValueFileReading ReadValueFile(const std::string& name, char decimalPoint, PipeReading pipe) {
    if (name == "-") return ReadOpenFile(name, STDIN_FILENO, ValueFileKind::Text, decimalPoint);
    // Opened without blocking, so that only a pipe that is to wait waits for
    // its writer (opened again, blocking); reads block again after.
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Refused(DisplayName(name) + ": " + SystemReason(errno));
    struct stat status {};
    if (pipe == PipeReading::WaitForWriter && fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode)) {
        close(fd);
        fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Refused(DisplayName(name) + ": " + SystemReason(errno));
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ValueFileReading reading = ReadOpenFile(name, fd, KindOfName(name), decimalPoint);
    close(fd);
    return reading;
}
