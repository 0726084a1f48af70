// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_sequence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "export/export_system_calls.h"
#include "export/system_error_reason.h"
#include "numbers/number_text.h"

namespace fs = std::filesystem;

namespace {

// A write that takes nothing would be retried for ever.
constexpr std::string_view NO_PROGRESS = "el disco dejó de aceptar datos";

std::string Failure(const fs::path& file, std::string_view reason) {
    return "No se pudo exportar " + file.filename().string() + ": " + std::string(reason) + ".";
}

// The start of the names of a file's temporary files: ".Datos.bdl.".
std::string TemporaryPrefix(const fs::path& file) {
    return "." + file.filename().string() + ".";
}

// The reason why the bytes could not all be written, or nothing.
std::optional<std::string> WriteAll(const ExportSystemCalls& calls, int fd,
                                    std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return SystemErrorReason(errno);
        }
        if (written == 0) return std::string(NO_PROGRESS);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The permissions a plainly created file would get.
mode_t CreationMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The six characters mkstemp puts in place of its template's X's.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    for (char c : name.substr(prefix.size())) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

// Temporary files of exports that were killed before they could remove
// them: old enough that no running export still writes them. One that
// cannot be removed is left for the next export.
void RemoveStaleTemporaries(const ExportSystemCalls& calls, const fs::path& file) {
    const fs::path directory = file.parent_path();
    const std::string prefix = TemporaryPrefix(file);
    const auto cutoff = fs::file_time_type::clock::now() - STALE_TEMPORARY_AGE;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string(), prefix)) continue;
        std::error_code statusError;
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        const fs::file_time_type modified = it->last_write_time(statusError);
        if (statusError || modified >= cutoff) continue;
        calls.unlink(it->path().c_str());
    }
}

// Why the name must not be replaced by an export: a device, a named pipe or
// a socket (as root, a rename would put a file in place of /dev/null).
std::optional<std::string> NotAFileReason(fs::file_type type) {
    switch (type) {
        case fs::file_type::block:
        case fs::file_type::character: return "es un dispositivo, no un archivo";
        case fs::file_type::fifo: return "es una tubería con nombre, no un archivo";
        case fs::file_type::socket: return "es un socket, no un archivo";
        default: return std::nullopt;
    }
}

ExportFallback& Fallback() {
    static ExportFallback fallback;
    return fallback;
}

}  // namespace

bool CanTakeTheExport(const fs::path& directory) {
    std::error_code error;
    const fs::path real = fs::canonical(directory, error);
    return !error && fs::is_directory(real, error) && real != real.root_path() &&
           access(real.c_str(), W_OK | X_OK) == 0;
}

void SetExportFallback(ExportFallback fallback) { Fallback() = std::move(fallback); }

const ExportSystemCalls& OperatingSystemCalls() {
    static const ExportSystemCalls calls{
        .mkstemp = ::mkstemp,
        .write = ::write,
        .fchmod = ::fchmod,
        .fsync = ::fsync,
        .close = ::close,
        .rename = ::rename,
        .unlink = ::unlink,
        .open = [](const char* path, int flags) { return ::open(path, flags); },
    };
    return calls;
}

ExportRecord FitRecord(std::string_view text) {
    ExportRecord record;
    record.fill(' ');
    text = text.substr(0, record.size());
    std::copy(text.begin(), text.end(), record.begin());
    return record;
}

std::string ExportBytes(const GeneratedSequence& sequence) {
    std::string bytes;
    bytes.reserve(SEQUENCE_LENGTH * EXPORT_RECORD_LENGTH);
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        const ExportRecord record = FitRecord(NumberToText(sequence.uniform[i]) + '\t');
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

std::optional<std::string> ExportSequence(const GeneratedSequence& sequence,
                                          const fs::path& directory) {
    const fs::path file = directory / EXPORT_FILE_NAME;
    if (directory == "." && Fallback() && !CanTakeTheExport(directory)) {
        if (const std::optional<std::string> reason = Fallback()()) return Failure(file, *reason);
    }
    std::error_code error;
    if (const auto reason = NotAFileReason(fs::symlink_status(file, error).type())) return Failure(file, *reason);
    return ExportSequenceThrough(OperatingSystemCalls(), sequence, file);
}

std::optional<std::string> ExportSequenceToFile(const GeneratedSequence& sequence,
                                                const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (const auto reason = NotAFileReason(status.type())) return Failure(file, *reason);
    if (status.type() != fs::file_type::symlink) return ExportSequenceThrough(OperatingSystemCalls(), sequence, file);
    // A link to a file writes that file, and the link stays.
    if (!fs::is_regular_file(fs::status(file, error)))
        return Failure(file, "es un enlace simbólico a algo que no es un archivo");
    const fs::path linked = fs::canonical(file, error);
    if (error) return Failure(file, SystemErrorReason(error.value()));
    return ExportSequenceThrough(OperatingSystemCalls(), sequence, linked);
}

// The records go to a temporary file beside the target, flushed to disk and
// then renamed over it: the old file stays whole until the new one is
// complete, and a symbolic link named Datos.bdl is replaced, not followed.
std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                 const GeneratedSequence& sequence,
                                                 const fs::path& file) {
    // "Datos.bdl" alone lies in the working directory.
    const fs::path target = file.has_parent_path() ? file : fs::path(".") / file;
    const fs::path directory = target.parent_path();
    std::string temporary = (directory / TemporaryPrefix(target)).string() + "XXXXXX";
    const int fd = calls.mkstemp(temporary.data());
    if (fd < 0) return Failure(target, SystemErrorReason(errno));

    std::optional<std::string> reason = WriteAll(calls, fd, ExportBytes(sequence));
    if (!reason && (calls.fchmod(fd, CreationMode()) != 0 || calls.fsync(fd) != 0))
        reason = SystemErrorReason(errno);
    if (calls.close(fd) != 0 && !reason) reason = SystemErrorReason(errno);
    if (!reason && calls.rename(temporary.c_str(), target.c_str()) != 0) reason = SystemErrorReason(errno);
    if (reason) {
        std::string message = Failure(target, *reason);
        if (calls.unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            message += " Queda un archivo temporal que no se pudo borrar: " +
                       fs::path(temporary).lexically_normal().string() + ".";
        }
        return message;
    }

    // Make the rename itself durable; the data is already safe if this fails.
    const int directoryFd = calls.open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (directoryFd >= 0) {
        calls.fsync(directoryFd);
        calls.close(directoryFd);
    }
    RemoveStaleTemporaries(calls, target);
    return std::nullopt;
}
