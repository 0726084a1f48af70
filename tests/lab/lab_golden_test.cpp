// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab's outputs frozen byte for byte: every case of golden/cases.txt
// runs as a real process, in order, in one working folder, and its standard
// output, standard error, exit status and the files it writes must equal the
// ones stored under golden/cases/NAME/. With VELMORA_REGENERATE_GOLDEN=1 the
// test stores what the program gives instead, so that a change of a byte is
// read as a git diff.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/lab/lab_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = VELMORA_GOLDEN;

// One line of cases.txt that runs the program.
struct GoldenCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string input;   // a file of the working folder read as the standard input; empty: none
    std::string output;  // a file of the working folder that also keeps the standard output
};

// cases.txt, in its order: the folders to create and the cases.
struct Manifest {
    std::vector<std::string> folders;
    std::vector<GoldenCase> cases;
    std::vector<std::size_t> foldersBefore;  // per case, how many folders exist before it runs
};

// The words of a case's line: blanks separate them; '...' is one word as it
// is, blanks and all (an empty word is '').
std::optional<std::vector<std::string>> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t k = 0;
    while (true) {
        while (k < line.size() && line[k] == ' ') ++k;
        if (k == line.size()) return words;
        if (line[k] == '\'') {
            const std::size_t close = line.find('\'', k + 1);
            if (close == std::string::npos) return std::nullopt;
            words.push_back(line.substr(k + 1, close - k - 1));
            k = close + 1;
        } else {
            const std::size_t end = std::min(line.find(' ', k), line.size());
            words.push_back(line.substr(k, end - k));
            k = end;
        }
    }
}

bool IsCaseName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}

Manifest ReadManifest() {
    Manifest manifest;
    std::set<std::string> names;
    const std::string text = ReadBytes(kGolden / "cases.txt");
    std::size_t start = 0, number = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const std::string where = "cases.txt:" + std::to_string(number) + ": ";
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("folder ")) {
            manifest.folders.push_back(line.substr(7));
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string name = line.substr(0, colon);
        const std::optional<std::vector<std::string>> words =
            colon == std::string::npos ? std::nullopt : Words(line.substr(colon + 1));
        if (!IsCaseName(name) || !words) {
            ADD_FAILURE() << where << "not «NAME: WORD...» nor «folder PATH»: " << line;
            continue;
        }
        if (!names.insert(name).second) ADD_FAILURE() << where << "a second case " << name;
        GoldenCase c{name, {}, {}, {}};
        for (std::size_t k = 0; k < words->size(); ++k) {
            const std::string& word = (*words)[k];
            if ((word == "<" || word == ">") && k + 1 < words->size()) {
                (word == "<" ? c.input : c.output) = (*words)[++k];
            } else {
                c.arguments.push_back(word);
            }
        }
        manifest.cases.push_back(c);
        manifest.foldersBefore.push_back(manifest.folders.size());
    }
    return manifest;
}

// Every regular file under a folder, by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).generic_string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

// What a case gives: its outputs and the files it wrote or changed.
struct Outcome {
    Finished finished;
    std::map<std::string, std::string> written;
};

// The stored form of an outcome: the files of golden/cases/NAME/.
std::map<std::string, std::string> StoredForm(const Outcome& outcome) {
    std::map<std::string, std::string> stored = {
        {"stdout", outcome.finished.out},
        {"stderr", outcome.finished.err},
        {"status", std::to_string(outcome.finished.status) + "\n"},
    };
    for (const auto& [path, bytes] : outcome.written) stored["files/" + path] = bytes;
    return stored;
}

// diff -u of two texts, or a note if diff cannot be run.
std::string UnifiedDiff(const fs::path& scratch, const std::string& label, const std::string& expected,
                        const std::string& actual) {
    const fs::path was = scratch / "esperado", is = scratch / "obtenido", diff = scratch / "diferencia";
    WriteBytes(was, expected);
    WriteBytes(is, actual);
    const std::string command = "diff -u --label 'golden/cases/" + label + "' --label 'velmora-lab' '" +
                                was.string() + "' '" + is.string() + "' > '" + diff.string() + "'";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return "(diff could not be run) expected " + std::to_string(expected.size()) + " bytes, got " +
               std::to_string(actual.size());
    }
    return ReadBytes(diff);
}

