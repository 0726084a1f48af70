// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop relies on: the program names the .desktop file that is
// installed, the icon theme's pictures are its window icon, sharp at the
// small sizes and on a transparent background, and a program
// started where it cannot write moves to the user's documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/working_directory.h"
#include "export/export_sequence.h"
#include "generators/generated_sequence.h"
#include "icons/icon_drawing.h"
#include "screens/application.h"
#include "screens/artwork.h"

namespace {

TEST(DesktopEntry, TheProgramNamesTheInstalledDesktopFile) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELMORA_DESKTOP_ID));
}

static_assert(WINDOW_ICON_LARGEST == VELMORA_WINDOW_ICON_LARGEST, "the build and the program name one largest size");

// The windows offer the theme's sizes up to the largest they offer; asked
// for any of the theme's sizes, the icon gives the theme's picture.
TEST(DesktopEntry, EveryIconSizeIsTheWindowIconAtThatSize) {
    const QIcon icon = ProgramIcon();
    QList<QSize> expectedSizes;
    for (const int size : {VELMORA_ICON_SIZES}) {
        if (size <= VELMORA_WINDOW_ICON_LARGEST) expectedSizes.append(QSize(size, size));
    }
    EXPECT_EQ(icon.availableSizes(), expectedSizes);
    for (const int size : {VELMORA_ICON_SIZES}) {
        SCOPED_TRACE(size);
        const QString file = QStringLiteral("%1/%2x%2/apps/%3.png")
                                 .arg(QStringLiteral(VELMORA_ICON_ROOT))
                                 .arg(size)
                                 .arg(QStringLiteral(VELMORA_DESKTOP_ID));
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << file.toStdString();
        ASSERT_EQ(picture.size(), QSize(size, size));
        const QImage windowIcon = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32), windowIcon);
    }
}

// The plate stands on a transparent background at every size; the small
// sizes have drawings of their own on whole pixels, so nothing there is
// half covered (no blur), and the windows' 32 x 32 keeps to 16 colours.
TEST(DesktopEntry, TheIconIsAPlateOnATransparentBackgroundAndSharpWhenSmall) {
    for (const int size : PROGRAM_ICON_SIZES) {
        SCOPED_TRACE(size);
        const QImage picture = ProgramIconPicture(size);
        ASSERT_EQ(picture.size(), QSize(size, size));
        const int last = size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(qAlpha(picture.pixel(corner)), 0);
        }
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
        if (size > 32) continue;
        QSet<QRgb> colours;
        int halfCovered = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(picture.pixel(x, y));
                if (alpha != 0 && alpha != 255) ++halfCovered;
                colours.insert(picture.pixel(x, y));
            }
        }
        EXPECT_EQ(halfCovered, 0);
        EXPECT_LE(colours.size(), 16);
    }
}

// Qt's rasterizer covers a whole pixel as 254/255: a colour counts as drawn
// in full when each channel is within 2 of it (an edge half a pixel off
// is some 100 away).
bool DrawnInFull(QRgb pixel, QRgb colour) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 2 && std::abs(qGreen(pixel) - qGreen(colour)) <= 2 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 2 && qAlpha(pixel) == 255;
}

// At 48 px, the menus' size, the scalable drawing's straight edges fall on
// whole pixels: the base line is one row of white, and on the row above it
// every pixel is either a bar's colour in full or clear of it, twenty bar
// pixels in all (ten bars, two pixels wide); blurred edges would tint it.
TEST(DesktopEntry, TheBarsAndTheBaseLineAreSharpAtTheMenusSize) {
    const QImage picture = ProgramIconPicture(48);
    const QRgb white = qRgb(255, 255, 255), bar = qRgb(0x7c, 0xe8, 0xdc);
    QList<int> baseRows;
    int baseLeft = 48, baseRight = -1;
    for (int y = 0; y < 48; ++y) {
        QList<int> whites;
        for (int x = 0; x < 48; ++x) {
            if (DrawnInFull(picture.pixel(x, y), white)) whites.append(x);
        }
        if (whites.size() < 30) continue;
        baseRows.append(y);
        baseLeft = whites.first();
        baseRight = whites.last();
    }
    ASSERT_EQ(baseRows.size(), 1) << "rows of white: " << baseRows.size();
    const int base = baseRows.first();
    int barPixels = 0;
    for (int x = baseLeft; x <= baseRight; ++x) {
        SCOPED_TRACE(x);
        const QRgb pixel = picture.pixel(x, base - 1);
        if (DrawnInFull(pixel, bar)) {
            ++barPixels;
        } else {
            EXPECT_LT(qGreen(pixel), 0x80) << "a bar's colour blurred into the plate";
        }
    }
    EXPECT_EQ(barPixels, 20);
}

