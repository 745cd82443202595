// Bad bus.db files, each used once through CodeDatabase and once through the
// real window: the program opens, answers every lookup (a definition or the
// fallback), and leaves the folder as it found it.
#include "lookup/code_database.h"
#include "support/bad_databases.h"
#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/window_driver.h"
#include "window/display_text.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

constexpr const char* kCode = "P0420";
constexpr const char* kFallback = "No Definition Available";
constexpr const char* kUntypedTable = "create table dtc(Bus, ErrId, ErrInfo);";
// Long enough for every query on these small files, short enough that the
// endless one ends soon.
constexpr std::chrono::milliseconds kShortTimeLimit{250};

std::string RandomBytes(std::size_t count) {
    std::mt19937 generator(20240501);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

struct BadDatabaseCase {
    const char* name;
    DatabaseMaker make;
    std::vector<std::string> manufacturers;  // the list, as bytes
    std::string manufacturer;                // selected for the lookup of kCode
    std::string definition;                  // what that lookup answers
    std::string shown = {};  // the box in UTF-8, when not the definition itself or the fallback
};

std::string ShownFor(const BadDatabaseCase& c) {
    if (!c.shown.empty()) {
        return c.shown;
    }
    return c.definition.empty() ? kFallback : c.definition;
}

// Compares long byte strings without printing them whole.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    const auto [differs, ignored] = std::ranges::mismatch(actual, expected);
    return testing::AssertionFailure()
           << "got " << actual.size() << " bytes, expected " << expected.size()
           << "; first difference at byte " << (differs - actual.begin()) << ": \""
           << actual.substr(0, 200) << "\" vs \"" << expected.substr(0, 200) << '"';
}

class BadDatabaseTest : public testing::TestWithParam<BadDatabaseCase> {
protected:
    TempFolder folder_;
    fs::path file_ = folder_ / "bus.db";
};

TEST_P(BadDatabaseTest, CodeDatabaseAnswersAndLeavesTheFolder) {
    const BadDatabaseCase& c = GetParam();
    const FolderState expected = c.make(file_);
    {
        const CodeDatabase database(file_, kShortTimeLimit);
        EXPECT_EQ(database.Manufacturers(), c.manufacturers);
        EXPECT_TRUE(SameBytes(database.Definition(c.manufacturer, kCode), c.definition));
    }
    EXPECT_EQ(StateOf(folder_.path()), expected);
}

TEST_P(BadDatabaseTest, WindowOpensAnswersAndLeavesTheFolder) {
    const BadDatabaseCase& c = GetParam();
    const FolderState expected = c.make(file_);
    {
        const WindowDriver window([this] { return CodeDatabase(file_, kShortTimeLimit); });
        EXPECT_EQ(window.ListedManufacturers(), c.manufacturers);
        window.Select(c.manufacturer);
        window.Retype(kCode);
        EXPECT_TRUE(SameBytes(window.Shown().toStdString(), ShownFor(c)));
        QTest::mouseClick(window.ExitButton(), Qt::LeftButton);
        EXPECT_FALSE(window.Form().isVisible());
    }
    EXPECT_EQ(StateOf(folder_.path()), expected);
}

// A table of 121 rows on pages 3 to 16, with an index on Bus after them.
// Undamaged, the lookup of Ford P0420 answers "Later", the last match.
constexpr const char* kManyPages =
    "create table dtc(Bus, ErrId, ErrInfo, Padding);"
    "insert into dtc values ('Ford','P0420','Catalyst',''),('Kia','P0420','Kia catalyst','');"
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 118)"
    " insert into dtc select 'Ford', printf('P1%03d', i), 'Row ' || i, printf('%.400c', '.') from n;"
    "insert into dtc values ('Ford','P0420','Later','');"
    "create index dtc_bus on dtc(Bus);";

