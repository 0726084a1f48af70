// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a screen's run to Datos.bdl: the record bytes, the replacement of
// the file, and what a failed export leaves behind.
#include "export/export_sequence.h"

#include <gtest/gtest.h>

#include "export/export_system_calls.h"

#include "tests/sequence_builders.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Repeated(const std::string& record, int times) {
    std::string bytes;
    for (int i = 0; i < times; ++i) {
        bytes += record;
    }
    return bytes;
}

// The length is given because the bytes are spelled as escapes: space, 0, TAB and three spaces,
// the same record that StepsFile builds for k = 0.
const std::string ZERO_RECORD("\x20\x30\x09\x20\x20\x20", 6);

// The file of Steps(): k / 50 is the double nearest to 0.XY, whose shortest
// text drops a trailing zero (" .1") and whose record is that text, a TAB and
// spaces up to 6 bytes.
std::string StepsFile() {
    std::string bytes;
    // k = 0 gives " 0", k = 5 gives 10 hundredths and so " .1", and k = 49 gives " .98". The
    // longest text is four characters, five with the TAB, so resize only fills with spaces here
    // and cuts nothing.
    for (int k = 0; k < SEQUENCE_LENGTH; ++k) {
        std::string text = " 0";
        if (k > 0) {
            const int hundredths = 2 * k;
            text = " .";
            text += static_cast<char>('0' + hundredths / 10);
            if (hundredths % 10 != 0) {
                text += static_cast<char>('0' + hundredths % 10);
            }
        }
        text += '\t';
        text.resize(EXPORT_RECORD_LENGTH, ' ');
        bytes += text;
    }
    return bytes;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, with no failure of its own.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens the existing entry, so it empties the old file, writes through a link and leaves the
// permissions alone. The stream is closed on return, so the bytes are in place for the next step.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Everything under a directory, symbolic links not followed: what each entry
// is, and the bytes of each file.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Names relative to root map to a word for the kind plus the content, so that two equal
    // snapshots mean nothing was added, removed, retyped or rewritten, stray temporary files
    // included. Permissions and times are not recorded; tests that need them ask separately.
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Lexically: a link is named by itself, not by where it leads.
        const std::string name = entry.path().lexically_relative(root).string();
        // Links are asked about first, because is_directory follows a link and would report one
        // that leads to a folder as the folder itself.
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "folder";
        } else {
            entries[name] = "file " + ReadBytes(entry.path());
        }
    }
    return entries;
}

// A fresh directory per test, removed afterwards.
class ExportFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folder. A folder left behind under a reused id is cleared first, since
        // create_directory returns false for one that exists.
        root_ = fs::temp_directory_path() /
                ("velmora-export-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        ASSERT_TRUE(fs::create_directory(root_));
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path DataFile() const { return root_ / EXPORT_FILE_NAME; }

    fs::path root_;
};

// Files may not grow beyond a few bytes while it lives; the signal that
// would end the process is ignored, so writes fail instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit comes down, so there is no moment at which a
        // write over the limit could kill the process. Such a write then fails with EFBIG.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard one stays, which is what lets the destructor
        // raise the limit again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes up while the signal is still ignored; only then does the old handler
        // return.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// ------------------------------------------------------------- the records

TEST(FitRecord, CutsOrFillsTheTextToSixCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "      "},
        {"ab", "ab    "},
        {" .5\t", " .5\t  "},
        {"abcdef", "abcdef"},
        {"abcdefgh", "abcdef"},
    };
    for (const auto& [text, fitted] : cases) {
        SCOPED_TRACE(text);
        const ExportRecord record = FitRecord(text);
        EXPECT_EQ(std::string(record.begin(), record.end()), fitted);
    }
}

// The text keeps a place for the sign, a space or a minus, and drops the zero before the point.
// Cutting is not rounding: 2/3 gives .6666 and 123.25 gives 123.2. The TAB is the first to go when
// space is short: -12.5 just keeps it in sixth place, .4667 has already lost it.
TEST(ExportBytes, EachRecordIsTheValueTextAndATabFittedToSixBytes) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, ZERO_RECORD},
        {1.0, std::string("\x20\x31\x09\x20\x20\x20", 6)},
        {-1.0, std::string("\x2D\x31\x09\x20\x20\x20", 6)},
        {0.5, " .5\t  "},
        {-0.5, "-.5\t  "},
        {0.25, " .25\t "},
        {-0.25, "-.25\t "},
        {0.02, " .02\t "},
        {0.98, " .98\t "},
        {12.0, " 12\t  "},
        {-12.5, "-12.5\t"},
        // Six characters or more: the TAB and the rest are cut off.
        {0.4667, " .4667"},
        {0.123456, " .1234"},
        {2.0 / 3.0, " .6666"},
        {0.1 + 0.2, " .3000"},
        {-0.4667, "-.4667"},
        {123.25, " 123.2"},
        {100000.0, " 10000"},
        {123456789012.0, " 12345"},
    };
    for (const auto& [value, record] : cases) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_EQ(ExportBytes(Filled(value)), Repeated(record, SEQUENCE_LENGTH));
    }
}

