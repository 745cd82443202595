// vantrel-import on bad input, on a disk that cannot take the file, and
// killed part-way: a message that names the file and line, a non-zero exit
// status, and the output's folder exactly as it was.

#include "support/fixture_files.h"
#include "support/folder_state.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;
constexpr const char* kHeader = "Bus,ErrId,ErrInfo\n";
constexpr int kFailed = 1;

// A file of `rows` rows with definitions of about 80 bytes.
std::string ManyRows(std::size_t rows) {
    std::string text = kHeader;
    for (std::size_t row = 0; row < rows; ++row) {
        text += "Maker " + std::to_string(row % 40) + ",P" + std::to_string(1000 + row % 9000) +
                "," + std::string(80, static_cast<char>('a' + row % 26)) + "\n";
    }
    return text;
}

struct ErrorCase {
    const char* name;
    std::map<std::string, std::string> files;  // name -> bytes, in the working folder
    std::vector<std::string> arguments;        // after OUTPUT
    std::string message;                       // a part of what is printed
};

class ImportErrorTest : public testing::TestWithParam<ErrorCase> {
protected:
    // Runs the case with OUTPUT named bus.db; returns what it printed.
    void RunCase(const std::vector<std::string>& before) {
        const fs::path folder = folder_.path();
        for (const auto& [name, bytes] : GetParam().files) {
            WriteBytes(folder / name, bytes);
        }
        std::vector<std::string> arguments{kImport};
        arguments.insert(arguments.end(), before.begin(), before.end());
        arguments.emplace_back("bus.db");
        arguments.insert(arguments.end(), GetParam().arguments.begin(),
                         GetParam().arguments.end());
        const FolderState state = StateOf(folder);

        const ProgramRun run = RunProgram(arguments, {.workingFolder = folder});

        EXPECT_EQ(run.status, kFailed);
        EXPECT_NE(run.error.find("vantrel-import: " + GetParam().message), std::string::npos)
            << run.error;
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(StateOf(folder), state) << "the folder as it was, no file left behind";
    }

    TempFolder folder_;
};

TEST_P(ImportErrorTest, NoOutputIsWritten) {
    RunCase({});
    EXPECT_FALSE(fs::exists(folder_ / "bus.db"));
}

TEST_P(ImportErrorTest, AnOldOutputStaysByteForByte) {
    MakeDatabase(folder_ / "bus.db", "create table dtc(Bus, ErrId, ErrInfo);"
                                     "insert into dtc values ('Ford','P0420','old');");
    RunCase({"--force"});
}