TEST(DesktopEntry, AnIconPictureAtAnySizeAndNoneBelowOne) {
    EXPECT_TRUE(ProgramIconPicture(0).isNull());
    EXPECT_TRUE(ProgramIconPicture(-16).isNull());
    EXPECT_EQ(ProgramIconPicture(1).size(), QSize(1, 1));
    for (const int size : {20, 40, 300}) {
        SCOPED_TRACE(size);
        const QImage picture = ProgramIconPicture(size);
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    }
}

// The user's folders, made up inside a temporary directory. The tests move
// the process and point HOME and XDG_CONFIG_HOME there: each test's end puts
// back what they were, also when an assertion stops it early.
class WorkingDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        startedIn_ = QDir::currentPath();
        home_ = qgetenv("HOME");
        configHome_ = qgetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        QDir::setCurrent(startedIn_);
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", configHome_);
    }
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
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QTemporaryDir root_;
    QString startedIn_;
    QByteArray home_, configHome_;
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
    const QString userHome = Existing(QStringLiteral("user"));
    qputenv("HOME", userHome.toLocal8Bit());
    // No user-dirs.dirs there: the documents folder is $HOME/Documents.
    qputenv("XDG_CONFIG_HOME", (userHome + QStringLiteral("/.config")).toLocal8Bit());
    const QString started = Existing(QStringLiteral("started"));
    ASSERT_TRUE(QDir::setCurrent(started));
    ASSERT_TRUE(QDir(started).removeRecursively());

    MoveToUsableWorkingDirectory();
    EXPECT_EQ(QDir::currentPath(), userHome + QStringLiteral("/Documents"));
}

// The export's fallback, as the program installs it: started at the root,
// nothing is made until an export needs a folder; with HOME unset none is
// made at all and the export says where it could not write.
TEST_F(WorkingDirectoryTest, TheExportMovesToTheDocumentsOnlyWhenItNeedsTo) {
    const QString userHome = Existing(QStringLiteral("alumna"));
    qputenv("HOME", userHome.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (userHome + QStringLiteral("/.config")).toLocal8Bit());
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
    UseUsersFoldersForTheExport();
    const bool documentsBefore = QFileInfo::exists(userHome + QStringLiteral("/Documents"));

    GeneratedSequence sequence;
    const std::optional<std::string> exported = ExportSequence(sequence);
    const QString movedTo = QDir::currentPath();
    const bool written = QFileInfo::exists(userHome + QStringLiteral("/Documents/Datos.bdl"));

    qunsetenv("HOME");
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
    const bool rootDocumentsBefore = QFileInfo::exists(QStringLiteral("/Documents"));
    const std::optional<std::string> refused = ExportSequence(sequence);
    const bool rootDocumentsAfter = QFileInfo::exists(QStringLiteral("/Documents"));

    SetExportFallback({});
    EXPECT_FALSE(documentsBefore);
    EXPECT_EQ(exported, std::nullopt);
    EXPECT_EQ(movedTo, userHome + QStringLiteral("/Documents"));
    EXPECT_TRUE(written);
    EXPECT_EQ(refused, "No se pudo exportar Datos.bdl: no se puede escribir en la carpeta de trabajo (/) y no se "
                       "conoce la carpeta personal (falta la variable HOME).");
    EXPECT_EQ(rootDocumentsAfter, rootDocumentsBefore);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