TEST(ExportBytes, RecordNHoldsValueNOfTheFirstFifty) {
    GeneratedSequence sequence = Steps();
    // 0.75 is no multiple of 0.02, so it is not among the steps k / 50, and a 0.75 in the output
    // would betray a read from the wrong place: index 0, an index past SEQUENCE_LENGTH, or raw.
    // The exported values are uniform[1] to uniform[50].
    sequence.uniform[0] = 0.75;
    for (int i = SEQUENCE_LENGTH + 1; i <= SEQUENCE_CAPACITY; ++i) {
        sequence.uniform[i] = 0.75;
    }
    sequence.raw.fill(0.75);
    EXPECT_EQ(ExportBytes(sequence), StepsFile());
    EXPECT_EQ(ExportBytes(GeneratedSequence{}), Repeated(ZERO_RECORD, SEQUENCE_LENGTH));
}

// ---------------------------------------------------------------- the file

TEST_F(ExportFile, WritesTheFiftyRecordsAndNothingElse) {
    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DataFile())));
    const std::map<std::string, std::string> expected = {
        {std::string(EXPORT_FILE_NAME), "file " + StepsFile()}};
    // Comparing the whole folder also shows that no temporary file stayed behind.
    EXPECT_EQ(Snapshot(root_), expected);
}

TEST_F(ExportFile, ReplacesAnOlderLongerFile) {
    // 1000 bytes are more than the 300 exported, so an overwrite in place that did not shorten the
    // file would leave 700 old bytes at the end.
    WriteBytes(DataFile(), std::string(1000, 'x'));
    EXPECT_EQ(ExportSequence(GeneratedSequence{}, root_), std::nullopt);
    EXPECT_EQ(fs::file_size(DataFile()), 300u);
    EXPECT_EQ(ReadBytes(DataFile()), Repeated(ZERO_RECORD, SEQUENCE_LENGTH));
}

TEST_F(ExportFile, TheLastExportWins) {
    const std::string steps = StepsFile();
    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), steps);
    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), steps);
    EXPECT_EQ(ExportSequence(Filled(-0.25), root_), std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), Repeated("-.25\t ", SEQUENCE_LENGTH));
    EXPECT_EQ(Snapshot(root_).size(), 1u);
}

TEST_F(ExportFile, WritesIntoTheCurrentDirectoryByDefault) {
    // The current directory belongs to the whole process, so it is put back before the first
    // expectation and well before TearDown removes root_.
    const fs::path previous = fs::current_path();
    fs::current_path(root_);
    const std::optional<std::string> failure = ExportSequence(Steps());
    fs::current_path(previous);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), StepsFile());
}

// The type checks go through symlink_status, which looks at the entry itself, where status would
// follow the link. A write through the link would change the target, or create it where the link
// leads to nothing; both are ruled out.
TEST_F(ExportFile, ReplacesASymbolicLinkWithoutWritingThroughIt) {
    struct LinkCase {
        const char* name;
        fs::path target;  // as the link holds it: a relative one is beside Datos.bdl
        bool targetExists;
    };
    const std::vector<LinkCase> cases = {
        {"link to a file beside it", "target.txt", true},
        {"link to a file in another folder", root_ / "elsewhere" / "target.txt", true},
        {"link to nothing", "missing.txt", false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A link's relative target counts from the folder of the link, not from the current
        // directory, so the test resolves it against root_ by hand.
        const fs::path target = c.target.is_absolute() ? c.target : root_ / c.target;
        if (c.targetExists) {
            fs::create_directories(target.parent_path());
            WriteBytes(target, "the link's own content");
        }
        // Removes the entry itself, a link or the file of the previous case; create_symlink throws
        // when the name is taken.
        fs::remove(DataFile());
        fs::create_symlink(c.target, DataFile());

        EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(DataFile())));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DataFile())));
        EXPECT_EQ(ReadBytes(DataFile()), StepsFile());
        if (c.targetExists) {
            EXPECT_EQ(ReadBytes(target), "the link's own content");
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
        }
    }
}

