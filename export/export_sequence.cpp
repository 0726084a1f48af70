// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_sequence.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "export/export_system_calls.h"
#include "export/system_error_reason.h"
#include "numbers/number_text.h"

namespace fs = std::filesystem;

namespace {

// A write that takes nothing would be retried for ever.
constexpr std::string_view NO_PROGRESS = "el disco dejó de aceptar datos";
// Said only of a folder missing when the export starts; one that goes away
// while it writes is SystemErrorReason's «ya no existe».
constexpr std::string_view NO_FOLDER = "la carpeta de destino no existe";
constexpr std::string_view LINK_TO_NO_FILE = "es un enlace simbólico a algo que no es un archivo";
constexpr std::string_view LINK_OF_ANOTHER_USER = "es un enlace simbólico de otro usuario y no se sigue";
// The kernel's own limit of links in one path.
constexpr int MAX_LINKS_FOLLOWED = 40;
constexpr std::string_view TOO_MANY_LINKS = "hay demasiados enlaces simbólicos seguidos";

std::string Failure(const fs::path& file, std::string_view reason) {
    return "No se pudo exportar " + file.filename().string() + ": " + std::string(reason) + ".";
}

// The start of the names of a file's temporary files: ".Datos.bdl.".
std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".";
}

// A descriptor, closed when it goes.
class OpenFd {
public:
    explicit OpenFd(int fd = -1) : fd_(fd) {}
    OpenFd(OpenFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenFd& operator=(OpenFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    OpenFd(const OpenFd&) = delete;
    OpenFd& operator=(const OpenFd&) = delete;
    ~OpenFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

// A folder, only to name things in it: no read permission needed.
OpenFd OpenFolderAt(int folder, const char* path) {
    return OpenFd(::openat(folder, path, O_PATH | O_DIRECTORY | O_CLOEXEC));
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

// mkstemp, inside an open folder.
int MakeTemporaryAt(int folder, char* nameTemplate) {
    static constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t length = std::strlen(nameTemplate);
    if (length < 6 || std::string_view(nameTemplate + length - 6) != "XXXXXX") {
        errno = EINVAL;
        return -1;
    }
    thread_local std::mt19937_64 noise{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, SYMBOLS.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t k = length - 6; k < length; ++k) nameTemplate[k] = SYMBOLS[pick(noise)];
        const int fd = ::openat(folder, nameTemplate, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Temporary files of exports that were killed before they could remove
// them: old enough that no running export still writes them. One that
// cannot be removed is left for the next export.
void RemoveStaleTemporaries(const ExportSystemCalls& calls, int folder, const std::string& name) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const std::string prefix = TemporaryPrefix(name);
    const auto cutoff = std::chrono::system_clock::now() - STALE_TEMPORARY_AGE;
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name, prefix)) continue;
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
        if (modified >= cutoff) continue;
        calls.unlinkat(folder, entry->d_name);
    }
    ::closedir(entries);
}

// Why the name must not be replaced by an export: a device, a named pipe or
// a socket (as root, a rename would put a file in place of /dev/null).
std::optional<std::string> NotAFileReason(mode_t mode) {
    if (S_ISBLK(mode) || S_ISCHR(mode)) return "es un dispositivo, no un archivo";
    if (S_ISFIFO(mode)) return "es una tubería con nombre, no un archivo";
    if (S_ISSOCK(mode)) return "es un socket, no un archivo";
    return std::nullopt;
}

// Root's links are the system's own (/lib on a merged /usr); anyone else's
// could have been planted, even in a folder of its owner's.
bool MayFollowLinkOf(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// What the link itself holds, read from its own descriptor.
std::optional<std::string> LinkTarget(int link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(link, "", target.data(), target.size());
    if (length < 0) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// The names of a path after its root, in reverse order to be taken from the
// back: "a/b/" gives "", b, a.
std::vector<std::string> ReversedNames(const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& name : path.relative_path()) names.push_back(name.string());
    std::reverse(names.begin(), names.end());
    return names;
}

// Where an export to a path goes: the open folder, the name it replaces
// there, and the path that messages name.
struct Place {
    OpenFd folder;
    std::string name;
    fs::path shown;
};

// Walks the path one name at a time from open folders, each symbolic link
// read from its own descriptor after its owner is checked, so that no link
// can be swapped between its check and its use. A folder at the end stands
// for its Datos.bdl. Fills the place, or gives the reason why there is none
// (with place.shown the name the message gives).
std::optional<std::string> FindPlace(const fs::path& path, Place& place) {
    place.shown = path.has_filename() ? path : path / EXPORT_FILE_NAME;
    place.folder = OpenFolderAt(AT_FDCWD, path.is_absolute() ? "/" : ".");
    if (place.folder.get() < 0) return SystemErrorReason(errno);
    fs::path folderShown = path.root_path();
    std::vector<std::string> pending = ReversedNames(path);
    if (pending.empty()) pending.emplace_back();
    int linksFollowed = 0;
    bool throughLink = false;  // the last name comes from a link's target
    bool inFolder = false;     // the last name is the Datos.bdl of a named folder
    // The named folder is the last one: its Datos.bdl is what gets replaced.
    const auto enterNamedFolder = [&]() -> std::optional<std::string> {
        if (inFolder) return throughLink ? std::string(LINK_TO_NO_FILE) : SystemErrorReason(EISDIR);
        pending.emplace_back(EXPORT_FILE_NAME);
        inFolder = true;
        throughLink = false;
        return std::nullopt;
    };
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const bool last = pending.empty();
        if (name.empty() || name == "." || name == "..") {
            if (name == "..") {
                place.folder = OpenFolderAt(place.folder.get(), "..");
                if (place.folder.get() < 0) return SystemErrorReason(errno);
                folderShown /= name;
            }
            if (!last) continue;
            place.shown = folderShown / EXPORT_FILE_NAME;
            if (const auto refusal = enterNamedFolder()) return refusal;
            continue;
        }
        OpenFd entry(::openat(place.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (entry.get() < 0 || ::fstat(entry.get(), &status) != 0) {
            if (errno == ENOENT && last) {
                if (throughLink) return std::string(LINK_TO_NO_FILE);
                place.name = name;
                place.shown = folderShown / name;
                return std::nullopt;
            }
            return errno == ENOENT || errno == ENOTDIR ? std::string(NO_FOLDER) : SystemErrorReason(errno);
        }
        if (S_ISLNK(status.st_mode)) {
            if (!MayFollowLinkOf(status.st_uid)) {
                if (last) return std::string(LINK_OF_ANOTHER_USER);
                return "la ruta pasa por " + (folderShown / name).lexically_normal().string() + ", que " +
                       std::string(LINK_OF_ANOTHER_USER);
            }
            if (++linksFollowed > MAX_LINKS_FOLLOWED) return std::string(TOO_MANY_LINKS);
            const std::optional<std::string> target = LinkTarget(entry.get());
            if (!target) return SystemErrorReason(errno);
            const fs::path to(*target);
            if (to.is_absolute()) {
                place.folder = OpenFolderAt(AT_FDCWD, "/");
                if (place.folder.get() < 0) return SystemErrorReason(errno);
                folderShown = to.root_path();
            }
            const std::vector<std::string> names = ReversedNames(to);
            pending.insert(pending.end(), names.begin(), names.end());
            if (last) throughLink = true;
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            place.folder = std::move(entry);
            folderShown /= name;
            if (!last) continue;
            place.shown = folderShown / EXPORT_FILE_NAME;
            if (const auto refusal = enterNamedFolder()) return refusal;
            continue;
        }
        if (!last) return std::string(NO_FOLDER);
        if (throughLink && !S_ISREG(status.st_mode)) return std::string(LINK_TO_NO_FILE);
        place.name = name;
        place.shown = folderShown / name;
        return std::nullopt;
    }
    return std::string(NO_FOLDER);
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
        .mkstempat = MakeTemporaryAt,
        .write = ::write,
        .fchmod = ::fchmod,
        .fsync = ::fsync,
        .close = ::close,
        .renameat = [](int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); },
        .unlinkat = [](int folder, const char* name) { return ::unlinkat(folder, name, 0); },
        .openat = [](int folder, const char* name, int flags) { return ::openat(folder, name, flags); },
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
    return ExportSequenceThrough(OperatingSystemCalls(), sequence, file);
}

std::optional<std::string> ExportSequenceToFile(const GeneratedSequence& sequence, const fs::path& path) {
    Place place;
    if (const std::optional<std::string> reason = FindPlace(path, place)) return Failure(place.shown, *reason);
    return ExportSequenceThrough(OperatingSystemCalls(), sequence, place.folder.get(), place.shown);
}

std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                 const GeneratedSequence& sequence,
                                                 const fs::path& file) {
    // "Datos.bdl" alone lies in the working directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const OpenFd open = OpenFolderAt(AT_FDCWD, folder.c_str());
    if (open.get() < 0) return Failure(file, SystemErrorReason(errno));
    return ExportSequenceThrough(calls, sequence, open.get(), file);
}

// The records go to a temporary file beside the target, flushed to disk and
// then renamed over it: the old file stays whole until the new one is
// complete, and a symbolic link of that name is replaced, not followed.
std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                 const GeneratedSequence& sequence, int folder,
                                                 const fs::path& file) {
    const std::string name = file.filename().string();
    struct stat existing {};
    const bool exists = ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        if (const auto reason = NotAFileReason(existing.st_mode)) return Failure(file, *reason);
    }
    const mode_t mode = exists && S_ISREG(existing.st_mode) ? existing.st_mode & 0777 : CreationMode();

    std::string temporary = TemporaryPrefix(name) + "XXXXXX";
    const int fd = calls.mkstempat(folder, temporary.data());
    if (fd < 0) return Failure(file, SystemErrorReason(errno));

    std::optional<std::string> reason = WriteAll(calls, fd, ExportBytes(sequence));
    if (!reason && (calls.fchmod(fd, mode) != 0 || calls.fsync(fd) != 0)) reason = SystemErrorReason(errno);
    if (calls.close(fd) != 0 && !reason) reason = SystemErrorReason(errno);
    if (!reason && calls.renameat(folder, temporary.c_str(), name.c_str()) != 0) reason = SystemErrorReason(errno);
    if (reason) {
        std::string message = Failure(file, *reason);
        if (calls.unlinkat(folder, temporary.c_str()) != 0 && errno != ENOENT) {
            message += " Queda un archivo temporal que no se pudo borrar: " +
                       (file.parent_path() / temporary).lexically_normal().string() + ".";
        }
        return message;
    }

    // Make the rename itself durable; the data is already safe if this fails.
    const int folderFd = calls.openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        calls.fsync(folderFd);
        calls.close(folderFd);
    }
    RemoveStaleTemporaries(calls, folder, name);
    return std::nullopt;
}
