// SPDX-License-Identifier: GPL-3.0-or-later
// pruebas walking a class folder as the real program: links, folders that
// cannot be read (as a user who is not root), and a hand-in thousands of
// folders deep, whose walk must not take memory with the square of the
// depth.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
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
        return RunLab(arguments, {folder_, base_ / "entrada", base_ / "salida", base_ / "errores", false, launcher_});
    }

    // The rows of a tsv class table below its header, each split at its TABs.
    // The rows of the summary's table, without its header and the class block.
    static std::vector<std::vector<std::string>> TsvRows(const std::string& summary) {
        const std::string out = SummaryTablePart(summary);
        std::vector<std::vector<std::string>> rows;
        for (std::size_t start = out.find('\n') + 1; start < out.size();) {
            const std::size_t end = out.find('\n', start);
            std::vector<std::string> cells;
            for (std::size_t cell = start; cell <= end;) {
                const std::size_t tab = std::min(out.find('\t', cell), end);
                cells.push_back(out.substr(cell, tab - cell));
                cell = tab + 1;
            }
            rows.push_back(std::move(cells));
            start = end + 1;
        }
        return rows;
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
    std::vector<std::string> launcher_;  // what starts velmora-lab: nothing, or setpriv as another user
};

TEST_F(FolderWalk, LinksToFoldersAreFollowedOnceAndEveryAccidentIsARow) {
    const fs::path clase = folder_ / "clase";
    fs::create_directories(clase / "ana");
    fs::create_directories(clase / "beto" / "dentro");
    fs::create_directories(folder_ / "fuera" / "eva");
    WriteBytes(clase / "ana" / "entrega.bdl", ExportBytesOfHalves());
    // A link named Datos.bdl to a file is read, and its row says so.
    fs::create_symlink("entrega.bdl", clase / "ana" / "Datos.bdl");
    WriteBytes(clase / "beto" / "dentro" / "DATOS.BDL", ExportBytesOfHalves());
    WriteBytes(folder_ / "fuera" / "eva" / "Datos.bdl", ExportBytesOfHalves());
    // A link to a folder elsewhere is a student's folder, walked.
    fs::create_symlink("../fuera/eva", clase / "eva");
    fs::create_directories(folder_ / "fuera" / "vacia");
    fs::create_symlink("../fuera/vacia", clase / "gil");
    // A second name of a folder already walked and a loop back up are
    // named, not walked; so are broken links.
    fs::create_symlink("dentro", clase / "beto" / "datos.bdl");
    fs::create_symlink("ana", clase / "dora");
    fs::create_symlink("..", clase / "beto" / "arriba");
    fs::create_directories(clase / "carla");
    fs::create_symlink("no-esta.bdl", clase / "carla" / "Datos.bdl");
    fs::create_symlink("no-esta", clase / "fede");

    const Finished finished = Run({"pruebas", "--resumen", "--formato", "tsv", "clase"});
    EXPECT_EQ(finished.status, 2);
    const std::string second = "el enlace lleva a una carpeta ya leída con otro nombre: no se recorre";
    const std::string broken = "el enlace está roto: su destino no existe";
    EXPECT_EQ(finished.err, "velmora-lab: clase/beto/arriba: el enlace lleva a una carpeta que lo contiene: no se recorre\n"
                            "velmora-lab: clase/beto/datos.bdl: " + second + "\n"
                            "velmora-lab: clase/carla/Datos.bdl: " + broken + "\n"
                            "velmora-lab: clase/dora: " + second + "\n"
                            "velmora-lab: clase/fede: " + broken + "\n");
    std::vector<std::string> names, sameAs;
    for (const auto& row : TsvRows(finished.out)) {
        names.push_back(row.front());
        sameAs.push_back(row.back());
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "clase/ana/Datos.bdl (enlace a entrega.bdl)", "clase/beto/arriba (enlace a ..)",
                         "clase/beto/datos.bdl (enlace a dentro)", "clase/beto/dentro/DATOS.BDL",
                         "clase/carla/Datos.bdl (enlace a no-esta.bdl)", "clase/dora (enlace a ana)",
                         "clase/eva/Datos.bdl", "clase/fede (enlace a no-esta)",
                         "clase/gil (enlace a ../fuera/vacia)"}));
    EXPECT_EQ(TsvRows(finished.out).back()[1], "sin archivo");
    // The three identical files name each other, each on its own row.
    EXPECT_EQ(sameAs[0], "clase/beto/dentro/DATOS.BDL, clase/eva/Datos.bdl");
    EXPECT_EQ(sameAs[3], "clase/ana/Datos.bdl, clase/eva/Datos.bdl");
    EXPECT_EQ(sameAs[6], "clase/ana/Datos.bdl, clase/beto/dentro/DATOS.BDL");
}