TEST_F(ExportFile, AFailedExportSaysWhyAndLeavesEverythingAsItWas) {
    struct FailureCase {
        const char* name;
        // Prepares the test directory; gives the directory to export into.
        std::function<fs::path(const fs::path& root)> prepare;
        bool limitFileSize;
    };
    const std::vector<FailureCase> cases = {
        {"Datos.bdl is a folder with a file in it",
         [](const fs::path& root) {
             // A rename cannot put a file over a folder, so the export has to fail and kept.txt
             // has to survive.
             fs::create_directory(root / EXPORT_FILE_NAME);
             WriteBytes(root / EXPORT_FILE_NAME / "kept.txt", "kept");
             return root;
         },
         false},
        {"the directory was removed",
         [](const fs::path& root) {
             fs::create_directory(root / "gone");
             fs::remove(root / "gone");
             return root / "gone";
         },
         false},
        {"the directory is a plain file",
         [](const fs::path& root) {
             WriteBytes(root / "plain", "plain");
             return root / "plain";
         },
         false},
        {"the new file cannot grow to 300 bytes",
         [](const fs::path& root) {
             WriteBytes(root / EXPORT_FILE_NAME, "older records");
             return root;
         },
         true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_);
        fs::create_directory(root_);
        const fs::path directory = c.prepare(root_);
        const std::map<std::string, std::string> before = Snapshot(root_);

        // Held in an optional so that the limit covers only the export: 100 bytes are fewer than
        // the 300 needed, and reset() lifts it before the test reports anything, since files the
        // test program itself writes are limited as well.
        std::optional<FileSizeLimit> limit;
        if (c.limitFileSize) {
            limit.emplace(100);
        }
        const std::optional<std::string> failure = ExportSequence(Steps(), directory);
        limit.reset();

        ASSERT_TRUE(failure.has_value());
        // The file's name, then the reason.
        const std::size_t named = failure->find(EXPORT_FILE_NAME);
        ASSERT_NE(named, std::string::npos) << *failure;
        // At least four characters after the name leave room for a colon, a space, one letter and
        // the full stop, so a message that ends at the name fails.
        EXPECT_GE(failure->size() - named - EXPORT_FILE_NAME.size(), 4u) << *failure;
        EXPECT_EQ(Snapshot(root_), before);
    }
}

// ------------------------------------------- faults in the system calls

const std::string OLDER_RECORDS = "older records";
const std::string FAILURE_START = "No se pudo exportar Datos.bdl: ";

// ------------------------------------------- permissions and links

// The permission bits of the entry itself (a link's own are not asked).
mode_t Permissions(const fs::path& path) {
    // lstat looks at the entry and not at what a link leads to. status starts as zeros, so a
    // failed call yields 0 after its recorded failure.
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The umask in force while it lives.
class Umask {
public:
    // umask sets the new mask and returns the old one, and there is no standard call that only
    // reads it; the old one is kept for the destructor.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

TEST_F(ExportFile, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    // Fixed, so that the expected mode does not depend on who runs the tests: a new file gets 0666
    // without 022, that is 0644.
    const Umask mask(022);
    struct ModeCase {
        const char* name;
        std::function<std::optional<std::string>(const fs::path& root)> exportTo;
        fs::path file;  // in the test directory
    };
    const std::vector<ModeCase> cases = {
        {"the screens' export", [](const fs::path& root) { return ExportSequence(Steps(), root); }, EXPORT_FILE_NAME},
        {"to a file of any name", [](const fs::path& root) { return ExportSequenceToFile(Steps(), root / "notas.bdl"); },
         "notas.bdl"},
        {"into a named folder", [](const fs::path& root) { return ExportSequenceToFile(Steps(), root); },
         EXPORT_FILE_NAME},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root_ / c.file;
        fs::remove(file);
        EXPECT_EQ(c.exportTo(root_), std::nullopt);
        EXPECT_EQ(Permissions(file), 0644u);
        // 0666 is the telling one: under this umask a newly created file would not get it, so the
        // mode has to be set explicitly from the old file. 0400 shows that a read-only file is
        // still replaced.
        for (const mode_t mode : {0600u, 0640u, 0400u, 0666u}) {
            SCOPED_TRACE(testing::Message() << std::oct << mode);
            WriteBytes(file, OLDER_RECORDS);
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            EXPECT_EQ(c.exportTo(root_), std::nullopt);
            EXPECT_EQ(ReadBytes(file), StepsFile());
            EXPECT_EQ(Permissions(file), mode);
        }
    }
}

// The user's own links lead anywhere: each writes the regular file it ends
// on, which keeps its permissions, and every link stays.
TEST_F(ExportFile, TheUsersOwnLinksWriteTheFileTheyLeadTo) {
    fs::create_directories(root_ / "notas" / "clase");
    const fs::path target = root_ / "notas" / "clase" / "ana.bdl";
    fs::create_symlink("notas/clase/ana.bdl", root_ / "relativo.bdl");
    fs::create_symlink(target, root_ / "absoluto.bdl");
    fs::create_symlink("relativo.bdl", root_ / "cadena.bdl");
    fs::create_symlink("notas/clase", root_ / "carpeta");
    // The .. counts from notas, where this link lies, so it climbs to root_ and comes down again.
    fs::create_symlink("../notas/clase/ana.bdl", root_ / "notas" / "subiendo.bdl");
    const std::vector<fs::path> paths = {
        root_ / "relativo.bdl",
        root_ / "absoluto.bdl",
        root_ / "cadena.bdl",
        root_ / "carpeta" / "ana.bdl",
        root_ / "notas" / "subiendo.bdl",
        root_ / "notas" / ".." / "relativo.bdl",
    };
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path);
        WriteBytes(target, OLDER_RECORDS);
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        // The target is left out since it is meant to change. What remains must come back
        // identical: every link with its stored target, and no temporary file next to the target
        // or the links.
        const std::map<std::string, std::string> links = [&] {
            std::map<std::string, std::string> kept = Snapshot(root_);
            kept.erase("notas/clase/ana.bdl");
            return kept;
        }();

        EXPECT_EQ(ExportSequenceToFile(Steps(), path), std::nullopt);
        EXPECT_EQ(ReadBytes(target), StepsFile());
        EXPECT_EQ(Permissions(target), 0600u);
        std::map<std::string, std::string> after = Snapshot(root_);
        after.erase("notas/clase/ana.bdl");
        EXPECT_EQ(after, links);
    }
    // A link to a folder, named as a folder, stands for its Datos.bdl.
    for (const fs::path& folder : {root_ / "carpeta", root_ / "carpeta/"}) {
        SCOPED_TRACE(folder);
        // Removed in each round, so that the name with the trailing slash is tested on a fresh
        // file and not on the result of the first.
        fs::remove(root_ / "notas" / "clase" / EXPORT_FILE_NAME);
        EXPECT_EQ(ExportSequenceToFile(Steps(), folder), std::nullopt);
        EXPECT_EQ(ReadBytes(root_ / "notas" / "clase" / EXPORT_FILE_NAME), StepsFile());
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ / "carpeta")));
    }
}

