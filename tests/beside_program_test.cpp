#include "support/bad_databases.h"
#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

// Runs the shell command and returns what it printed; fails the test unless it
// ends with 0.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 256> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Runs the probe from another working folder and returns what it printed.
std::string RunFrom(const fs::path& workingFolder, const fs::path& program) {
    return RunCommand("cd '" + workingFolder.string() + "' && '" + program.string() + "'");
}

class BesideProgramTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(programFolder_);
        fs::create_directories(elsewhere_);
        fs::copy_file(VANTREL_PROBE, program_);
    }

    TempFolder folder_;
    fs::path programFolder_ = folder_ / "Prüfstand – Werkstatt";
    fs::path program_ = programFolder_ / "probe";
    fs::path elsewhere_ = folder_ / "elsewhere";
};

TEST_F(BesideProgramTest, FindsTheFileBesideTheExecutableThroughALink) {
    MakeDatabase(programFolder_ / "bus.db",
                 "create table dtc(Bus, ErrId, ErrInfo); insert into dtc values ('Ford','P1','x');");
    MakeDatabase(elsewhere_ / "bus.db",
                 "create table dtc(Bus, ErrId, ErrInfo); insert into dtc values ('Decoy','P1','x');");
    fs::create_symlink(program_, elsewhere_ / "link");

    EXPECT_EQ(RunFrom(elsewhere_, program_), "Ford\n");
    EXPECT_EQ(RunFrom(elsewhere_, elsewhere_ / "link"), "Ford\n");
}

TEST_F(BesideProgramTest, MissingFileIsCreatedEmptyBesideTheExecutable) {
    EXPECT_EQ(RunFrom(elsewhere_, program_), "");
    ASSERT_TRUE(fs::is_regular_file(programFolder_ / "bus.db"));
    EXPECT_EQ(fs::file_size(programFolder_ / "bus.db"), 0u);
    EXPECT_FALSE(fs::exists(elsewhere_ / "bus.db"));
}

constexpr const char* kFord =
    "create table dtc(Bus, ErrId, ErrInfo); insert into dtc values ('Ford','P0420','x');";
constexpr const char* kWalFord =
    "pragma journal_mode = wal; create table dtc(Bus, ErrId, ErrInfo);"
    "insert into dtc values ('Ford','P0420','x');";
// Committed by another program, and still only in the log.
constexpr const char* kKia = "insert into dtc values ('Kia','P0420','y');";

// bus.db in a folder that is not the user's to write, the user's folder with
// a bus.db that belongs to root, as after copying it from a CD, or the user's
// folder and files. The probe runs as nobody, lists what was committed, and
// leaves the folder as it was.
enum class Owner {
    Root,        // of the folder and every file in it
    UserFolder,  // the user owns the folder, root every file in it
    User,        // of the folder and every file in it
};

struct NotOursCase {
    const char* name;
    DatabaseMaker make;      // makes bus.db; none when null
    const char* printed;     // by the probe, on both of its streams
    Owner owner = Owner::Root;
};

class NotOursTest : public testing::TestWithParam<NotOursCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root, to run the probe as nobody";
        }
        // Root owns every folder on the way, and lets others in but not write.
        fs::permissions(folder_.path(), fs::perms(0755));
        fs::create_directory(programFolder_);
        fs::permissions(programFolder_, fs::perms(0755));
        fs::copy_file(VANTREL_PROBE, programFolder_ / "probe");
        if (GetParam().owner != Owner::Root) {
            RunCommand("chown nobody '" + programFolder_.string() + "'");
        }
    }

    TempFolder folder_;
    fs::path programFolder_ = folder_ / "program";
    fs::path file_ = programFolder_ / "bus.db";
};

