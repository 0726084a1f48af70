// SPDX-License-Identifier: GPL-3.0-or-later
// «Guardar imagen…» onto a disk with no room left: a real full file system,
// a tiny tmpfs mounted in a mount namespace of a child process of its own.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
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

}  // namespace

TEST(SavePicture, ADiskWithNoRoomLeftIsSaidAndLeavesNoFile) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QByteArray where = mountPoint.path().toLocal8Bit();
    const QImage picture = NoisePicture();

    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only this process sees the full disk; it says what the save said.
        close(channel[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", where.constData(), "tmpfs", 0, "size=16k") != 0) {
            _exit(3);
        }
        const std::optional<QString> failure =
            SavePicture(picture, QDir(mountPoint.path()).filePath(QStringLiteral("graficas.png")));
        const QStringList left = QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const std::string said = failure.value_or(QStringLiteral("(guardada)")).toStdString() + "\n" +
                                 left.join(QLatin1Char(' ')).toStdString();
        const bool sent = write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(sent ? 0 : 4);
    }
    close(channel[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "this machine does not let a test mount a tmpfs";
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const std::string shown = QDir::toNativeSeparators(QDir(mountPoint.path()).filePath("graficas.png")).toStdString();
    // The reason as the export words it, and no half-written file left behind.
    EXPECT_EQ(said, "No se pudo escribir «" + shown + "»: no queda espacio en el disco.\n");
}
