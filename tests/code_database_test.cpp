#include "lookup/code_database.h"
#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

constexpr const char* kTable = "create table dtc(Bus text, ErrId text, ErrInfo text);";

struct ListCase {
    const char* name;
    std::string rows;  // SQL run after the table is made
    std::vector<std::string> expected;
};

class ManufacturersTest : public testing::TestWithParam<ListCase> {};

TEST_P(ManufacturersTest, ListsEachManufacturerOnceInDatabaseOrder) {
    TempFolder folder;
    MakeDatabase(folder / "bus.db", kTable + GetParam().rows);
    EXPECT_EQ(CodeDatabase(folder / "bus.db").Manufacturers(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManufacturersTest,
    testing::Values(
        ListCase{"DuplicatesCollapseInOrder",
                 "insert into dtc values ('Ford','P1000','a'),('Acura','P1000','b'),"
                 "('Ford','P1001','c'),('Ford','P1002','d'),('Acura','P1001','e'),"
                 "('Ford','P1003','f'),('Ford','P1004','g');",
                 {"Acura", "Ford"}},
        ListCase{"NullIsAnEmptyEntryFirst",
                 "insert into dtc values ('Ford','P1000','a'),(null,'P1000','b');",
                 {"", "Ford"}},
        ListCase{"ByteWiseOrderPutsUpperCaseFirst",
                 "insert into dtc values ('ford','P1','a'),('Ford','P1','a'),"
                 "('audi','P1','a'),('BMW','P1','a'),('Land Rover','P1','a');",
                 {"BMW", "Ford", "Land Rover", "audi", "ford"}},
        ListCase{"BytesPassUnchanged",
                 "insert into dtc values (cast(x'43697472C3AB6E' as text),'P1','a'),"
                 "(cast(x'4B9A6E6967' as text),'P1','a'),(cast(x'4E00554C' as text),'P1','a');",
                 {"Citr\xC3\xABn", "K\x9Anig", "N\0UL"s}},
        ListCase{"EmptyTable", "", {}}),
    kCaseName);

struct DefinitionCase {
    const char* name;
    std::string rows;
    std::string manufacturer;
    std::string code;
    std::string expected;
};

class DefinitionTest : public testing::TestWithParam<DefinitionCase> {};

TEST_P(DefinitionTest, ReturnsTheLastMatchingRowsText) {
    TempFolder folder;
    MakeDatabase(folder / "bus.db", kTable + GetParam().rows);
    const CodeDatabase database(folder / "bus.db");
    EXPECT_EQ(database.Definition(GetParam().manufacturer, GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionTest,
    testing::Values(
        DefinitionCase{"Match",
                       "insert into dtc values ('Ford','P0420','Catalyst'),"
                       "('Honda','P0420','Other'),('Ford','P0421','Next');",
                       "Ford", "P0420", "Catalyst"},
        DefinitionCase{"LastRowWins",
                       "insert into dtc values ('Ford','P0420','first'),('Ford','P0420','second');",
                       "Ford", "P0420", "second"},
        DefinitionCase{"LaterNullReplacesEarlierText",
                       "insert into dtc values ('Ford','P0420','first'),('Ford','P0420',null);",
                       "Ford", "P0420", ""},
        DefinitionCase{"EmptyText", "insert into dtc values ('Ford','P0420','');", "Ford",
                       "P0420", ""},
        DefinitionCase{"NoMatch", "insert into dtc values ('Ford','P0420','x');", "Ford", "P0421",
                       ""},
        DefinitionCase{"ComparisonIsExact", "insert into dtc values ('Ford','P0420','x');", "ford",
                       "P0420", ""},
        DefinitionCase{"QuoteIsAPlainCharacter",
                       "insert into dtc values ('Bob\"s','P0420','quoted'),('Bob','P0420','plain');",
                       "Bob\"s", "P0420", "quoted"},
        DefinitionCase{"InjectionMatchesNothing", "insert into dtc values ('Ford','P0420','x');",
                       "x' or '1'='1", "P0420", ""},
        DefinitionCase{"ColumnNameIsAPlainValue",
                       "insert into dtc values ('ErrId','P0420','literal'),('P0420','P0420','self');",
                       "ErrId", "P0420", "literal"},
        DefinitionCase{"EmptyManufacturerMatchesEmptyText",
                       "insert into dtc values ('','P0420','blank'),(null,'P0420','null');", "",
                       "P0420", "blank"},
        DefinitionCase{"NonUtf8BytesUnchanged",
                       "insert into dtc values ('Ford','P0420',cast(x'3930B0432096' as text));",
                       "Ford", "P0420", "90\xB0" "C \x96"},
        DefinitionCase{"EmbeddedNulInBothDirections",
                       "insert into dtc values (cast(x'4100' as text),'P0420',cast(x'410042' as text));",
                       "A\0"s, "P0420", "A\0B"s},
        DefinitionCase{"NumberReadAsText", "insert into dtc values ('Ford','P0420',42);", "Ford",
                       "P0420", "42"}),
    kCaseName);

TEST(CodeDatabaseFile, MissingFileIsLeftEmptyAndAnswersNothing) {
    TempFolder folder;
    const fs::path file = folder / "bus.db";
    {
        const CodeDatabase database(file);
        EXPECT_TRUE(database.Manufacturers().empty());
        EXPECT_EQ(database.Definition("Ford", "P0420"), "");
    }
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(CodeDatabaseFile, UnusableFilesAnswerNothingAndStayUnchanged) {
    TempFolder folder;
    MakeDatabase(folder / "no-table.db", "create table other(Bus, ErrId, ErrInfo);");
    WriteBytes(folder / "garbage.db", std::string(4096, '\x5A'));
    for (const char* name : {"no-table.db", "garbage.db"}) {
        SCOPED_TRACE(name);
        const std::string before = ReadBytes(folder / name);
        {
            const CodeDatabase database(folder / name);
            EXPECT_TRUE(database.Manufacturers().empty());
            EXPECT_EQ(database.Definition("Ford", "P0420"), "");
        }
        EXPECT_EQ(ReadBytes(folder / name), before);
    }
}

TEST(CodeDatabaseFile, QueriesLeaveTheFileUnchanged) {
    TempFolder folder;
    const fs::path file = folder / "bus.db";
    MakeDatabase(file, kTable + "insert into dtc values ('Ford','P0420','Catalyst');"s);
    const std::string before = ReadBytes(file);
    {
        const CodeDatabase database(file);
        EXPECT_EQ(database.Manufacturers(), std::vector<std::string>{"Ford"});
        EXPECT_EQ(database.Definition("Ford", "P0420"), "Catalyst");
    }
    EXPECT_EQ(ReadBytes(file), before);
    const auto left = std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator());
    EXPECT_EQ(left, 1) << "no journal or other file may be left beside bus.db";
}

TEST(CodeDatabaseFile, TableMadeAfterAFailedLookupIsFound) {
    TempFolder folder;
    const fs::path file = folder / "bus.db";
    MakeDatabase(file, "create table other(x);");
    const CodeDatabase database(file);
    EXPECT_EQ(database.Definition("Ford", "P0420"), "");
    MakeDatabase(file, kTable + "insert into dtc values ('Ford','P0420','Catalyst');"s);
    EXPECT_EQ(database.Definition("Ford", "P0420"), "Catalyst");
}

TEST(CodeDatabaseFile, FolderWithNonAsciiName) {
    TempFolder folder;
    const fs::path inner = folder / "Werkstatt Müller – 診断";
    fs::create_directory(inner);
    MakeDatabase(inner / "bus.db", kTable + "insert into dtc values ('Ford','P0420','found');"s);
    EXPECT_EQ(CodeDatabase(inner / "bus.db").Definition("Ford", "P0420"), "found");
}

// Another program holds a write lock: a short one is waited for, a long one
// ends in the empty result.
class WriteLockTest : public testing::Test {
protected:
    void SetUp() override {
        MakeDatabase(file_, kTable + "insert into dtc values ('Ford','P0420','Catalyst');"s);
        ASSERT_EQ(sqlite3_open(file_.string().c_str(), &writer_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer_, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(writer_); }
    void Release() { sqlite3_exec(writer_, "commit", nullptr, nullptr, nullptr); }

    TempFolder folder_;
    fs::path file_ = folder_ / "bus.db";
    sqlite3* writer_ = nullptr;
};

TEST_F(WriteLockTest, BriefLockIsWaitedFor) {
    const CodeDatabase database(file_);
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Release();
    });
    const std::string definition = database.Definition("Ford", "P0420");
    releaser.join();
    EXPECT_EQ(definition, "Catalyst");
}

TEST_F(WriteLockTest, LongLockEndsEmpty) {
    const CodeDatabase database(file_);
    EXPECT_EQ(database.Definition("Ford", "P0420"), "");
    EXPECT_TRUE(database.Manufacturers().empty());
    Release();
    EXPECT_EQ(database.Definition("Ford", "P0420"), "Catalyst");
}

}  // namespace