const std::string kManyRows = ManyRows(5000);

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportErrorTest,
    testing::Values(
        ErrorCase{"UnterminatedQuote",
                  {{"in.csv", kHeader + "Ford,P0420,x\nFord,P0421,\"never\nclosed\nFord,P0422,y\n"s}},
                  {"in.csv"},
                  "in.csv:3: a quoted field in the record that begins on this line never ends"},
        ErrorCase{"UnterminatedQuoteAfterManyRows",
                  {{"in.csv", kManyRows + "Ford,P0421,\"never closed\n"}},
                  {"in.csv"},
                  "in.csv:5002: a quoted field"},
        ErrorCase{"QuoteInsideAnUnquotedField",
                  {{"in.csv", kHeader + "Ford,P0420,x\nFord,P0421,5\" pipe\n"s}},
                  {"in.csv"},
                  "in.csv:3: malformed quoting"},
        ErrorCase{"TextAfterAClosingQuote",
                  {{"in.csv", kHeader + "Ford,\"P0420\"x,y\n"s}},
                  {"in.csv"},
                  "in.csv:2: malformed quoting"},
        ErrorCase{"HeaderWithoutCode",
                  {{"in.csv", "Bus,ErrInfo\nFord,x\n"}},
                  {"in.csv"},
                  "in.csv:1: the header has no code column"},
        ErrorCase{"HeaderWithoutDefinition",
                  {{"in.csv", "make;dtc\nFord;P0420\n"}},
                  {"in.csv"},
                  "in.csv:1: the header has no definition column"},
        ErrorCase{"HeaderWithoutManufacturer",
                  {{"in.csv", "code,meaning\nP0420,x\n"}},
                  {"in.csv"},
                  "in.csv:1: the header has no manufacturer column"},
        ErrorCase{"NamedColumnMissing",
                  {{"in.csv", kHeader + "Ford,P0420,x\n"s}},
                  {"--code-column", "Fehlercode", "in.csv"},
                  "in.csv:1: the header has no code column (looked for Fehlercode"},
        ErrorCase{"HeaderAfterBlankLines",
                  {{"in.csv", "\n\r\nBus,Code\nFord,P0420\n"}},
                  {"in.csv"},
                  "in.csv:3: the header has no definition column"},
        ErrorCase{"EmptyInput", {{"in.csv", ""}}, {"in.csv"}, "in.csv: empty"},
        ErrorCase{"MissingInput", {}, {"absent.csv"}, "absent.csv: cannot open: No such file"},
        ErrorCase{"InputIsAFolder", {}, {"."}, ".: cannot read: Is a directory"},
        ErrorCase{"SecondInputBadAfterAGoodFirst",
                  {{"a.csv", kManyRows}, {"b.csv", kHeader + "Ford,P0420,\"x\"\"\n"s}},
                  {"a.csv", "b.csv"},
                  "b.csv:2: a quoted field"},
        ErrorCase{"LaterInputMissing",
                  {{"a.csv", kHeader + "Ford,P0420,x\n"s}},
                  {"a.csv", "absent.csv"},
                  "absent.csv: cannot open"},
        ErrorCase{"GenericManufacturerNotInTheInput",
                  {{"in.csv", kHeader + "Ford,P0420,x\n"s}},
                  {"--generic", "generic", "in.csv"},
                  "--generic generic: no row has the manufacturer \"generic\""}),
    kCaseName);

TEST(ImportOutput, AnExistingOutputNeedsForce) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kHeader + "Ford,P0420,new\n"s);
    MakeDatabase(folder / "bus.db", "create table dtc(Bus, ErrId, ErrInfo);");
    const FolderState state = StateOf(folder.path());

    const ProgramRun refused =
        RunProgram({kImport, "bus.db", "in.csv"}, {.workingFolder = folder.path()});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_NE(refused.error.find("bus.db: exists; add --force to replace it"), std::string::npos)
        << refused.error;
    EXPECT_EQ(StateOf(folder.path()), state);

    const ProgramRun replaced =
        RunProgram({kImport, "--force", "bus.db", "in.csv"}, {.workingFolder = folder.path()});
    EXPECT_EQ(replaced.status, 0) << replaced.error;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "in.csv and bus.db, nothing else";
    struct stat status {};
    ASSERT_EQ(stat((folder / "bus.db").c_str(), &status), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "the mode of any new file";
}

TEST(ImportOutput, OutputInAMissingFolderNamesTheFolder) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kHeader + "Ford,P0420,x\n"s);
    const ProgramRun run =
        RunProgram({kImport, "absent/bus.db", "in.csv"}, {.workingFolder = folder.path()});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.error.find("absent/bus.db: cannot create a file in absent: No such file"),
              std::string::npos)
        << run.error;
}

TEST(ImportOutput, UnwritableFolderIsRefusedAndLeftAlone) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to run the import as nobody";
    }
    TempFolder folder;
    // Root owns the folder and lets others in but not write.
    fs::permissions(folder.path(), fs::perms(0755));
    fs::copy_file(kImport, folder / "vantrel-import");
    WriteBytes(folder / "in.csv", kHeader + "Ford,P0420,x\n"s);
    fs::permissions(folder / "in.csv", fs::perms(0644));
    const FolderState state = StateOf(folder.path());

    const ProgramRun run = RunProgram({(folder / "vantrel-import").string(), "bus.db", "in.csv"},
                                      {.workingFolder = folder.path(), .user = "nobody"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.error.find("bus.db: cannot create a file in .: Permission denied"),
              std::string::npos)
        << run.error;
    EXPECT_EQ(StateOf(folder.path()), state);
}

// A file system of 256 KiB, mounted for one test and unmounted after it.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder) : folder_(folder) {
        fs::create_directory(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            umount(folder_.c_str());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    fs::path folder_;
    bool mounted_ = false;
};