// A uid that is neither root nor the tests' own user (which is root here).
constexpr uid_t ANOTHER_USER = 65533;

// lchown changes the owner of the link itself, where chown would change the file it leads to.
// ASSERT_EQ returns from this helper only, so after a failure the calling test goes on.
void LinkOwnedBy(const fs::path& target, const fs::path& link, uid_t owner) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link << ": " << std::strerror(errno);
}

// A student's folder, its own, where it planted links to the teacher's file:
// no link of the student's is followed, wherever it lies on the path.
TEST_F(ExportFile, NoLinkOfAnotherUserIsFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user (lchown)";
    const fs::path teachers = root_ / "notas.csv";
    const fs::path student = root_ / "entregas" / "ana";
    fs::create_directories(student);
    ASSERT_EQ(::chown(student.c_str(), ANOTHER_USER, ANOTHER_USER), 0);
    WriteBytes(teachers, "nota\n9\n");
    ASSERT_EQ(::chmod(teachers.c_str(), 0600), 0);
    LinkOwnedBy(teachers, student / EXPORT_FILE_NAME, ANOTHER_USER);
    LinkOwnedBy(teachers, student / "otro.bdl", ANOTHER_USER);
    // Leads back to root_, so the tree holds a loop. Snapshot does not follow links and so still
    // ends.
    LinkOwnedBy(root_, root_ / "entregas" / "pepe", ANOTHER_USER);
    // The user's own link, which would be followed, but its target is the student's; the ownership
    // rule has to hold for each link of a chain.
    fs::create_symlink("entregas/ana/otro.bdl", root_ / "mio.bdl");
    const std::string refused = "es un enlace simbólico de otro usuario y no se sigue.";
    // The message names what was asked for: Datos.bdl for a folder, mio.bdl and not otro.bdl for
    // the link that leads on. When the refused link is a folder in the middle of the path, the
    // message also gives that link's full path.
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {student, "No se pudo exportar Datos.bdl: " + refused},
        {student / "", "No se pudo exportar Datos.bdl: " + refused},
        {student / EXPORT_FILE_NAME, "No se pudo exportar Datos.bdl: " + refused},
        {student / "otro.bdl", "No se pudo exportar otro.bdl: " + refused},
        // The user's own link to the student's.
        {root_ / "mio.bdl", "No se pudo exportar mio.bdl: " + refused},
        // A folder on the way: the teacher's folder, under the student's name.
        {root_ / "entregas" / "pepe", "No se pudo exportar pepe: " + refused},
        {root_ / "entregas" / "pepe" / "notas.csv",
         "No se pudo exportar notas.csv: la ruta pasa por " + (root_ / "entregas" / "pepe").string() + ", que " +
             refused},
    };
    const std::map<std::string, std::string> before = Snapshot(root_);
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ExportSequenceToFile(Steps(), path), message);
        EXPECT_EQ(Snapshot(root_), before);
        EXPECT_EQ(Permissions(teachers), 0600u);
    }
    // The screens' export replaces the student's link, as it replaces any.
    EXPECT_EQ(ExportSequence(Steps(), student), std::nullopt);
    // This export puts a regular file where the link was and does not write to its target, so the
    // teacher's file keeps its bytes.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(student / EXPORT_FILE_NAME)));
    EXPECT_EQ(ReadBytes(teachers), "nota\n9\n");
}

