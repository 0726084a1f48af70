// Writing a screen's run to Datos.bdl: the record bytes, the replacement of
// the file, and what a failed export leaves behind.
#include "export/export_sequence.h"

#include <gtest/gtest.h>

#include "tests/sequence_builders.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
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

const std::string ZERO_RECORD("\x20\x30\x09\x20\x20\x20", 6);

// The file of Steps(): k / 50 is the double nearest to 0.XY, whose shortest
// text drops a trailing zero (" .1") and whose record is that text, a TAB and
// spaces up to 6 bytes.
std::string StepsFile() {
    std::string bytes;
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

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Everything under a directory, symbolic links not followed: what each entry
// is, and the bytes of each file.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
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
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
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
    EXPECT_EQ(Snapshot(root_), expected);
}

TEST_F(ExportFile, ReplacesAnOlderLongerFile) {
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
    const fs::path previous = fs::current_path();
    fs::current_path(root_);
    const std::optional<std::string> failure = ExportSequence(Steps());
    fs::current_path(previous);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(ReadBytes(DataFile()), StepsFile());
}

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
        const fs::path target = c.target.is_absolute() ? c.target : root_ / c.target;
        if (c.targetExists) {
            fs::create_directories(target.parent_path());
            WriteBytes(target, "the link's own content");
        }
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
        EXPECT_GE(failure->size() - named - EXPORT_FILE_NAME.size(), 4u) << *failure;
        EXPECT_EQ(Snapshot(root_), before);
    }
}

}  // namespace
