// SPDX-License-Identifier: GPL-3.0-or-later
// pruebas walking a class folder as the real program: links, and a hand-in
// thousands of folders deep, whose walk must not take memory with the
// square of the depth.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/lab/lab_process.h"

namespace {

namespace fs = std::filesystem;

// A Datos.bdl of 50 records, each " .5   " (0.5 and blanks).
std::string ExportBytesOfHalves() {
    std::string bytes;
    for (int k = 0; k < 50; ++k) bytes += " .5   ";
    return bytes;
}

class FolderWalk : public testing::Test {
protected:
    void SetUp() override {
        base_ = NewTemporaryFolder("velmora-walk");
        ASSERT_FALSE(base_.empty());
        folder_ = base_ / "trabajo";
        fs::create_directory(folder_);
        WriteBytes(base_ / "entrada", "");
    }
    void TearDown() override {
        // A chain deeper than PATH_MAX cannot be removed by its paths.
        for (const auto& [top, depth] : chains_) RemoveChain(top, depth);
        fs::remove_all(base_);
    }

    Finished Run(const std::vector<std::string>& arguments) const {
        return RunLab(arguments, {folder_, base_ / "entrada", base_ / "salida", base_ / "errores", false, {}});
    }

    // top/d/d/…/d, `depth` folders named d below top, made one from the
    // other so that no path is ever longer than a name; a Datos.bdl at the
    // bottom.
    void MakeChain(const fs::path& top, int depth) {
        fs::create_directories(top);
        chains_.push_back({top, depth});
        int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        for (int k = 0; k < depth; ++k) {
            ASSERT_EQ(mkdirat(fd, "d", 0700), 0) << "level " << k;
            const int inner = openat(fd, "d", O_RDONLY | O_DIRECTORY);
            close(fd);
            ASSERT_GE(inner, 0);
            fd = inner;
        }
        const int file = openat(fd, "Datos.bdl", O_WRONLY | O_CREAT, 0600);
        const std::string bytes = ExportBytesOfHalves();
        EXPECT_EQ(write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(file);
        close(fd);
    }

    static void RemoveChain(const fs::path& top, int depth) {
        std::vector<int> fds = {open(top.c_str(), O_RDONLY | O_DIRECTORY)};
        for (int k = 0; k < depth && fds.back() >= 0; ++k) fds.push_back(openat(fds.back(), "d", O_RDONLY | O_DIRECTORY));
        if (fds.back() >= 0) unlinkat(fds.back(), "Datos.bdl", 0);
        for (std::size_t k = fds.size() - 1; k > 0; --k) {
            if (fds[k] >= 0) close(fds[k]);
            if (fds[k - 1] >= 0) unlinkat(fds[k - 1], "d", AT_REMOVEDIR);
        }
        if (fds[0] >= 0) close(fds[0]);
    }

    fs::path base_;
    fs::path folder_;
    std::vector<std::pair<fs::path, int>> chains_;
};

TEST_F(FolderWalk, LinksAreReadAsFilesButNotWalkedAsFolders) {
    const fs::path clase = folder_ / "clase";
    fs::create_directories(clase / "ana");
    fs::create_directories(clase / "beto" / "dentro");
    WriteBytes(clase / "ana" / "entrega.bdl", ExportBytesOfHalves());
    // A link named Datos.bdl to a file is read; one to a folder is not a file;
    // a broken one is listed and its reading says why.
    fs::create_symlink("entrega.bdl", clase / "ana" / "Datos.bdl");
    fs::create_symlink("dentro", clase / "beto" / "datos.bdl");
    WriteBytes(clase / "beto" / "dentro" / "DATOS.BDL", ExportBytesOfHalves());
    fs::create_directories(clase / "carla");
    fs::create_symlink("no-esta.bdl", clase / "carla" / "Datos.bdl");
    // A link to a folder counts as a student's folder but is not walked:
    // the link to ana hands in nothing, and a loop back up ends nowhere.
    fs::create_symlink("ana", clase / "dora");
    fs::create_symlink("..", clase / "beto" / "arriba");

    const Finished finished = Run({"pruebas", "--resumen", "--formato", "tsv", "clase"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "velmora-lab: clase/carla/Datos.bdl: no existe\n");
    std::vector<std::string> names;
    const std::string table = SummaryTablePart(finished.out);
    for (std::size_t start = table.find('\n') + 1; start < table.size();) {
        const std::size_t end = table.find('\n', start);
        const std::string line = table.substr(start, end - start);
        names.push_back(line.substr(0, line.find('\t')));
        start = end + 1;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"clase/ana/Datos.bdl", "clase/beto/dentro/DATOS.BDL",
                                               "clase/carla/Datos.bdl", "clase/dora"}));
}

TEST_F(FolderWalk, MemoryDoesNotGrowWithTheSquareOfTheDepth) {
    // 2000 levels keep the path under PATH_MAX (4096), so that the file is
    // read; 3000 go beyond it, where the walk still finds the file and its
    // reading says why it cannot be opened.
    MakeChain(folder_ / "poco" / "ana", 1);
    MakeChain(folder_ / "hondo" / "ana", 2000);
    MakeChain(folder_ / "muy-hondo" / "ana", 3000);
    const Finished shallow = Run({"pruebas", "--resumen", "--formato", "tsv", "poco"});
    ASSERT_EQ(shallow.status, 0) << shallow.err;
    const Finished deep = Run({"pruebas", "--resumen", "--formato", "tsv", "hondo"});
    EXPECT_EQ(deep.status, 0) << deep.err;
    EXPECT_EQ(deep.err, "");
    // The row of the one file, its name cut to 200 characters, and its n.
    std::string path = "hondo/ana";
    for (int k = 0; k < 2000; ++k) path += "/d";
    EXPECT_NE(deep.out.find("\n" + path.substr(0, 200) + "…\t50\t"), std::string::npos) << deep.out;
    const Finished deeper = Run({"pruebas", "--resumen", "--formato", "tsv", "muy-hondo"});
    EXPECT_EQ(deeper.status, 2);
    EXPECT_TRUE(deeper.err.ends_with("…: el nombre es demasiado largo\n")) << deeper.err;
    // The walk used to keep every level's whole path, split into its parts:
    // 257 MB at 2000 levels and 529 MB at 3000. Linear in the depth, the
    // paths and listings of 3000 levels are well under a megabyte; the margin
    // leaves room for AddressSanitizer, whose quarantine keeps each level's
    // freed listing buffer (some 20 MB at 3000 levels).
    constexpr long MARGIN_KB = 64 * 1024;
    EXPECT_LT(deep.peakKilobytes, shallow.peakKilobytes + MARGIN_KB);
    EXPECT_LT(deeper.peakKilobytes, shallow.peakKilobytes + MARGIN_KB);
}

}  // namespace
