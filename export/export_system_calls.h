// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls behind ExportSequence, as a table, so that a test can make
// any one of them fail on the very path the program takes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "generators/generated_sequence.h"

// Each entry behaves as the system call of its name: -1 (or a negative
// count) and errno set on failure. Names are taken in the open folder
// folderFd, so that no symbolic link can move the export elsewhere midway.
struct ExportSystemCalls {
    // mkstemp inside the folder: the last six X's of the name become
    // letters or digits, and the new file (0600) is opened for writing.
    std::function<int(int folderFd, char* nameTemplate)> mkstempat;
    std::function<ssize_t(int fd, const void* bytes, size_t count)> write;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(int folderFd, const char* from, const char* to)> renameat;
    std::function<int(int folderFd, const char* name)> unlinkat;
    std::function<int(int folderFd, const char* name, int flags)> openat;
};

// The operating system's own calls, as ExportSequence uses them.
[[nodiscard]] const ExportSystemCalls& OperatingSystemCalls();

// The export's writer through the given calls: replaces the entry
// file.filename() of the open folder folderFd (a symbolic link there is
// replaced, not followed) with the sequence's records, as ExportSequence
// does. file is the path that messages name.
[[nodiscard]] std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                               const GeneratedSequence& sequence, int folderFd,
                                                               const std::filesystem::path& file);

// The same, in the folder that file's parent path names (the symbolic links
// on the way followed, as any path is).
[[nodiscard]] std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                               const GeneratedSequence& sequence,
                                                               const std::filesystem::path& file);