class LabGolden : public testing::Test {
protected:
    void SetUp() override {
        base_ = NewTemporaryFolder("velmora-golden");
        ASSERT_FALSE(base_.empty());
        folder_ = base_ / "trabajo";
        fs::create_directory(base_ / "diferencias");
        // The hand-written inputs, at the top of the working folder.
        fs::copy(kGolden / "inputs", folder_, fs::copy_options::recursive);
        // The outputs do not depend on the locale, but the hint of a tsv does.
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    void TearDown() override { fs::remove_all(base_); }

    Outcome Run(const GoldenCase& c) const {
        const std::map<std::string, std::string> before = FilesUnder(folder_);
        const fs::path empty = base_ / "vacia";
        WriteBytes(empty, "");
        const fs::path out = c.output.empty() ? base_ / "salida" : folder_ / c.output;
        Outcome outcome;
        outcome.finished = RunLab(c.arguments, {folder_, c.input.empty() ? empty : folder_ / c.input, out,
                                                base_ / "errores", false, {}});
        for (auto& [path, bytes] : FilesUnder(folder_)) {
            const auto old = before.find(path);
            if (path != c.output && (old == before.end() || old->second != bytes)) {
                outcome.written[path] = std::move(bytes);
            }
        }
        return outcome;
    }

    fs::path base_;
    fs::path folder_;
};

TEST_F(LabGolden, EveryCaseGivesItsStoredBytes) {
    const Manifest manifest = ReadManifest();
    ASSERT_FALSE(manifest.cases.empty());
    const bool regenerate = std::getenv("VELMORA_REGENERATE_GOLDEN") != nullptr &&
                            std::string(std::getenv("VELMORA_REGENERATE_GOLDEN")) == "1";
    const fs::path stored = kGolden / "cases";
    if (regenerate) fs::create_directories(stored);
    std::set<std::string> names;
    std::size_t foldersMade = 0;
    for (std::size_t k = 0; k < manifest.cases.size(); ++k) {
        for (; foldersMade < manifest.foldersBefore[k]; ++foldersMade) {
            fs::create_directories(folder_ / manifest.folders[foldersMade]);
        }
        const GoldenCase& c = manifest.cases[k];
        names.insert(c.name);
        const std::map<std::string, std::string> actual = StoredForm(Run(c));
        for (const auto& [file, bytes] : actual) {
            // A path of the test's own would make the bytes differ from run to run.
            EXPECT_EQ(bytes.find(base_.string()), std::string::npos) << c.name << "/" << file << " names "
                                                                     << base_;
        }
        const fs::path own = stored / c.name;
        if (regenerate) {
            fs::remove_all(own);
            for (const auto& [file, bytes] : actual) {
                fs::create_directories((own / file).parent_path());
                WriteBytes(own / file, bytes);
            }
            continue;
        }
        ASSERT_TRUE(fs::is_directory(own)) << c.name << " has no stored outputs: run the test with "
                                           << "VELMORA_REGENERATE_GOLDEN=1 and read the git diff";
        const std::map<std::string, std::string> expected = FilesUnder(own);
        std::set<std::string> files;
        for (const auto& entry : expected) files.insert(entry.first);
        for (const auto& entry : actual) files.insert(entry.first);
        for (const std::string& file : files) {
            const auto was = expected.find(file), is = actual.find(file);
            if (was == expected.end()) {
                ADD_FAILURE() << c.name << " now writes " << file;
            } else if (is == actual.end()) {
                ADD_FAILURE() << c.name << " no longer writes " << file;
            } else if (was->second != is->second) {
                ADD_FAILURE() << c.name << "/" << file << " differs:\n"
                              << UnifiedDiff(base_ / "diferencias", c.name + "/" + file, was->second,
                                             is->second);
            }
        }
    }
    // A case taken out of cases.txt leaves no stale outputs behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(stored)) {
        const std::string name = entry.path().filename().string();
        if (names.contains(name)) continue;
        if (regenerate) fs::remove_all(entry.path());
        else ADD_FAILURE() << "golden/cases/" << name << " belongs to no case of cases.txt";
    }
}

}  // namespace
