// A WAL bus.db that the user cannot write, in a folder the user cannot write,
// is read privately, without locks. When another program writes to it while
// the window is open, the next lookup must answer from the file as it now is.
#include "lookup/code_database.h"
#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using ::PrintTo;

constexpr const char* kFord =
    "pragma journal_mode = wal; create table dtc(Bus, ErrId, ErrInfo);"
    "insert into dtc values ('Ford','P0420','x');";
constexpr const char* kKia = "insert into dtc values ('Kia','P0420','y');";

std::string Joined(const std::vector<std::string>& names) {
    std::string line;
    for (const std::string& name : names) {
        line += (line.empty() ? "" : ",") + name;
    }
    return line;
}

std::string ReadLine(int from) {
    std::string line;
    char byte = 0;
    while (read(from, &byte, 1) == 1) {
        line += byte;
        if (byte == '\n') {
            break;
        }
    }
    return line;
}

// The child's part, as nobody: lists, says so, waits for the word, lists again.
[[noreturn]] void ListTwiceAsNobody(const fs::path& file, int go, int report) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0) {
        _exit(2);
    }
    const CodeDatabase database(file);
    // A lookup beside each list: its statement is kept from one lookup to the
    // next, and must follow the connection when it is opened again.
    const auto listAndLookUp = [&database] {
        return Joined(database.Manufacturers()) + ":" + database.Definition("Kia", "P0420") + "\n";
    };
    std::string line = listAndLookUp();
    [[maybe_unused]] auto written = write(report, line.data(), line.size());
    char word = 0;
    [[maybe_unused]] const auto heard = read(go, &word, 1);
    line = listAndLookUp();
    written = write(report, line.data(), line.size());
    _exit(0);
}

// What the other program does between the two lists; it returns its
// connection when it keeps it open until the second list is read.
struct ChangeCase {
    const char* name;
    std::function<sqlite3*(const fs::path& file)> change;
};

class PrivateReadTest : public testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root, to read as nobody";
        }
        fs::permissions(folder_.path(), fs::perms(0755));
        MakeDatabase(file_, kFord);
    }

    TempFolder folder_;
    fs::path file_ = folder_ / "bus.db";
};

TEST_P(PrivateReadTest, NextQueryAnswersFromTheFileAsItNowIs) {
    int go[2];
    int report[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(report), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        close(go[1]);
        close(report[0]);
        ListTwiceAsNobody(file_, go[0], report[1]);
    }
    close(go[0]);
    close(report[1]);

    EXPECT_EQ(ReadLine(report[0]), "Ford:\n");
    EXPECT_FALSE(fs::exists(fs::path(file_) += "-wal")) << "the reader made a log";
    sqlite3* const other = GetParam().change(file_);
    EXPECT_EQ(write(go[1], "g", 1), 1);
    EXPECT_EQ(ReadLine(report[0]), "Ford,Kia:y\n");
    sqlite3_close(other);

    close(go[1]);
    close(report[0]);
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader failed";
}

// Opens bus.db as the other program, which may write it, and commits a row.
sqlite3* CommitARow(const fs::path& file) {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, kKia, nullptr, nullptr, nullptr), SQLITE_OK);
    return other;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateReadTest,
    testing::Values(
        // The other program is still at work: its commit is in the log.
        ChangeCase{"CommitInTheLogOfAWriterAtWork", &CommitARow},
        // It ended without the checkpoint: its log and index are left.
        ChangeCase{"CommitLeftInTheLog",
                   [](const fs::path& file) -> sqlite3* {
                       sqlite3* other = CommitARow(file);
                       sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                       sqlite3_close(other);
                       return nullptr;
                   }},
        // It ended as usual: its commit copied into bus.db, log and index gone.
        ChangeCase{"CommitCopiedIntoTheFile",
                   [](const fs::path& file) -> sqlite3* {
                       sqlite3_close(CommitARow(file));
                       EXPECT_FALSE(fs::exists(fs::path(file) += "-wal"));
                       return nullptr;
                   }}),
    kCaseName);

}  // namespace
