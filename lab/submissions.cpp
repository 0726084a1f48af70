// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/submissions.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "lab/visible_text.h"

namespace fs = std::filesystem;

namespace {

// Turns the command's arguments into the list of files to read. A folder is searched at every
// depth for Datos.bdl files, and each of its direct sub-folders without one is listed as missing.
// Other arguments, "-" and folders that cannot be listed pass through as they are. The arguments
// keep their order; sorting happens only within a folder.
bool IsExportName(const fs::path& path) {
    return AsciiLowercase(path.filename().string()) == "datos.bdl";
}

// The folder's Datos.bdl files and missing sub-folders, sorted by path; none
// when the folder cannot be listed.
std::optional<std::vector<Submission>> FolderSubmissions(const std::string& folder) {
    std::vector<Submission> found;
    std::vector<fs::path> subfolders;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    if (error) return std::nullopt;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error) break;
        std::error_code statusError;
        // Only depth 0 counts as a sub-folder to hand in; a file deeper down counts for the direct
        // sub-folder above it.
        if (it.depth() == 0 && it->is_directory(statusError)) subfolders.push_back(it->path());
        if (IsExportName(it->path()) && !it->is_directory(statusError)) found.push_back({it->path().string(), false, ""});
    }
    for (const fs::path& subfolder : subfolders) {
        // The final slash keeps "ana" from being satisfied by "ana2/Datos.bdl".
        const std::string inside = subfolder.string() + "/";
        const bool handedIn = std::any_of(found.begin(), found.end(), [&](const Submission& submission) {
            return submission.path.starts_with(inside);
        });
        if (!handedIn) found.push_back({subfolder.string(), true, ""});
    }
    // Reached only without files and without sub-folders, since a sub-folder lacking a file has
    // already been added.
    if (found.empty()) found.push_back({folder, false, "no hay ningún Datos.bdl en la carpeta"});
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