TEST_P(NotOursTest, ProbeListsWhatWasCommittedAndLeavesTheFolder) {
    if (GetParam().make) {
        GetParam().make(file_);
    }
    if (GetParam().owner == Owner::User) {
        RunCommand("chown -R nobody:nogroup '" + programFolder_.string() + "'");
    }
    // Nothing is made, changed or removed, whoever may write there.
    const FolderState expected = StateOf(programFolder_);

    // A probe that blocks fails here, long before the test's own time limit.
    EXPECT_EQ(RunCommand("cd / && timeout 20 setpriv --reuid=nobody --regid=nogroup"
                         " --clear-groups '" + (programFolder_ / "probe").string() + "' 2>&1"),
              GetParam().printed);

    EXPECT_EQ(StateOf(programFolder_), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotOursTest,
    testing::Values(
        NotOursCase{"MissingFileIsNotCreated", nullptr, ""},
        NotOursCase{"ReadOnlyFileIsRead", FromSql(kFord), "Ford\n"},
        // SQLite reads a WAL database through its log and index, which it
        // cannot make here: the file is read privately.
        NotOursCase{"WalWithoutItsFiles", FromSql(kWalFord), "Ford\n"},
        NotOursCase{"WalWithCommitsInTheLog", WithCommitsInTheLog(kWalFord, kKia), "Ford\nKia\n"},
        NotOursCase{"WalLogWithoutIndex", Without(WithCommitsInTheLog(kWalFord, kKia), "-shm"),
                    "Ford\nKia\n"},
        NotOursCase{"WalIndexWithoutLog", Without(WithEmptyLog(kWalFord), "-wal"), "Ford\n"},
        NotOursCase{"WalIndexUnreadable", OwnerOnly(WithCommitsInTheLog(kWalFord, kKia), "-shm"),
                    "Ford\nKia\n"},
        // Only a rollback, which writes bus.db, could take the unfinished
        // pages out: nothing is read, rather than pages never committed.
        NotOursCase{"HotJournal",
                    WithHotJournal(kFord, "update dtc set ErrInfo = 'Unfinished';"
                                          "with recursive n(i) as (select 1 union all"
                                          " select i + 1 from n where i < 50) insert into dtc"
                                          " select 'Kia', 'P0420', printf('%.400c', '.') from n;"),
                    ""},
        // Nothing to wait for: a FIFO is no database.
        NotOursCase{"FifoInItsPlace", FifoInItsPlace(), ""},
        // In the user's folder SQLite could make the log and index, but
        // could not remove them: they must not be made.
        NotOursCase{"WalFileOfRootInTheUsersFolder", FromSql(kWalFord), "Ford\n",
                    Owner::UserFolder},
        NotOursCase{"WalFileOfRootWithItsFilesInTheUsersFolder",
                    WithCommitsInTheLog(kWalFord, kKia), "Ford\nKia\n", Owner::UserFolder},
        // An index the user cannot write SQLite only reads; one that no
        // writer has set up, beside bytes that are no log, it would retry for
        // some ten seconds a query, and then read nothing.
        NotOursCase{"IndexOfRootBesideOtherBytesInTheUsersFolder",
                    WithIndex(WithLog(FromSql(kFord), std::string(64, 'L')), ""), "Ford\n",
                    Owner::UserFolder},
        // The user may write it all, but an index SQLite made beside a log
        // that holds commits would stay, as the log does.
        NotOursCase{"UsersWalLogWithoutIndex",
                    Without(WithCommitsInTheLog(kWalFord, kKia), "-shm"), "Ford\nKia\n",
                    Owner::User},
        // SQLite removes a log it made only with the index it can write.
        NotOursCase{"UsersWalFileBesideAReadOnlyIndex",
                    ReadOnlyBeside(Without(WithEmptyLog(kWalFord), "-wal"), "-shm"), "Ford\n",
                    Owner::User},
        // SQLite removes an index it made only with the log it can write.
        NotOursCase{"UsersWalFileBesideAReadOnlyEmptyLog",
                    ReadOnlyBeside(Without(WithEmptyLog(kWalFord), "-shm"), "-wal"), "Ford\n",
                    Owner::User},
        // SQLite reads through any log that holds bytes, whatever the header
        // says; these bytes are no log, so the file alone is read. A log of
        // one byte is one torn by a copy.
        NotOursCase{"UsersRollbackFileBesideALog", WithLog(FromSql(kFord), std::string(4096, 'L')),
                    "Ford\n", Owner::User},
        NotOursCase{"UsersReadOnlyFileBesideATornLog", ReadOnly(WithLog(FromSql(kFord), "L")),
                    "Ford\n", Owner::User},
        // SQLite takes the file as WAL from the read version, byte 19, alone.
        NotOursCase{"UsersReadOnlyFileOfReadVersionTwo", ReadOnly(WithByte(FromSql(kFord), 19, 2)),
                    "Ford\n", Owner::User},
        // The magic text, a page size of 512 and versions 2: not a database,
        // but SQLite opens its log before it finds that out.
        NotOursCase{"UsersReadOnlyHeaderOfTwentyBytesBesideAnEmptyLog",
                    ReadOnly(WithLog(FromBytes("SQLite format 3\0\x02\x00\x02\x02"s), "")), "",
                    Owner::User},
        // SQLite follows the link, and keeps the log and index beside its target.
        NotOursCase{"UsersLinkToAWalFileWithALogWithoutIndex",
                    LinkedTo("codes.db", Without(WithCommitsInTheLog(kWalFord, kKia), "-shm")),
                    "Ford\nKia\n", Owner::User},
        // SQLite deletes a log beside an empty file, whatever it holds.
        NotOursCase{"UsersEmptyFileBesideALogWithCommits",
                    Emptied(Without(WithCommitsInTheLog(kWalFord, kKia), "-shm")), "",
                    Owner::User}),
    kCaseName);

// bus.db on read-only media, here a read-only bind mount in a mount namespace
// of the probe's own: not even root can make a file there.
struct ReadOnlyMediaCase {
    const char* name;
    DatabaseMaker make;
    const char* printed;
};

class ReadOnlyMediaTest : public testing::TestWithParam<ReadOnlyMediaCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root, to mount the folder read-only";
        }
        if (std::system("unshare -m true 2>/dev/null") != 0) {
            GTEST_SKIP() << "cannot make a mount namespace here";
        }
        fs::create_directory(programFolder_);
        fs::copy_file(VANTREL_PROBE, programFolder_ / "probe");
    }

    TempFolder folder_;
    fs::path programFolder_ = folder_ / "media";
};

TEST_P(ReadOnlyMediaTest, ProbeListsWhatWasCommitted) {
    const FolderState expected = GetParam().make(programFolder_ / "bus.db");
    const std::string folder = "'" + programFolder_.string() + "'";
    EXPECT_EQ(RunCommand("unshare -m sh -c \"mount --bind " + folder + " " + folder +
                         " && mount -o remount,bind,ro " + folder + " && cd / && timeout 20 " +
                         folder + "/probe 2>&1\""),
              GetParam().printed);
    EXPECT_EQ(StateOf(programFolder_), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyMediaTest,
    testing::Values(
        ReadOnlyMediaCase{"WalWithoutItsFiles", FromSql(kWalFord), "Ford\n"},
        ReadOnlyMediaCase{"WalWithCommitsInTheLog", WithCommitsInTheLog(kWalFord, kKia),
                          "Ford\nKia\n"},
        ReadOnlyMediaCase{"WalLogWithoutIndex",
                          Without(WithCommitsInTheLog(kWalFord, kKia), "-shm"), "Ford\nKia\n"}),
    kCaseName);

}  // namespace
