// Another program at work on bus.db while the window is open: the window
// waits out a brief write lock, gives up on a long one, sees every new row,
// and keeps reading the file it opened when a new file takes its name.
#include "lookup/code_database.h"
#include "support/fixture_files.h"
#include "support/window_driver.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRows =
    "create table dtc(Bus text, ErrId text, ErrInfo text);"
    "insert into dtc values ('Ford','P0420','Catalyst'),('Kia','P0420','Kia catalyst');";

class SharedDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        MakeDatabase(file_, kRows);
        ASSERT_EQ(sqlite3_open(file_.c_str(), &other_), SQLITE_OK);
        window_.emplace([this] { return CodeDatabase(file_); });
    }
    void TearDown() override {
        window_.reset();
        sqlite3_close(other_);
    }
    // Runs SQL as the other program.
    void Other(const char* sql) {
        EXPECT_EQ(sqlite3_exec(other_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    QString LookUp(const char* code) {
        window_->Retype(QString::fromLatin1(code));
        return window_->Shown();
    }

    TempFolder folder_;
    fs::path file_ = folder_ / "bus.db";
    sqlite3* other_ = nullptr;
    std::optional<WindowDriver> window_;
};

TEST_F(SharedDatabaseTest, BriefWriteLockIsWaitedFor) {
    Other("begin exclusive");
    // No event tells when the lookup starts to wait: the lock is simply let go
    // well within the lookup's one-second patience.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Other("commit");
    });
    const QString shown = LookUp("P0420");
    releaser.join();
    EXPECT_EQ(shown, "Catalyst");
}

TEST_F(SharedDatabaseTest, LockOutlastingTheWaitGivesTheFallbackAndTheWindowGoesOn) {
    Other("begin exclusive");
    EXPECT_EQ(LookUp("P0420"), "No Definition Available");
    Other("commit");
    EXPECT_EQ(LookUp("P0420"), "Catalyst");
}

TEST_F(SharedDatabaseTest, RowsAddedBetweenLookupsAreFound) {
    EXPECT_EQ(LookUp("P0171"), "No Definition Available");
    Other("insert into dtc values ('Ford','P0171','System Too Lean');"
          "update dtc set ErrInfo = 'Catalyst Below Threshold' where ErrId = 'P0420';");
    EXPECT_EQ(LookUp("P0171"), "System Too Lean");
    EXPECT_EQ(LookUp("P0420"), "Catalyst Below Threshold");
}

// The lookup's statement is kept from one lookup to the next; a new schema
// between them is read as it now is.
TEST_F(SharedDatabaseTest, TableTurnedIntoAViewBetweenLookupsIsReadAsAView) {
    EXPECT_EQ(LookUp("P0420"), "Catalyst");
    Other("alter table dtc rename to codes;"
          "create view dtc(Bus, ErrId, ErrInfo) as"
          " select Bus, ErrId, 'View: ' || ErrInfo from codes;");
    EXPECT_EQ(LookUp("P0420"), "View: Catalyst");
}

TEST_F(SharedDatabaseTest, FileReplacedThroughRenameKeepsAnsweringFromTheOpenedOne) {
    const fs::path replacement = folder_ / "bus.db.new";
    MakeDatabase(replacement, "create table dtc(Bus, ErrId, ErrInfo);"
                              "insert into dtc values ('Ford','P0420','Replacement');");
    const std::string replacementBytes = ReadBytes(replacement);
    fs::rename(replacement, file_);

    EXPECT_EQ(LookUp("P0420"), "Catalyst");
    window_.reset();
    EXPECT_EQ(ReadBytes(file_), replacementBytes) << "the new file is not the program's to touch";
}

}  // namespace
