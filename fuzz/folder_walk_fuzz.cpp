// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of pruebas on a class folder: the input builds a small
// tree of folders, files, Datos.bdl files, links and named pipes in a fresh
// temporary folder, then pruebas walks it and reads what it finds. The walk
// must list what the tree holds, as ListSubmissions promises, and the
// reading must end with a status that says whether a file was refused.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "lab/command_line.h"
#include "lab/commands.h"
#include "lab/submissions.h"
#include "lab/value_files.h"
#include "lab/visible_text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_OPERATIONS = 48;
constexpr int MAX_DEPTH = 10;
constexpr std::size_t MAX_FILE_BYTES = 2000;
// No name the input makes begins with it, so a link to it stays broken.
constexpr const char* BROKEN_TARGET = "~no-esta";
// A link's target outside the tree: ".." from its top, the folder above.
constexpr int OUTSIDE_FOLDER = -2;

enum class Kind { Folder, File, Pipe, Link };

// The tree as the harness built it, to know what the walk must find.
struct Node {
    std::string name;
    Kind kind = Kind::Folder;
    int parent = -1;  // the root has none
    int target = -1;  // a link's node (a folder, file or pipe), OUTSIDE_FOLDER, or -1: broken
    int depth = 0;    // the root's children are at 1
    std::string link;  // a link's text
};

// The folder every input builds its tree in, made once and removed at exit.
struct BaseFolder {
    fs::path path;
    BaseFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-walk-fuzz-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr);
        path = pattern;
    }
    ~BaseFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& Base() {
    static const BaseFolder base;
    return base.path;
}

class Tree {
public:
    explicit Tree(fs::path root) : root_(std::move(root)) { nodes_.push_back({"", Kind::Folder, -1, -1, 0, ""}); }

    // A name from a few that matter or from the input, never "." or "..".
    static std::string Name(FuzzInput& input) {
        static const char* const kNames[] = {"a", "b", "Datos.bdl", "DATOS.BDL", "datos.bdl", "x.bdl", "c d", "año"};
        const std::uint8_t pick = input.Byte();
        std::string name = pick < 16 ? kNames[pick % 8] : input.Text().substr(0, 24);
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        if (name.empty() || name == "." || name == ".." || name.starts_with('~')) name = "_" + name;
        return name;
    }

    // A name not yet in the folder, or empty if the input's is.
    std::string FreeName(FuzzInput& input, int folder) const {
        const std::string name = Name(input);
        return Child(folder, name) < 0 ? name : "";
    }

    int Child(int folder, const std::string& name) const {
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (nodes_[k].parent == folder && nodes_[k].name == name) return static_cast<int>(k);
        }
        return -1;
    }

    fs::path PathOf(int node) const {
        if (node == 0) return root_;
        return PathOf(nodes_[node].parent) / nodes_[node].name;
    }

    // Adds the node to the model and makes it on disk.
    int Add(int folder, const std::string& name, Kind kind, const std::string& bytes = "", int target = -1,
            const std::string& linkText = "") {
        nodes_.push_back({name, kind, folder, target, nodes_[folder].depth + 1, linkText});
        const fs::path path = PathOf(static_cast<int>(nodes_.size() - 1));
        switch (kind) {
            case Kind::Folder: fs::create_directory(path); break;
            case Kind::File: std::ofstream(path, std::ios::binary) << bytes; break;
            case Kind::Pipe: Check(mkfifo(path.c_str(), 0600) == 0); break;
            case Kind::Link: fs::create_symlink(linkText, path); break;
        }
        return static_cast<int>(nodes_.size() - 1);
    }

    const Node& operator[](int node) const { return nodes_[node]; }
    int Parent(int node) const { return nodes_[node].parent; }

    // What ListSubmissions must give for the root named as `argument`: every
    // file, pipe or link to one named Datos.bdl in any case; a link to a
    // folder that holds it (a loop) or to a folder with another name (a
    // sibling) as an error; a broken link named Datos.bdl or among the root's
    // own entries as an error; the folder above, reached by the first link
    // to it by name, walked (in it the root is a loop), its other links a
    // second name; each of the root's folders or links to folders with no
    // row at or under it, as missing; sorted by path.
    std::vector<Submission> Expected(const std::string& argument) const {
        std::vector<Submission> expected;
        std::vector<std::pair<std::string, std::string>> folders;  // each path, and its link's text
        std::string firstOutside;
        for (const Node& node : nodes_) {
            if (node.kind == Kind::Link && node.target == OUTSIDE_FOLDER && (firstOutside.empty() || node.name < firstOutside))
                firstOutside = node.name;
        }
        // Every node hangs from a folder: the walk reaches them all.
        for (std::size_t k = 1; k < nodes_.size(); ++k) {
            const Node& node = nodes_[k];
            const std::string path = ArgumentPath(argument, static_cast<int>(k));
            const bool exportName = AsciiLowercase(node.name) == "datos.bdl";
            if (LeadsToFolder(static_cast<int>(k)) && node.depth == 1) folders.emplace_back(path, node.link);
            if (node.kind == Kind::Folder) continue;
            if (node.kind != Kind::Link) {
                if (exportName) expected.push_back({path, false, "", "", true});
            } else if (node.target == OUTSIDE_FOLDER && node.name == firstOutside) {
                expected.push_back({path + "/" + root_.filename().string(), false, LOOP_LINK, "", true});
            } else if (node.target == OUTSIDE_FOLDER) {
                expected.push_back({path, false, SECOND_NAME_LINK, node.link, true});
            } else if (node.target < 0) {
                if (exportName || node.depth == 1) expected.push_back({path, false, BROKEN_LINK, node.link, true});
            } else if (nodes_[node.target].kind == Kind::Folder) {
                const bool loop = IsAncestor(node.target, static_cast<int>(k));
                expected.push_back({path, false, loop ? LOOP_LINK : SECOND_NAME_LINK, node.link, true});
            } else if (exportName) {
                expected.push_back({path, false, "", node.link, true});
            }
        }
        for (const auto& [folder, link] : folders) {
            bool hasRow = false;
            for (const Submission& found : expected)
                hasRow = hasRow || found.path == folder || found.path.starts_with(folder + "/");
            if (!hasRow) expected.push_back({folder, true, "", link, true});
        }
        if (expected.empty()) expected.push_back({argument, false, NO_EXPORT_FILE, "", true});
        std::sort(expected.begin(), expected.end(),
                  [](const Submission& a, const Submission& b) { return a.path < b.path; });
        return expected;
    }

