// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/submissions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "lab/visible_text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NO_EXPORT_FILE = "no hay ningún Datos.bdl en la carpeta";

bool IsExportName(std::string_view name) { return AsciiLowercase(name) == "datos.bdl"; }

// An open folder's descriptor, closed with it.
class FolderHandle {
public:
    explicit FolderHandle(int fd) : fd_(fd) {}
    FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderHandle& operator=(FolderHandle&&) = delete;
    ~FolderHandle() {
        if (fd_ >= 0) close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// An entry of a listed folder: its name and its d_type.
struct FolderEntry {
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

// The entries of an open folder but "." and "..", none if it cannot be read
// to the end. The listing is read whole and closed at once, so that a deep
// walk holds one descriptor per level and no listing buffer.
std::optional<std::vector<FolderEntry>> ListFolder(int fd) {
    const int own = dup(fd);
    DIR* folder = own < 0 ? nullptr : fdopendir(own);
    if (folder == nullptr) {
        if (own >= 0) close(own);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") entries.push_back({std::string(name), entry->d_type});
    }
    const bool whole = errno == 0;
    closedir(folder);
    if (!whole) return std::nullopt;
    return entries;
}

// The entry's own type, a link not followed; DT_UNKNOWN if it cannot be told.
unsigned char OwnType(int folder, const FolderEntry& entry) {
    if (entry.type != DT_UNKNOWN) return entry.type;
    struct stat status {};
    if (fstatat(folder, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
    return S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
}

// A folder, or a link to one.
bool LeadsToFolder(int folder, const FolderEntry& entry, unsigned char ownType) {
    if (ownType == DT_DIR) return true;
    if (ownType != DT_LNK && ownType != DT_UNKNOWN) return false;
    struct stat status {};
    return fstatat(folder, entry.name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
}

// A folder on the way down: its entries, those before `next` already walked.
struct Level {
    FolderHandle folder;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
    std::size_t pathLength = 0;  // of the folder's own path
};

// The folder's Datos.bdl files and missing sub-folders, sorted by path; none
// when the folder cannot be listed. Links to folders are not followed; a
// sub-folder that denies its listing is left out, and any other failure
// ends the walk with what was found. Each level opens the next by its name
// (openat) and only the path being walked is kept, so memory grows with the
// depth only as the path does, and a path longer than PATH_MAX is walked.
std::optional<std::vector<Submission>> FolderSubmissions(const std::string& folder) {
    FolderHandle top(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (top.fd() < 0) {
        if (errno == EACCES) return std::vector<Submission>{{folder, false, NO_EXPORT_FILE}};
        return std::nullopt;
    }
    std::optional<std::vector<FolderEntry>> topEntries = ListFolder(top.fd());
    if (!topEntries) return std::nullopt;

    std::vector<Submission> found;
    std::vector<std::string> subfolders;
    std::string path = folder;
    std::vector<Level> levels;
    levels.push_back({std::move(top), std::move(*topEntries), 0, path.size()});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.entries.size()) {
            levels.pop_back();
            continue;
        }
        const FolderEntry entry = std::move(level.entries[level.next++]);
        path.resize(level.pathLength);
        if (!path.ends_with('/')) path += '/';
        path += entry.name;
        const int fd = level.folder.fd();
        const unsigned char type = OwnType(fd, entry);
        const bool leadsToFolder = LeadsToFolder(fd, entry, type);
        if (levels.size() == 1 && leadsToFolder) subfolders.push_back(path);
        if (IsExportName(entry.name) && !leadsToFolder) found.push_back({path, false, ""});
        if (type != DT_DIR) continue;
        FolderHandle inner(openat(fd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (inner.fd() < 0 && errno == EACCES) continue;
        std::optional<std::vector<FolderEntry>> innerEntries;
        if (inner.fd() >= 0) innerEntries = ListFolder(inner.fd());
        if (!innerEntries) break;
        levels.push_back({std::move(inner), std::move(*innerEntries), 0, path.size()});
    }
    for (const std::string& subfolder : subfolders) {
        const std::string inside = subfolder + "/";
        const bool handedIn = std::any_of(found.begin(), found.end(), [&](const Submission& submission) {
            return submission.path.starts_with(inside);
        });
        if (!handedIn) found.push_back({subfolder, true, ""});
    }
    if (found.empty()) found.push_back({folder, false, NO_EXPORT_FILE});
    std::sort(found.begin(), found.end(),
              [](const Submission& a, const Submission& b) { return a.path < b.path; });
    return found;
}

}  // namespace

std::vector<Submission> ListSubmissions(std::span<const std::string> arguments) {
    std::vector<Submission> submissions;
    for (const std::string& argument : arguments) {
        std::error_code error;
        if (argument != "-" && fs::is_directory(argument, error)) {
            if (auto inFolder = FolderSubmissions(argument)) {
                submissions.insert(submissions.end(), inFolder->begin(), inFolder->end());
                continue;
            }
        }
        submissions.push_back({argument, false, ""});
    }
    return submissions;
}
