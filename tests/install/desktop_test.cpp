// What the desktop relies on: the program names the .desktop file that is
// installed, the icon theme's pictures are its window icon, and a program
// started where it cannot write moves to the user's documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/working_directory.h"
#include "screens/application.h"
#include "screens/artwork.h"

namespace {

TEST(DesktopEntry, TheProgramNamesTheInstalledDesktopFile) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELMORA_DESKTOP_ID));
}

TEST(DesktopEntry, EveryIconSizeIsTheWindowIconEnlarged) {
    const QImage icon = ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (const int size : {VELMORA_ICON_SIZES}) {
        SCOPED_TRACE(size);
        const QString file = QStringLiteral("%1/%2x%2/apps/%3.png")
                                 .arg(QStringLiteral(VELMORA_ICON_ROOT))
                                 .arg(size)
                                 .arg(QStringLiteral(VELMORA_DESKTOP_ID));
        QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << file.toStdString();
        ASSERT_EQ(picture.size(), QSize(size, size));
        picture = picture.convertToFormat(QImage::Format_RGB32);
        const int scale = size / 32;
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (picture.pixel(x, y) != icon.pixel(x / scale, y / scale)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// The user's folders, made up inside a temporary directory.
class WorkingDirectoryTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return root_.filePath(name); }
    // A directory that existed and is gone, as when the one a program was
    // started in is removed. Root may write anywhere, but not there.
    QString Removed() const {
        const QString path = Path(QStringLiteral("removed"));
        EXPECT_TRUE(QDir().mkpath(path) && QDir(path).removeRecursively());
        return path;
    }
    // A file where a folder would have to be created: no folder can be.
    QString BlockedByAFile() const {
        QFile file(Path(QStringLiteral("file")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName() + QStringLiteral("/Documentos");
    }
    QString Existing(const QString& name) const {
        EXPECT_TRUE(QDir().mkpath(Path(name)));
        return Path(name);
    }

private:
    QTemporaryDir root_;
};

struct Choice {
    const char* what;
    QString current, documents, home;
    QString expected;
};

TEST_F(WorkingDirectoryTest, StaysWhereItCanWriteElseMovesToTheUsersFolders) {
    const QString home = Existing(QStringLiteral("home"));
    const QString documents = Existing(QStringLiteral("home/Documentos"));
    const QString started = Existing(QStringLiteral("work"));
    const QString missing = Path(QStringLiteral("home/Documentos nuevos"));
    const Choice choices[] = {
        {"a writable folder is kept", started, documents, home, started},
        {"the root is left for the documents", QDir::rootPath(), documents, home, documents},
        {"the root by another way", Path(QStringLiteral("..")) + QStringLiteral("/../../.."),
         documents, home, documents},
        {"a removed folder is left", Removed(), documents, home, documents},
        {"an unknown start is left", QString(), documents, home, documents},
        {"the documents folder is created", QDir::rootPath(), missing, home, missing},
        {"no documents folder can be made", QDir::rootPath(), BlockedByAFile(), home, home},
        {"no documents folder is known", Removed(), QString(), home, home},
        {"nothing better than the start", QDir::rootPath(), BlockedByAFile(), Removed(),
         QDir::rootPath()},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        EXPECT_EQ(ChooseWorkingDirectory(choice.current, choice.documents, choice.home),
                  choice.expected);
        EXPECT_TRUE(choice.expected.isEmpty() || QFileInfo(choice.expected).isDir());
    }
}

// The whole move, as at start-up, for a user whose folders are made up here
// and a program started in a folder that has been removed since.
TEST_F(WorkingDirectoryTest, StartedInARemovedFolderTheProgramWorksInTheDocuments) {
    const QString previous = QDir::currentPath();
    const QByteArray home = qgetenv("HOME"), configHome = qgetenv("XDG_CONFIG_HOME");
    const QString userHome = Existing(QStringLiteral("user"));
    qputenv("HOME", userHome.toLocal8Bit());
    // No user-dirs.dirs there: the documents folder is $HOME/Documents.
    qputenv("XDG_CONFIG_HOME", (userHome + QStringLiteral("/.config")).toLocal8Bit());
    const QString started = Existing(QStringLiteral("started"));
    ASSERT_TRUE(QDir::setCurrent(started));
    ASSERT_TRUE(QDir(started).removeRecursively());

    MoveToUsableWorkingDirectory();
    const QString now = QDir::currentPath();

    QDir::setCurrent(previous);
    qputenv("HOME", home);
    if (configHome.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", configHome);
    }
    EXPECT_EQ(now, userHome + QStringLiteral("/Documents"));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
