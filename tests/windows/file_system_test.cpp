// The lookup's Windows file calls (lookup/file_system_windows.cpp), run under
// Wine: what lies at a path, making bus.db, write rights, the program's own
// file, and bus.db in a folder whose name is not ASCII.

#include "lookup/code_database.h"
#include "lookup/database_file.h"
#include "lookup/file_system.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <array>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOneCode =
    "create table dtc(Bus text, ErrId text, ErrInfo text);"
    "insert into dtc values ('Ford','P0420','Catalyst System Efficiency Below Threshold');";

void MakeReadOnly(const fs::path& file) {
    // libstdc++ sets Windows' read-only attribute for a mode without write bits.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

TEST(FileStatus, TellsNothingARegularFileAndAFolderApart) {
    TempFolder folder;
    WriteBytes(folder / "file", "bytes");
    fs::create_directory(folder / "folder");
    EXPECT_EQ(StatusOf(folder / "none").kind, FileStatus::Kind::Nothing);
    EXPECT_EQ(StatusOf(folder / "none" / "deeper").kind, FileStatus::Kind::Nothing);
    EXPECT_EQ(StatusOf(folder / "file").kind, FileStatus::Kind::Regular);
    EXPECT_EQ(StatusOf(folder / "file").size, 5u);
    EXPECT_EQ(StatusOf(folder / "folder").kind, FileStatus::Kind::Other);
    EXPECT_FALSE(Exists(folder / "none"));
    EXPECT_TRUE(Exists(folder / "folder"));
}

TEST(FileStatus, ChangesWhenTheFileIsWrittenOrReplaced) {
    TempFolder folder;
    MakeDatabase(folder / "bus.db", kOneCode);
    const FilesState before = StateOfFiles(folder / "bus.db");
    EXPECT_EQ(StateOfFiles(folder / "bus.db"), before);

    MakeDatabase(folder / "other.db", kOneCode);
    fs::rename(folder / "other.db", folder / "bus.db");
    const FilesState replaced = StateOfFiles(folder / "bus.db");
    EXPECT_NE(replaced.database.inode, before.database.inode);

    MakeDatabase(folder / "bus.db", "create table more(x);");
    EXPECT_NE(StateOfFiles(folder / "bus.db"), replaced);
}

TEST(CreateNewFile, MakesAnEmptyFileOnlyWhereNothingLies) {
    TempFolder folder;
    EXPECT_TRUE(CreateNewFile(folder / "new"));
    EXPECT_EQ(ReadBytes(folder / "new"), "");
    WriteBytes(folder / "kept", "kept");
    EXPECT_FALSE(CreateNewFile(folder / "kept"));
    EXPECT_EQ(ReadBytes(folder / "kept"), "kept");
    EXPECT_FALSE(CreateNewFile(folder / "none" / "new"));
}

TEST(ReadFileStart, ReadsAFilesFirstBytesAndNothingOfAFolder) {
    TempFolder folder;
    WriteBytes(folder / "file", "SQLite");
    std::array<unsigned char, 4> bytes{};
    EXPECT_EQ(ReadFileStart(folder / "file", bytes), 4u);
    EXPECT_EQ(bytes[0], 'S');
    fs::create_directory(folder / "folder");
    EXPECT_EQ(ReadFileStart(folder / "folder", bytes), 0u);
    EXPECT_EQ(ReadFileStart(folder / "none", bytes), 0u);
}

TEST(MayWrite, FollowsTheReadOnlyAttributeAndTheFolder) {
    TempFolder folder;
    WriteBytes(folder / "writable", "x");
    WriteBytes(folder / "read-only", "x");
    MakeReadOnly(folder / "read-only");
    EXPECT_TRUE(MayWrite(folder / "writable"));
    EXPECT_TRUE(MayWrite(folder / "writable", true));
    EXPECT_FALSE(MayWrite(folder / "read-only"));
    EXPECT_TRUE(MayWrite(folder.path()));
    EXPECT_FALSE(MayWrite(folder / "none"));
}

TEST(ProgramFile, IsThisTestProgram) {
    const fs::path program = ProgramFile();
    EXPECT_EQ(program.filename(), "windows_core_tests.exe");
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(CodeDatabase::FileBesideProgram(), program.parent_path() / "bus.db");
}

// Wide characters from the path to SQLite: a folder named in Greek and Czech.
TEST(CodeDatabase, ReadsABusDbInAFolderNamedBeyondAscii) {
    TempFolder folder;
    const fs::path named = folder.path() / fs::path(u8"Οχήματα – řidič");
    fs::create_directory(named);
    MakeDatabase(named / "bus.db", kOneCode);
    EXPECT_EQ(CodeDatabase(named / "bus.db").Definition("Ford", "P0420"),
              "Catalyst System Efficiency Below Threshold");
}

// A WAL bus.db the user may not write is read privately, through SQLite's
// "win32-none" VFS and an immutable URI of a path with a drive letter and
// backslashes, and its folder is left as it was: no -wal, no -shm.
TEST(CodeDatabase, ReadsAReadOnlyWalFileWithoutLeavingFilesBeside) {
    TempFolder folder;
    MakeDatabase(folder / "bus.db", std::string("pragma journal_mode = wal;") + kOneCode);
    MakeReadOnly(folder / "bus.db");
    {
        const CodeDatabase database(folder / "bus.db");
        EXPECT_EQ(database.Definition("Ford", "P0420"),
                  "Catalyst System Efficiency Below Threshold");
        EXPECT_FALSE(fs::exists(folder / "bus.db-wal"));
        EXPECT_FALSE(fs::exists(folder / "bus.db-shm"));
    }
    EXPECT_FALSE(fs::exists(folder / "bus.db-wal"));
    EXPECT_FALSE(fs::exists(folder / "bus.db-shm"));
    fs::permissions(folder / "bus.db", fs::perms::owner_write, fs::perm_options::add);
}

// A missing bus.db in a folder that may be written is made empty, and every
// lookup finds nothing.
TEST(CodeDatabase, MakesAMissingBusDbEmpty) {
    TempFolder folder;
    const CodeDatabase database(folder / "bus.db");
    EXPECT_TRUE(database.Manufacturers().empty());
    EXPECT_EQ(database.Definition("Ford", "P0420"), "");
    EXPECT_EQ(ReadBytes(folder / "bus.db"), "");
}

}  // namespace
