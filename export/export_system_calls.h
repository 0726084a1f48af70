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
// count) and errno set on failure.
struct ExportSystemCalls {
    std::function<int(char* pathTemplate)> mkstemp;
    std::function<ssize_t(int fd, const void* bytes, size_t count)> write;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
    std::function<int(const char* path, int flags)> open;
};

// The operating system's own calls, as ExportSequence uses them.
[[nodiscard]] const ExportSystemCalls& OperatingSystemCalls();

// ExportSequenceToFile through the given calls; the same contract and messages.
[[nodiscard]] std::optional<std::string> ExportSequenceThrough(const ExportSystemCalls& calls,
                                                 const GeneratedSequence& sequence,
                                                 const std::filesystem::path& file);