TEST_F(FolderWalk, AFileNamedTwiceIsOneRow) {
    WriteBytes(folder_ / "Datos.bdl", ExportBytesOfHalves());
    const Finished finished =
        Run({"pruebas", "--resumen", "--formato", "tsv", "Datos.bdl", "./Datos.bdl", ".", "Datos.bdl"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    const auto rows = TsvRows(finished.out);
    ASSERT_EQ(rows.size(), 1u) << finished.out;
    EXPECT_EQ(rows[0].front(), "Datos.bdl");
    EXPECT_EQ(rows[0].back(), "");
}

// A named pipe given by name is read when its writer comes, as a shell's
// «<(…)» is; one in a class's folder is read as it is, so that nobody's
// pipe holds up the grading.
TEST_F(FolderWalk, ANamedPipeWaitsForItsWriterOnlyWhenNamed) {
    const fs::path pipe = folder_ / "valores";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Tries until the reader is there, for at most 20 s.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const std::string text = "0.1\n0.5\n0.9\n";
                EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
                close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "nobody read the pipe";
    });
    const Finished named = Run({"pruebas", "--resumen", "--formato", "tsv", "valores"});
    writer.join();
    EXPECT_EQ(named.status, 0) << named.err;
    const auto rows = TsvRows(named.out);
    ASSERT_EQ(rows.size(), 1u) << named.out;
    EXPECT_EQ(rows[0][1], "3");

    fs::create_directories(folder_ / "clase" / "ana");
    ASSERT_EQ(mkfifo((folder_ / "clase" / "ana" / "Datos.bdl").c_str(), 0600), 0);
    const Finished inFolder = Run({"pruebas", "--resumen", "--formato", "tsv", "clase"});
    EXPECT_EQ(inFolder.status, 2);
    EXPECT_EQ(inFolder.err, "velmora-lab: clase/ana/Datos.bdl: está vacío\n");
}

// As a user who is not root, whom permissions bind: the test's own, or
// under root another one by number (setpriv needs no account for it).
TEST_F(FolderWalk, WhatCannotBeReadIsAnErrorRowNotAMissingOne) {
    if (geteuid() == 0) {
        const std::string setpriv = "/usr/bin/setpriv";
        if (access(setpriv.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << setpriv << " to run as another user";
        ASSERT_EQ(chmod(base_.c_str(), 0755), 0);
        ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
        launcher_ = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        if (Run({"--version"}).status != 0) GTEST_SKIP() << "the user cannot run velmora-lab from where it was built";
    }

    const fs::path clase = folder_ / "clase";
    for (const char* student : {"ana", "beto", "carla"}) {
        fs::create_directories(clase / student);
        WriteBytes(clase / student / "Datos.bdl", ExportBytesOfHalves());
        ASSERT_EQ(chmod((clase / student / "Datos.bdl").c_str(), 0644), 0);
    }
    fs::permissions(clase, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    ASSERT_EQ(chmod((clase / "ana").c_str(), 0000), 0);
    ASSERT_EQ(chmod((clase / "beto").c_str(), 0755), 0);
    ASSERT_EQ(chmod((clase / "beto" / "Datos.bdl").c_str(), 0000), 0);
    ASSERT_EQ(chmod((clase / "carla").c_str(), 0755), 0);

    const Finished finished = Run({"pruebas", "--resumen", "--formato", "tsv", "clase"});
    chmod((clase / "ana").c_str(), 0700);
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "velmora-lab: clase/ana: no se puede leer la carpeta: permiso denegado\n"
                            "velmora-lab: clase/beto/Datos.bdl: no se puede leer: permiso denegado\n");
    const auto rows = TsvRows(finished.out);
    ASSERT_EQ(rows.size(), 3u) << finished.out;
    EXPECT_EQ(rows[0][0], "clase/ana");
    EXPECT_EQ(rows[0][1], "Error");
    EXPECT_EQ(rows[1][0], "clase/beto/Datos.bdl");
    EXPECT_EQ(rows[1][1], "Error");
    EXPECT_EQ(rows[2][0], "clase/carla/Datos.bdl");
    EXPECT_EQ(rows[2][1], "50");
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