TEST_F(ExportFile, AMissingFolderOrAnEndlessLinkIsSaid) {
    WriteBytes(root_ / "plano", "plano");
    // Leads to itself, so following it would never end; the system's own answer to this is ELOOP.
    fs::create_symlink("bucle", root_ / "bucle");
    fs::create_directories(root_ / "carpeta" / EXPORT_FILE_NAME);
    // Stands for its own folder. Passing through it twice is legitimate, and the last case below
    // shows that a repeated link is not taken for an endless one.
    fs::create_symlink(".", root_ / "aqui");
    // The trailing slash of nueva/ marks a folder, so the message speaks of Datos.bdl inside it,
    // while nueva/x.bdl names the file. A plain file where a folder is needed gets the same reason
    // as a folder that is missing.
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {root_ / "nueva/", "No se pudo exportar Datos.bdl: la carpeta de destino no existe."},
        {root_ / "nueva" / "x.bdl", "No se pudo exportar x.bdl: la carpeta de destino no existe."},
        {root_ / "plano" / "x.bdl", "No se pudo exportar x.bdl: la carpeta de destino no existe."},
        {root_ / "bucle", "No se pudo exportar bucle: hay demasiados enlaces simbólicos seguidos."},
        {root_ / "carpeta", "No se pudo exportar Datos.bdl: ya existe una carpeta con ese nombre."},
        {root_ / "aqui" / "aqui" / "carpeta", "No se pudo exportar Datos.bdl: ya existe una carpeta con ese nombre."},
    };
    const std::map<std::string, std::string> before = Snapshot(root_);
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ExportSequenceToFile(Steps(), path), message);
        EXPECT_EQ(Snapshot(root_), before);
    }
}

// A call that fails with the error, whatever its arguments.
auto FailsWith(int error) {
    // The generic lambda takes arguments of any type and number, so one helper can stand in for
    // write, fsync, renameat and the others. It touches nothing: no descriptor is closed and no
    // file created.
    return [error](auto&&...) {
        errno = error;
        return -1;
    };
}

// The operating system's calls, but every temporary file that mkstempat
// creates in the folder is remembered, by its path.
struct RecordingCalls {
    explicit RecordingCalls(const fs::path& folder) : calls(OperatingSystemCalls()) {
        // The lambda keeps this, so a RecordingCalls must stay where it was built: the calls of a
        // copy would still record into the first object.
        calls.mkstempat = [this, folder](int folderFd, char* nameTemplate) {
            const int fd = OperatingSystemCalls().mkstempat(folderFd, nameTemplate);
            // The name is read after the call, because mkstemp writes the six chosen characters
            // into the template in place; a failed call is not recorded.
            if (fd >= 0) temporaries.push_back(folder / nameTemplate);
            return fd;
        };
    }
    ExportSystemCalls calls;
    std::vector<fs::path> temporaries;
};

bool IsHiddenTemporaryBeside(const fs::path& temporary, const fs::path& directory) {
    // mkstemp's template: ".Datos.bdl." and six letters or digits.
    const std::string name = temporary.filename().string();
    const std::string prefix = ".Datos.bdl.";
    // The prefix has 11 characters, so the name must have 17. With the length settled first, the
    // range after the prefix holds exactly the six characters to check.
    return temporary.parent_path() == directory && name.size() == prefix.size() + 6 &&
           name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                       });
}

fs::file_time_type Ago(std::chrono::seconds age) {
    return fs::file_time_type::clock::now() - age;
}

TEST_F(ExportFile, TheTemporaryFileIsHiddenBesideDatosBdlAndGoneAfterwards) {
    RecordingCalls recording(root_);
    bool seenWhileWriting = false;
    // The check runs inside the write call, the point at which the test can see the folder while
    // the export is under way. The bytes are then really written, so the export ends normally.
    recording.calls.write = [&](int fd, const void* bytes, size_t count) {
        seenWhileWriting = recording.temporaries.size() == 1 &&
                           fs::is_regular_file(recording.temporaries[0]);
        return ::write(fd, bytes, count);
    };
    EXPECT_EQ(ExportSequenceThrough(recording.calls, Steps(), root_ / EXPORT_FILE_NAME), std::nullopt);
    ASSERT_EQ(recording.temporaries.size(), 1u);
    EXPECT_TRUE(IsHiddenTemporaryBeside(recording.temporaries[0], root_))
        << recording.temporaries[0];
    EXPECT_TRUE(seenWhileWriting);
    EXPECT_EQ(Snapshot(root_), (std::map<std::string, std::string>{
                                   {std::string(EXPORT_FILE_NAME), "file " + StepsFile()}}));
}

