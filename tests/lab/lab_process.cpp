// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/lab/lab_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

// Starts the program as a child process and gives back its exit status, its output, its error text
// and its peak memory. RunLab joins launcher, program and arguments into one command, points the
// child's standard streams at files, waits for the child and then reads those files with
// ReadBytes. As the streams are files, no pipe has to be drained while the child runs. The child
// gets this process's environment, so a setenv before the call reaches it.
extern char** environ;

namespace fs = std::filesystem;

std::vector<std::string> LabCommand() {
    std::vector<std::string> words;
    const char* command = std::getenv("VELMORA_LAB_COMMAND");
    if (command == nullptr || *command == '\0') return {VELMORA_LAB};
    std::istringstream text(command);
    for (std::string word; text >> word;) words.push_back(word);
    return words;
}

Finished RunLab(const std::vector<std::string>& arguments, const LabStreams& streams) {
    std::vector<std::string> words = streams.launcher;
    const std::vector<std::string> program = LabCommand();
    words.insert(words.end(), program.begin(), program.end());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv holds pointers into words, so words must not change between here and the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.closedInput) posix_spawn_file_actions_addclose(&actions, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, streams.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, streams.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, streams.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so a relative stream path would be resolved
    // before this change of folder.
    posix_spawn_file_actions_addchdir_np(&actions, streams.folder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return finished;
    }
    int status = 0;
    rusage usage{};
    // A signal can cut the wait short (EINTR); it is then asked again. usage is filled for this
    // one child.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    finished.peakKilobytes = usage.ru_maxrss;
    EXPECT_TRUE(WIFEXITED(status)) << "velmora-lab did not exit by itself";
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A device such as /dev/full is no regular file, so its output counts as empty instead of
    // being read back.
    finished.out = fs::is_regular_file(streams.output) ? ReadBytes(streams.output) : "";
    finished.err = ReadBytes(streams.errors);
    return finished;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path NewTemporaryFolder(const std::string& prefix) {
    std::string pattern = (fs::path(testing::TempDir()) / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder like " << pattern << ": " << std::strerror(errno);
        return {};
    }
    return pattern;
}

std::string SummaryTablePart(const std::string& out) {
    // The 1 added keeps the LF of the table's last line: "a\n\nClase\n" gives "a\n". Without the
    // block the text is returned whole.
    const std::size_t block = out.find("\n\nClase\n");
    return block == std::string::npos ? out : out.substr(0, block + 1);
}
