// SPDX-License-Identifier: GPL-3.0-or-later
// «Guardar imagen…» onto file systems that refuse it: a real full disk and a
// real read-only one, each a tmpfs mounted in a mount namespace of a child
// process of its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "screens/picture_file.h"

namespace {

// A picture whose PNG is far larger than 16 KiB: noise does not compress.
QImage NoisePicture() {
    QImage picture(400, 400, QImage::Format_RGB32);
    QRandomGenerator noise(20261225);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, noise.generate());
    }
    return picture;
}

constexpr int COULD_NOT_MOUNT = 3;

// Mounts a file system at the folder, in the child's own mount namespace; false if it could not.
using Mounting = std::function<bool(const char* folder)>;

struct ChildSaid {
    int exitCode = -1;
    // What the save said (or «(guardada)»), a line, then the files left in the folder.
    std::string said;
};

// Saves picture as folder/name in a child process that alone sees what
// mounting puts at folder.
ChildSaid SaveInOwnMount(const QString& folder, const Mounting& mounting, const QImage& picture, const QString& name) {
    const QByteArray where = folder.toLocal8Bit();
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        close(channel[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mounting(where.constData())) {
            _exit(COULD_NOT_MOUNT);
        }
        const std::optional<QString> failure = SavePicture(picture, QDir(folder).filePath(name));
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const std::string said = failure.value_or(QStringLiteral("(guardada)")).toStdString() + "\n" +
                                 left.join(QLatin1Char(' ')).toStdString();
        const bool sent = write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(sent ? 0 : 4);
    }
    close(channel[1]);
    ChildSaid result;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.said.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::string Shown(const QString& folder, const char* name) {
    return QDir::toNativeSeparators(QDir(folder).filePath(QString::fromUtf8(name))).toStdString();
}

}  // namespace

TEST(SavePicture, ADiskWithNoRoomLeftIsSaidAndLeavesNoFile) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const ChildSaid child = SaveInOwnMount(
        mountPoint.path(), [](const char* folder) { return mount("tmpfs", folder, "tmpfs", 0, "size=16k") == 0; },
        NoisePicture(), QStringLiteral("graficas.png"));
    if (child.exitCode == COULD_NOT_MOUNT) GTEST_SKIP() << "this machine does not let a test mount a tmpfs";
    ASSERT_EQ(child.exitCode, 0);
    // The reason as the export words it, and no half-written file left behind.
    EXPECT_EQ(child.said, "No se pudo escribir «" + Shown(mountPoint.path(), "graficas.png") +
                              "»: no queda espacio en el disco.\n");
}

// A new file, and one that would replace an existing picture: the system's
// reason, in the export's words, where the folder's and the file's
// permissions would allow the save; the old picture stays as it was.
TEST(SavePicture, AReadOnlyFileSystemIsSaidAsTheSystemsReason) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    struct Case {
        const char* what;
        Mounting mounting;
        const char* left;
    };
    const Case cases[] = {
        {"a new file",
         [](const char* folder) { return mount("tmpfs", folder, "tmpfs", MS_RDONLY, "mode=777") == 0; }, ""},
        {"an existing file, writable by its permissions",
         [](const char* folder) {
             if (mount("tmpfs", folder, "tmpfs", 0, "mode=777") != 0) return false;
             const int fd = open((std::string(folder) + "/graficas.png").c_str(), O_CREAT | O_WRONLY, 0666);
             if (fd < 0 || close(fd) != 0) return false;
             return mount(nullptr, folder, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         "graficas.png"},
    };
    const QImage picture = NoisePicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir mountPoint;
        ASSERT_TRUE(mountPoint.isValid());
        const ChildSaid child = SaveInOwnMount(mountPoint.path(), c.mounting, picture, QStringLiteral("graficas.png"));
        if (child.exitCode == COULD_NOT_MOUNT) GTEST_SKIP() << "this machine does not let a test mount a tmpfs";
        ASSERT_EQ(child.exitCode, 0);
        EXPECT_EQ(child.said, "No se pudo escribir «" + Shown(mountPoint.path(), "graficas.png") +
                                  "»: el sistema de archivos es de solo lectura.\n" + c.left);
    }
}