// Two manufacturers as vantrel-import writes them by default: dtc a view over
// the tables of manufacturers, texts and entries.
constexpr const char* kImportedRows =
    "Bus,ErrId,ErrInfo\nFord,P0420,Catalyst\nKia,P0420,Kia catalyst\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDatabaseTest,
    testing::Values(
        // SQLite cannot open a folder: nothing to list, every lookup falls back.
        BadDatabaseCase{"FolderNamedBusDb", FolderInItsPlace(), {}, "", ""},
        // A link that leads nowhere: nothing is made at its target.
        BadDatabaseCase{"DanglingLink", DanglingLink("elsewhere.db"), {}, "", ""},
        // A link to a database is read as the database.
        BadDatabaseCase{"LinkToADatabase",
                        LinkTo("codes.db", kUntypedTable +
                                               "insert into dtc values ('Ford','P0420','Catalyst');"s),
                        {"Ford"}, "Ford", "Catalyst"},
        // An empty file is an empty database to SQLite, and stays empty.
        BadDatabaseCase{"ZeroByteFile", FromBytes(""), {}, "", ""},
        // Not a database: the same as no table.
        BadDatabaseCase{"RandomBytes", FromBytes(RandomBytes(8192)), {}, "", ""},
        // Page 9 of the table is no page at all: the list still comes from the
        // intact index, and a lookup answers with the last match read before
        // the damaged page stopped it.
        BadDatabaseCase{"DamagedPage", WithPageOverwritten(kManyPages, 9), {"Ford", "Kia"},
                        "Ford", "Catalyst"},
        BadDatabaseCase{"NoDtcTable",
                        FromSql("create table codes(Bus, ErrId, ErrInfo);"
                                "insert into codes values ('Ford','P0420','Catalyst');"),
                        {}, "", ""},
        // A view serves as well as a table.
        BadDatabaseCase{"DtcIsAView",
                        FromSql("create table codes(make, code, text);"
                                "insert into codes values ('Ford','P0420','Catalyst'),"
                                "('Kia','P0420','Kia catalyst');"
                                "create view dtc(Bus, ErrId, ErrInfo) as"
                                " select make, code, text from codes;"),
                        {"Ford", "Kia"}, "Kia", "Kia catalyst"},
        BadDatabaseCase{"ExtraColumns",
                        FromSql("create table dtc(Id integer primary key, Bus, Kind, ErrId,"
                                " ErrInfo, Notes);"
                                "insert into dtc values (1,'Ford','x','P0420','Catalyst','n');"),
                        {"Ford"}, "Ford", "Catalyst"},
        // Without ErrInfo the list still fills, but no lookup can run.
        BadDatabaseCase{"MissingColumn",
                        FromSql("create table dtc(Bus, ErrId);"
                                "insert into dtc values ('Ford','P0420');"),
                        {"Ford"}, "Ford", ""},
        // Values of every type are listed as text, in SQLite's order of types;
        // a number as definition is shown as text.
        BadDatabaseCase{"ValuesOfEveryType",
                        FromSql(kUntypedTable +
                                "insert into dtc values (7,'P0001','a'),(2.5,'P0001','b'),"
                                "(x'4B6961','P0001','c'),(null,'P0001','d'),"
                                "('Ford','P0420',42);"s),
                        {"", "2.5", "7", "Ford", "Kia"}, "Ford", "42"},
        BadDatabaseCase{"RealDefinition",
                        FromSql(kUntypedTable + "insert into dtc values ('Ford','P0420',2.5);"s),
                        {"Ford"}, "Ford", "2.5"},
        BadDatabaseCase{"BlobDefinition",
                        FromSql(kUntypedTable +
                                "insert into dtc values ('Ford','P0420',x'426C6F622074657874');"s),
                        {"Ford"}, "Ford", "Blob text"},
        BadDatabaseCase{"NullDefinition",
                        FromSql(kUntypedTable + "insert into dtc values ('Ford','P0420',null);"s),
                        {"Ford"}, "Ford", ""},
        // Ten megabytes of one unbroken word: the lookup answers all of it, the
        // box shows its start, cut where a character ends, and an ellipsis.
        BadDatabaseCase{"TenMegabyteDefinition",
                        FromSql(kUntypedTable +
                                "insert into dtc values ('Ford','P0420',"
                                "replace(hex(zeroblob(5 * 1024 * 1024)), '0', 'x'));"s),
                        {"Ford"}, "Ford", std::string(10 << 20, 'x'),
                        std::string(kLongestShownText, 'x') + "…"},
        // NUL bytes pass both ways: the name is matched by all its bytes.
        BadDatabaseCase{"EmbeddedNulBytes",
                        FromSql(kUntypedTable +
                                "insert into dtc values (cast(x'4E00554C' as text),'P0420',"
                                "cast(x'4F6E6500547769' as text)),('N','P0420','Decoy');"s),
                        {"N", "N\0UL"s}, "N\0UL"s, "One\0Twi"s},
        // Bytes that are not UTF-8 are shown as Windows-1252.
        BadDatabaseCase{"InvalidUtf8",
                        FromSql(kUntypedTable +
                                "insert into dtc values ('Ford','P0420',"
                                "cast(x'42616420C32820FF20656E64' as text));"s),
                        {"Ford"}, "Ford", "Bad \xC3\x28 \xFF end", "Bad Ã( ÿ end"},
        BadDatabaseCase{"Windows1252Text",
                        FromSql(kUntypedTable +
                                "insert into dtc values (cast(x'436974726FEB6E' as text),'P0420',"
                                "cast(x'373120B043209620636865636B' as text));"s),
                        {"Citro\xEBn"}, "Citro\xEBn", "71 \xB0" "C \x96 check", "71 °C – check"},
        BadDatabaseCase{"ManufacturerOfEightKilobytes",
                        FromSql(kUntypedTable +
                                "insert into dtc values (printf('%.8192c', 'M'),'P0420','Long');"s),
                        {std::string(8192, 'M')}, std::string(8192, 'M'), "Long"},
        // Reading a WAL database makes SQLite put its log and index beside it;
        // the last connection to close removes both, and bus.db is untouched.
        BadDatabaseCase{"WalDatabase",
                        FromSql("pragma journal_mode = wal;"s + kUntypedTable +
                                "insert into dtc values ('Ford','P0420','Catalyst');"),
                        {"Ford"}, "Ford", "Catalyst"},
        // Commits that another program left in the log are read, but not
        // copied into bus.db, as SQLite would when the last connection closes:
        // bus.db and its log stay as they were.
        BadDatabaseCase{"WalWithCommitsInTheLog",
                        WithCommitsInTheLog(kUntypedTable +
                                                "insert into dtc values ('Ford','P0420','Old');"s,
                                            "update dtc set ErrInfo = 'Logged';"
                                            "insert into dtc values ('Kia','P0420','Kia');"),
                        {"Ford", "Kia"}, "Ford", "Logged"},
        // SQLite rolls a hot journal back before it reads: the one change the
        // program makes to bus.db, which leaves it as it was after its last commit.
        BadDatabaseCase{"HotJournal",
                        WithHotJournal(kUntypedTable +
                                           "insert into dtc values ('Ford','P0420','Committed');"s,
                                       "update dtc set ErrInfo = 'Unfinished';"
                                       "with recursive n(i) as (select 1 union all select i + 1"
                                       " from n where i < 50) insert into dtc"
                                       " select 'Kia', 'P0420', printf('%.400c', '.') from n;"),
                        {"Ford"}, "Ford", "Committed"},
        // SQLite reads no part of a view that names a table that is gone,
        // though the list itself reads no text.
        BadDatabaseCase{"CompactFileWithoutItsTexts",
                        ImportedThen(kImportedRows, "drop table dtc_text"), {}, "", ""},
        BadDatabaseCase{"CompactViewPointingNowhere",
                        ImportedThen(kImportedRows, "drop table dtc_entry"), {}, "", ""},
        // A row whose text is gone reads as NULL, the empty text.
        BadDatabaseCase{"CompactFileMissingOneText",
                        ImportedThen(kImportedRows,
                                     "delete from dtc_text where ErrInfo = 'Kia catalyst'"),
                        {"Ford", "Kia"}, "Kia", ""},
        // Triggers run only when someone writes, which the program never does.
        BadDatabaseCase{"CompactFileWithTriggersThatRaise",
                        ImportedThen(kImportedRows,
                                     "drop trigger dtc_insert;"
                                     "create trigger dtc_insert instead of insert on dtc"
                                     " begin select raise(abort, 'read only'); end;"
                                     "create trigger dtc_entry_guard before delete on dtc_entry"
                                     " begin select raise(fail, 'kept'); end;"),
                        {"Ford", "Kia"}, "Kia", "Kia catalyst"},
        // A view over an endless recursive query that never yields a row: both
        // the list and the lookup run until their time is up, then end empty.
        BadDatabaseCase{"EndlessView",
                        FromSql("create view dtc(Bus, ErrId, ErrInfo) as"
                                " with recursive n(i) as (select 1 union all select i + 1 from n)"
                                " select 'Ford', 'P0420', 'Never' from n where i < 0;"),
                        {}, "", ""}),
    kCaseName);

}  // namespace