TEST_F(ExportFile, ShortAndInterruptedWritesStillWriteEveryByte) {
    ExportSystemCalls calls = OperatingSystemCalls();
    int writes = 0;
    // At most 7 bytes a call, and every third call interrupted by a signal.
    calls.write = [&writes](int fd, const void* bytes, size_t count) -> ssize_t {
        if (++writes % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, bytes, std::min<size_t>(count, 7));
    };
    EXPECT_EQ(ExportSequenceThrough(calls, Steps(), root_ / EXPORT_FILE_NAME), std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), StepsFile());
    // Seven bytes a call need 43 successful writes for 300 bytes, as 42 give only 294; the bound
    // 300 / 7 is cut to 42 and shows that the short writes took place.
    EXPECT_GE(writes, 300 / 7);
    EXPECT_EQ(Snapshot(root_).size(), 1u);
}

// Each failure of a system call: the message gives its reason in Spanish,
// the previous Datos.bdl stays as it was, and no temporary file is left.
TEST_F(ExportFile, EachFailingSystemCallGivesItsSpanishReasonAndKeepsTheOldFile) {
    struct FaultCase {
        const char* name;
        std::function<void(ExportSystemCalls&)> inject;
        std::string reason;
    };
    // Writes that take nothing: answered at once, never retried for ever
    // (after 1000 tries the write fails with EIO, so a loop shows as a
    // wrong reason instead of a hang).
    int writes = 0;
    auto takesNothingAfter = [&writes](size_t taken) {
        return [&writes, taken](int fd, const void* bytes, size_t count) -> ssize_t {
            if (++writes > 1000) {
                errno = EIO;
                return -1;
            }
            // Only the first call can take anything: with taken = 100 it writes at most 100 bytes,
            // and the second returns 0. A return of 0 is no error and sets no errno, so the export
            // has to notice it by itself.
            return writes == 1 && taken > 0 ? ::write(fd, bytes, std::min(count, taken)) : 0;
        };
    };
    const std::vector<FaultCase> cases = {
        {"write takes nothing at once",
         [&](ExportSystemCalls& c) { c.write = takesNothingAfter(0); },
         "el disco dejó de aceptar datos"},
        {"write takes nothing after 100 bytes",
         [&](ExportSystemCalls& c) { c.write = takesNothingAfter(100); },
         "el disco dejó de aceptar datos"},
        {"write: no space", [](ExportSystemCalls& c) { c.write = FailsWith(ENOSPC); },
         "no queda espacio en el disco"},
        {"write: input/output error", [](ExportSystemCalls& c) { c.write = FailsWith(EIO); },
         "error de entrada y salida"},
        {"fchmod: not permitted", [](ExportSystemCalls& c) { c.fchmod = FailsWith(EPERM); },
         "permiso denegado"},
        {"fsync: input/output error", [](ExportSystemCalls& c) { c.fsync = FailsWith(EIO); },
         "error de entrada y salida"},
        {"fsync: no space", [](ExportSystemCalls& c) { c.fsync = FailsWith(ENOSPC); },
         "no queda espacio en el disco"},
        {"close: input/output error after closing",
         [](ExportSystemCalls& c) {
             // The descriptor is really closed and the error reported afterwards, as a file system
             // may do when late writes fail. errno is set last because the real close could change
             // it.
             c.close = [](int fd) {
                 ::close(fd);
                 errno = EIO;
                 return -1;
             };
         },
         "error de entrada y salida"},
        {"rename: permission denied", [](ExportSystemCalls& c) { c.renameat = FailsWith(EACCES); },
         "permiso denegado"},
        {"rename: read-only", [](ExportSystemCalls& c) { c.renameat = FailsWith(EROFS); },
         "el sistema de archivos es de solo lectura"},
        {"mkstemp: no space", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(ENOSPC); },
         "no queda espacio en el disco"},
        {"mkstemp: permission denied", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(EACCES); },
         "permiso denegado"},
        {"mkstemp: not permitted", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(EPERM); },
         "permiso denegado"},
        {"mkstemp: read-only", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(EROFS); },
         "el sistema de archivos es de solo lectura"},
        {"mkstemp: name too long",
         [](ExportSystemCalls& c) { c.mkstempat = FailsWith(ENAMETOOLONG); },
         "el nombre de la carpeta es demasiado largo"},
        {"mkstemp: no such folder", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(ENOENT); },
         "la carpeta de destino ya no existe"},
        {"mkstemp: not a folder", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(ENOTDIR); },
         "la carpeta de destino ya no existe"},
        {"mkstemp: input/output error", [](ExportSystemCalls& c) { c.mkstempat = FailsWith(EIO); },
         "error de entrada y salida"},
        {"mkstemp: too many open files in the program",
         [](ExportSystemCalls& c) { c.mkstempat = FailsWith(EMFILE); },
         "hay demasiados archivos abiertos"},
        {"mkstemp: too many open files in the system",
         [](ExportSystemCalls& c) { c.mkstempat = FailsWith(ENFILE); },
         "hay demasiados archivos abiertos"},
        // An error no student meets keeps the system's own words.
        {"rename: across devices", [](ExportSystemCalls& c) { c.renameat = FailsWith(EXDEV); },
         std::string("error del sistema (") + std::strerror(EXDEV) + ")"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(DataFile(), OLDER_RECORDS);
        const std::map<std::string, std::string> before = Snapshot(root_);
        // The counter is shared by the cases through a reference; without this the second one
        // would not see its first write as number 1.
        writes = 0;
        ExportSystemCalls calls = OperatingSystemCalls();
        c.inject(calls);

        EXPECT_EQ(ExportSequenceThrough(calls, Steps(), root_ / EXPORT_FILE_NAME), FAILURE_START + c.reason + ".");
        // One call when nothing is taken, two when 100 bytes go first. The other faults do not
        // touch the counter and leave it at 0.
        EXPECT_LE(writes, 2);
        EXPECT_EQ(Snapshot(root_), before);
    }
}