private:
    bool LeadsToFolder(int node) const {
        const Node& n = nodes_[node];
        if (n.kind != Kind::Link) return n.kind == Kind::Folder;
        return n.target == OUTSIDE_FOLDER || (n.target >= 0 && nodes_[n.target].kind == Kind::Folder);
    }

    bool IsAncestor(int folder, int node) const {
        for (int above = nodes_[node].parent; above >= 0; above = nodes_[above].parent) {
            if (above == folder) return true;
        }
        return false;
    }

    std::string ArgumentPath(const std::string& argument, int node) const {
        if (node == 0) return argument;
        const std::string above = ArgumentPath(argument, nodes_[node].parent);
        return above + (above.ends_with('/') ? "" : "/") + nodes_[node].name;
    }

    fs::path root_;
    std::vector<Node> nodes_;
};

// A file's bytes: often the 300 of a Datos.bdl, so that reading goes past
// the size check.
std::string FileBytes(FuzzInput& input) {
    const std::uint8_t shape = input.Byte();
    std::string bytes = input.Text().substr(0, MAX_FILE_BYTES);
    if (shape % 2 == 0) {
        const std::string record = bytes.empty() ? std::string(" .5   ") : bytes;
        std::string exported;
        while (exported.size() < 300) exported += record;
        bytes = exported.substr(0, 300);
    }
    return bytes;
}

void Build(Tree& tree, FuzzInput& input) {
    int here = 0;
    for (std::size_t k = 0; k < MAX_OPERATIONS && !input.Rest().empty(); ++k) {
        const std::uint8_t operation = input.Byte() % 7;
        if (operation == 0) {
            if (here != 0) here = tree.Parent(here);
            continue;
        }
        const std::string name = tree.FreeName(input, here);
        if (name.empty()) continue;
        switch (operation) {
            case 1:
            case 2:
                if (tree[here].depth < MAX_DEPTH) {
                    const int folder = tree.Add(here, name, Kind::Folder);
                    if (operation == 1) here = folder;
                }
                break;
            case 3: tree.Add(here, name, Kind::File, FileBytes(input)); break;
            case 4: tree.Add(here, name, Kind::Pipe); break;
            default: {
                // A link up, to the folder itself, to a sibling or to nothing.
                const std::uint8_t to = input.Byte() % 4;
                if (to == 0) tree.Add(here, name, Kind::Link, "", here == 0 ? OUTSIDE_FOLDER : tree.Parent(here), "..");
                else if (to == 1) tree.Add(here, name, Kind::Link, "", here, ".");
                else if (to == 2) tree.Add(here, name, Kind::Link, "", -1, BROKEN_TARGET);
                else {
                    const std::string sibling = Tree::Name(input);
                    const int target = tree.Child(here, sibling);
                    // Not to a link: the model follows one link only.
                    if (target >= 0 && tree[target].kind != Kind::Link) {
                        tree.Add(here, name, Kind::Link, "", target, sibling);
                    }
                }
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t options = input.Byte();
    const fs::path root = Base() / "clase";
    fs::remove_all(root);
    fs::create_directory(root);
    Tree tree(root);
    Build(tree, input);

    const std::string argument = root.string() + (options & 1 ? "/" : "");
    const std::vector<Submission> listed = ListSubmissions(std::vector<std::string>{argument});
    const std::vector<Submission> expected = tree.Expected(argument);
    Check(listed.size() == expected.size());
    bool refused = false;
    for (std::size_t k = 0; k < listed.size(); ++k) {
        Check(listed[k].path == expected[k].path && listed[k].missing == expected[k].missing &&
              listed[k].error == expected[k].error && listed[k].link == expected[k].link);
        if (!listed[k].missing) {
            refused = refused || !listed[k].error.empty() || !ReadValueFile(listed[k].path, '.', PipeReading::AsItIs).file;
        }
    }

    TestsCommand command;
    command.files = {argument};
    command.format = static_cast<ReportFormat>((options >> 1) % 3);
    command.summary = (options & 8) != 0;
    command.strict = (options & 16) != 0;
    std::ostringstream out, err;
    const int status = RunTests(command, out, err);
    Check(status == (refused ? EXIT_BAD_INPUT : EXIT_DONE) || (command.strict && !refused && status == EXIT_TEST_REJECTED));
    if (command.format == ReportFormat::Json) {
        const nlohmann::json document = nlohmann::json::parse(out.str());
        Check(document[command.summary ? "resumen" : "archivos"].size() == listed.size());
    }
    fs::remove_all(root);
    return 0;
}