TEST(ImportOutput, AFullDiskLeavesTheOldOutput) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to mount a small file system";
    }
    TempFolder folder;
    const SmallDisk disk(folder / "disk");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    WriteBytes(folder / "in.csv", ManyRows(20'000));  // about 2 MB
    MakeDatabase(folder / "disk" / "bus.db", "create table dtc(Bus, ErrId, ErrInfo);"
                                             "insert into dtc values ('Ford','P0420','old');");
    const FolderState state = StateOf(folder / "disk");

    const ProgramRun run = RunProgram(
        {kImport, "--force", (folder / "disk" / "bus.db").string(), (folder / "in.csv").string()});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.error.find("bus.db: cannot write: database or disk is full"), std::string::npos)
        << run.error;
    EXPECT_EQ(StateOf(folder / "disk"), state);
}

// A flat import sorts the keys of its index through SQLite's temporary files
// once they pass about 4 MB, in the folder SQLITE_TMPDIR names: when that one
// fills up, the output stays as it was. (A compact import sorts in memory.)
TEST(ImportOutput, AFullTemporaryFolderLeavesTheOldOutput) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to mount a small file system";
    }
    TempFolder folder;
    const SmallDisk disk(folder / "disk");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    WriteBytes(folder / "in.csv", ManyRows(200'000));  // about 20 MB
    MakeDatabase(folder / "bus.db", "create table dtc(Bus, ErrId, ErrInfo);"
                                    "insert into dtc values ('Ford','P0420','old');");
    const FolderState state = StateOf(folder.path());

    const ProgramRun run =
        RunProgram({"/usr/bin/env", "SQLITE_TMPDIR=" + (folder / "disk").string(), kImport,
                    "--force", "--layout", "flat", "bus.db", "in.csv"},
                   {.workingFolder = folder.path()});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.error.find("bus.db: cannot write: database or disk is full"), std::string::npos)
        << run.error;
    EXPECT_EQ(StateOf(folder.path()), state);
}

// An import that ends part-way, while it reads rows from a pipe: the old
// output stays byte for byte. SIGKILL leaves the unfinished file under its
// hidden name (nothing can remove it then); the signals a user sends remove it.
struct KilledCase {
    const char* name;
    int signal;
    bool unfinishedFileLeft;
};

class KilledImportTest : public testing::TestWithParam<KilledCase> {};

TEST_P(KilledImportTest, OldOutputStaysByteForByte) {
    TempFolder folder;
    const fs::path pipe = folder / "rows.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    MakeDatabase(folder / "bus.db", "create table dtc(Bus, ErrId, ErrInfo);"
                                    "insert into dtc values ('Ford','P0420','old');");
    const std::string old = ReadBytes(folder / "bus.db");

    RunningProgram import({kImport, "--force", (folder / "bus.db").string(), pipe.string()});
    // Opening blocks until the import opens the pipe too; writing far more
    // than the pipe holds returns only once the import has read most of it,
    // so it is at work on its unfinished file when the signal comes.
    const int writer = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const std::string rows = ManyRows(20'000);
    std::size_t written = 0;
    while (written < rows.size()) {
        const ssize_t now = write(writer, rows.data() + written, rows.size() - written);
        ASSERT_GT(now, 0);
        written += static_cast<std::size_t>(now);
    }
    std::vector<std::string> unfinished;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with(".bus.db.import-")) {
            unfinished.push_back(entry.path().filename());
        }
    }
    EXPECT_EQ(unfinished.size(), 1u) << "the import is at work on its file";

    import.Signal(GetParam().signal);
    const ProgramRun run = import.Wait();
    close(writer);

    EXPECT_EQ(run.status, 128 + GetParam().signal) << run.error;
    EXPECT_EQ(ReadBytes(folder / "bus.db"), old);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename());
    }
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"bus.db", "rows.fifo"};
    if (GetParam().unfinishedFileLeft) {
        expected.insert(expected.begin(), unfinished.begin(), unfinished.end());
    }
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledImportTest,
                         testing::Values(KilledCase{"Kill", SIGKILL, true},
                                         KilledCase{"Terminate", SIGTERM, false},
                                         KilledCase{"Interrupt", SIGINT, false}),
                         kCaseName);

}  // namespace
