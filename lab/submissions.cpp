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
#include <set>
#include <system_error>
#include <utility>

#include "lab/value_files.h"
#include "lab/visible_text.h"

namespace fs = std::filesystem;

namespace {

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

// The entry's own type, a link not followed; DT_UNKNOWN if it cannot be told.
unsigned char OwnType(int folder, const FolderEntry& entry) {
    if (entry.type != DT_UNKNOWN) return entry.type;
    struct stat status {};
    if (fstatat(folder, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
    return S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
}

// The entries of an open folder but "." and "..", each with its own type
// where the listing does not tell it, or the errno that stopped the
// listing. The listing is read whole and closed at once, so that a deep
// walk holds one descriptor per level and no listing buffer.
struct Listing {
    std::vector<FolderEntry> entries;
    int error = 0;
};

Listing ListFolder(int fd) {
    const int own = dup(fd);
    DIR* folder = own < 0 ? nullptr : fdopendir(own);
    if (folder == nullptr) {
        const int error = errno;
        if (own >= 0) close(own);
        return {{}, error};
    }
    Listing listing;
    errno = 0;
    for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") listing.entries.push_back({std::string(name), entry->d_type});
    }
    listing.error = errno;
    closedir(folder);
    for (FolderEntry& entry : listing.entries) entry.type = OwnType(fd, entry);
    return listing;
}

// What a link in the folder says, or empty for an entry that is none.
std::string LinkText(int folder, const std::string& name) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0) return "";
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// A folder's identity, to walk each folder once whatever its names.
using FolderIdentity = std::pair<dev_t, ino_t>;

std::optional<FolderIdentity> IdentityOf(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::nullopt;
    return FolderIdentity{status.st_dev, status.st_ino};
}

// A folder on the way down: its entries, those before `next` already walked.
struct Level {
    FolderHandle folder;
    FolderIdentity identity;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
    std::size_t pathLength = 0;  // of the folder's own path
};

// The entries in the order they are walked: real folders and files before
// links, so that a link to a sibling is its second name; each by name.
void SortForWalk(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const bool aLink = a.type == DT_LNK, bLink = b.type == DT_LNK;
        return aLink != bLink ? bLink : a.name < b.name;
    });
}

// Each of the top folder's sub-folders (a path and its link's text) with no
// row at or under it, as missing;
// then everything sorted by path. `found` is sorted on the way, so each
// look-up is a binary search.
void AddMissing(std::vector<Submission>& found, const std::vector<std::pair<std::string, std::string>>& subfolders) {
    const auto byPath = [](const Submission& a, const Submission& b) { return a.path < b.path; };
    std::sort(found.begin(), found.end(), byPath);
    const std::size_t listed = found.size();
    for (const auto& [subfolder, link] : subfolders) {
        const auto hasRow = [&](const std::string& path, bool prefix) {
            const auto it = std::lower_bound(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(listed),
                                             Submission{path, false, "", "", true}, byPath);
            return it != found.begin() + static_cast<std::ptrdiff_t>(listed) &&
                   (prefix ? it->path.starts_with(path) : it->path == path);
        };
        if (!hasRow(subfolder, false) && !hasRow(subfolder + "/", true)) found.push_back({subfolder, true, "", link, true});
    }
    std::sort(found.begin(), found.end(), byPath);
}

// The folder's Datos.bdl files, its missing sub-folders and the errors met,
// sorted by path; none when the folder cannot be opened for another reason
// than its permissions. Each level opens the next by its name (openat) and
// only the path being walked is kept, so memory grows with the depth only
// as the path does, and a path longer than PATH_MAX is walked.
std::optional<std::vector<Submission>> FolderSubmissions(const std::string& folder) {
    FolderHandle top(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (top.fd() < 0) {
        if (errno == EACCES) return std::vector<Submission>{{folder, false, FolderReason(EACCES), "", true}};
        return std::nullopt;
    }
    Listing topListing = ListFolder(top.fd());
    if (topListing.error != 0) return std::vector<Submission>{{folder, false, FolderReason(topListing.error), "", true}};
    const std::optional<FolderIdentity> topIdentity = IdentityOf(top.fd());
    if (!topIdentity) return std::nullopt;

    std::vector<Submission> found;
    std::vector<std::pair<std::string, std::string>> subfolders;  // each path, and its link's text
    std::set<FolderIdentity> walked = {*topIdentity};
    std::string path = folder;
    std::vector<Level> levels;
    SortForWalk(topListing.entries);
    levels.push_back({std::move(top), *topIdentity, std::move(topListing.entries), 0, path.size()});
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
        const bool topEntry = levels.size() == 1;
        const unsigned char type = entry.type;
        if (type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) {
            if (IsExportName(entry.name)) found.push_back({path, false, "", "", true});
            continue;
        }
        const std::string link = type == DT_DIR ? "" : LinkText(fd, entry.name);
        // A link is followed; a real folder is opened as itself, so that a
        // folder is never stat'ed twice.
        FolderHandle inner(openat(fd, entry.name.c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | (type == DT_DIR ? O_NOFOLLOW : 0)));
        if (inner.fd() < 0) {
            const int error = errno;
            if (error == ENOTDIR) {
                if (IsExportName(entry.name)) found.push_back({path, false, "", link, true});
            } else if (error != ENOENT) {
                found.push_back({path, false, FolderReason(error), link, true});
            } else if (topEntry || IsExportName(entry.name)) {
                found.push_back({path, false, BROKEN_LINK, link, true});
            }
            continue;
        }
        if (topEntry) subfolders.emplace_back(path, link);
        const std::optional<FolderIdentity> identity = IdentityOf(inner.fd());
        if (!identity) {
            found.push_back({path, false, FolderReason(errno), link, true});
            continue;
        }
        if (walked.contains(*identity)) {
            const bool loop = std::any_of(levels.begin(), levels.end(),
                                          [&](const Level& above) { return above.identity == *identity; });
            found.push_back({path, false, loop ? LOOP_LINK : SECOND_NAME_LINK, link, true});
            continue;
        }
        Listing listing = ListFolder(inner.fd());
        if (listing.error != 0) {
            found.push_back({path, false, FolderReason(listing.error), link, true});
            continue;
        }
        walked.insert(*identity);
        SortForWalk(listing.entries);
        levels.push_back({std::move(inner), *identity, std::move(listing.entries), 0, path.size()});
    }
    AddMissing(found, subfolders);
    if (found.empty()) found.push_back({folder, false, NO_EXPORT_FILE, "", true});
    return found;
}

// The argument's own link, when it is one.
std::string ArgumentLink(const std::string& argument) {
    if (argument == "-") return "";
    return LinkText(AT_FDCWD, argument);
}

}  // namespace

std::string FolderReason(int error) {
    if (error == EACCES || error == EPERM) return "no se puede leer la carpeta: permiso denegado";
    return SystemReason(error);
}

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
        submissions.push_back({argument, false, "", ArgumentLink(argument), false});
    }
    // A path named twice, as given or found in a folder, is one submission;
    // one folder's walk never names a path twice.
    if (arguments.size() < 2) return submissions;
    // A loop rather than erase_if with a lambda, whose type clang 14 names by
    // the source's full path in the binary: the bytes would follow the folder.
    std::set<std::string> seen;
    std::vector<Submission> once;
    for (Submission& submission : submissions) {
        const std::string key = submission.path == "-" ? "-" : fs::path(submission.path).lexically_normal().string();
        if (seen.insert(key).second) once.push_back(std::move(submission));
    }
    return once;
}