// Where the temporary file cannot be removed, the message says so and names
// it, and it is really there under that name.
TEST_F(ExportFile, ATemporaryFileThatCannotBeRemovedIsNamedInTheMessage) {
    struct UnremovableCase {
        const char* name;
        // Must leave mkstempat alone, since RecordingCalls has put its own there to learn the
        // temporary file's name.
        std::function<void(ExportSystemCalls&)> inject;
        std::string reason;
    };
    const std::vector<UnremovableCase> cases = {
        {"rename refused", [](ExportSystemCalls& c) { c.renameat = FailsWith(EACCES); },
         "permiso denegado"},
        {"write takes nothing", [](ExportSystemCalls& c) { c.write = [](auto&&...) { return 0; }; },
         "el disco dejó de aceptar datos"},
        {"fsync fails", [](ExportSystemCalls& c) { c.fsync = FailsWith(EIO); },
         "error de entrada y salida"},
    };
    for (const UnremovableCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(DataFile(), OLDER_RECORDS);
        RecordingCalls recording(root_);
        c.inject(recording.calls);
        // As in a folder where files can be added but not removed.
        recording.calls.unlinkat = FailsWith(EPERM);

        const std::optional<std::string> failure =
            ExportSequenceThrough(recording.calls, Steps(), root_ / EXPORT_FILE_NAME);
        ASSERT_EQ(recording.temporaries.size(), 1u);
        const fs::path temporary = recording.temporaries[0];
        EXPECT_EQ(failure, FAILURE_START + c.reason +
                               ". Queda un archivo temporal que no se pudo borrar: " +
                               temporary.string() + ".");
        EXPECT_TRUE(fs::is_regular_file(temporary));
        EXPECT_EQ(ReadBytes(DataFile()), OLDER_RECORDS);
        // Cleared by hand, since the export was kept from doing it, so the next case starts with
        // Datos.bdl alone.
        fs::remove(temporary);
    }
}

TEST_F(ExportFile, AFolderNameLongerThanTheSystemAllowsGetsASpanishReason) {
    // 300 characters exceed the 255 bytes that common file systems allow for one name, so here the
    // real system gives the error, without a replaced call.
    const fs::path directory = root_ / std::string(300, 'a');
    EXPECT_EQ(ExportSequence(Steps(), directory),
              FAILURE_START + "el nombre de la carpeta es demasiado largo.");
    EXPECT_TRUE(fs::is_empty(root_));
}

