// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab run as a real process, for the tests of the program as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Finished {
    int status = -1;  // the exit status; -1 if it did not exit by itself
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // the most memory it held at once (ru_maxrss)
};

// Where a run reads and writes: its working folder, and the files of its
// standard streams (outside that folder, so that nothing can block).
struct LabStreams {
    std::filesystem::path folder;
    std::filesystem::path input;   // read as the standard input
    std::filesystem::path output;  // written as the standard output (may be /dev/full)
    std::filesystem::path errors;  // written as the standard error
    bool closedInput = false;      // no standard input at all, instead of `input`
    std::vector<std::string> launcher;  // what starts velmora-lab, before its path (e.g. setpriv …)
};

// What runs velmora-lab: the built program, or the words of the environment's
// VELMORA_LAB_COMMAND where it is set (e.g. "node velmora-lab.js", to hold
// another build of it to the same expectations).
[[nodiscard]] std::vector<std::string> LabCommand();

// Runs velmora-lab with `arguments` and waits for it; `out` is empty unless
// the output went to a regular file. A failure to start is a test failure.
// RunLab({"--version"}, streams).out → "velmora-lab 1.0\n"
[[nodiscard]] Finished RunLab(const std::vector<std::string>& arguments, const LabStreams& streams);

// A new, empty folder of the test's own under the test's temporary folder,
// named PREFIX-XXXXXX; empty if none could be made (a test failure).
[[nodiscard]] std::filesystem::path NewTemporaryFolder(const std::string& prefix);

// The class table of «pruebas --resumen» in texto or tsv, without the block
// «Clase» that follows it after a blank line.
[[nodiscard]] std::string SummaryTablePart(const std::string& out);

[[nodiscard]] std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