// A successful export removes the temporary files that killed exports left
// behind, once they are over a minute old; anything else stays.
TEST_F(ExportFile, ASuccessfulExportRemovesOnlyTemporaryFilesOlderThanAMinute) {
    using std::chrono::seconds;
    struct Entry {
        std::string name;
        seconds age;
        bool removed;
    };
    // 70 and 50 seconds lie on either side of the minute with 10 to spare, so a slow run does not
    // easily push the young file over. The last five names each miss the pattern in one respect
    // and are an hour old, so age alone would not keep them.
    const std::vector<Entry> files = {
        {".Datos.bdl.Ab3dE9", seconds(70), true},
        {".Datos.bdl.zzzzzz", seconds(24 * 3600), true},
        {".Datos.bdl.Young1", seconds(50), false},
        {".Datos.bdl.Fresh2", seconds(0), false},
        {"Datos.bdl.Ab3dE9", seconds(3600), false},    // not hidden: not ours
        {".Datos.bdl.Ab3dE", seconds(3600), false},    // five characters
        {".Datos.bdl.Ab3dE9x", seconds(3600), false},  // seven
        {".Datos.bdl.Ab-dE9", seconds(3600), false},   // not a letter or digit
        {".Datos.bdl.", seconds(3600), false},
    };
    for (const Entry& file : files) {
        WriteBytes(root_ / file.name, "left over");
        fs::last_write_time(root_ / file.name, Ago(file.age));
    }
    // Old, with the name, but a folder and a link: not files an export makes.
    fs::create_directory(root_ / ".Datos.bdl.Folder");
    fs::last_write_time(root_ / ".Datos.bdl.Folder", Ago(seconds(3600)));
    WriteBytes(root_ / "linked", "the link's target");
    fs::last_write_time(root_ / "linked", Ago(seconds(3600)));
    // The link's target is an hour old, so if links were followed this entry would pass both as a
    // file and by age; it stays because the entry itself is a link.
    fs::create_symlink("linked", root_ / ".Datos.bdl.Linked");

    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    for (const Entry& file : files) {
        EXPECT_EQ(!fs::exists(root_ / file.name), file.removed) << file.name;
    }
    EXPECT_TRUE(fs::is_directory(root_ / ".Datos.bdl.Folder"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ / ".Datos.bdl.Linked")));
    EXPECT_EQ(ReadBytes(root_ / "linked"), "the link's target");
    EXPECT_EQ(ReadBytes(DataFile()), StepsFile());
}

TEST_F(ExportFile, ALeftOverThatCannotBeRemovedIsTriedAgainByTheNextExport) {
    const fs::path leftOver = root_ / ".Datos.bdl.Ab3dE9";
    WriteBytes(leftOver, "left over");
    fs::last_write_time(leftOver, Ago(std::chrono::seconds(3600)));
    ExportSystemCalls calls = OperatingSystemCalls();
    // A good export does not need unlinkat for its own file, since the rename takes the temporary
    // name away; only the clean-up of older files meets this error.
    calls.unlinkat = FailsWith(EPERM);
    // The export itself succeeded; the old file is not its own.
    EXPECT_EQ(ExportSequenceThrough(calls, Steps(), root_ / EXPORT_FILE_NAME), std::nullopt);
    EXPECT_TRUE(fs::exists(leftOver));
    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_FALSE(fs::exists(leftOver));
}

// An export killed while it writes leaves its temporary file; the next
// export leaves it alone while it is young and removes it once it is old.
TEST_F(ExportFile, AKilledExportsTemporaryFileIsRemovedOnceItIsOld) {
    // A real process is needed, because an injected error would let the export tidy up, while
    // SIGKILL leaves it no chance.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ExportSystemCalls calls = OperatingSystemCalls();
        calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
            // Half the records reach the file, then the process dies.
            [[maybe_unused]] const ssize_t written = ::write(fd, bytes, count / 2);
            raise(SIGKILL);
            return -1;
        };
        // Never returns: the write kills the process.
        static_cast<void>(ExportSequenceThrough(calls, Steps(), root_ / EXPORT_FILE_NAME));
        // Reached only if the export never wrote. _exit skips the test framework's clean-up in the
        // child, and the normal end makes the WIFSIGNALED check in the parent fail.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::vector<fs::path> leftOvers;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) {
        leftOvers.push_back(entry.path());
    }
    // Exactly one entry: the temporary file, and no Datos.bdl, because the rename comes after the
    // writing.
    ASSERT_EQ(leftOvers.size(), 1u);
    const fs::path leftOver = leftOvers[0];
    EXPECT_TRUE(IsHiddenTemporaryBeside(leftOver, root_)) << leftOver;

    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_TRUE(fs::exists(leftOver)) << "removed while a concurrent export could still write it";
    // Moved 61 seconds into the past instead of waiting; the file's age is all that changes
    // between the export that keeps it and the one that removes it.
    fs::last_write_time(leftOver, Ago(std::chrono::seconds(61)));
    EXPECT_EQ(ExportSequence(Steps(), root_), std::nullopt);
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_EQ(Snapshot(root_), (std::map<std::string, std::string>{
                                   {std::string(EXPORT_FILE_NAME), "file " + StepsFile()}}));
}

}  // namespace
