// vantrel-import as a user runs it: CSV files in, a bus.db out, read back
// byte for byte and through CodeDatabase as the window reads it.

#include "lookup/code_database.h"
#include "support/fixture_files.h"
#include "support/imported_file.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;
constexpr const char* kHeader = "Bus,ErrId,ErrInfo\n";

struct DialectCase {
    const char* name;
    std::map<std::string, std::string> files;  // name -> bytes, in the working folder
    std::vector<std::string> arguments;        // after OUTPUT
    std::vector<CodeRow> expected;             // in input order
    std::map<std::string, std::uint64_t> counts{};  // summary label -> number
    std::string standardInput{};
};

class DialectTest : public testing::TestWithParam<DialectCase> {};

TEST_P(DialectTest, WritesTheRowsAsMeant) {
    TempFolder folder;
    for (const auto& [name, bytes] : GetParam().files) {
        WriteBytes(folder / name, bytes);
    }
    std::vector<std::string> arguments{kImport, "bus.db"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = RunProgram(
        arguments, {.workingFolder = folder.path(), .standardInput = GetParam().standardInput});

    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(run.error, "") << "no progress when standard error is no terminal";
    EXPECT_EQ(RowsOf(folder / "bus.db"), InKeyOrder(GetParam().expected));
    for (const auto& [label, number] : GetParam().counts) {
        EXPECT_EQ(SummaryCount(run.output, label), number) << label << " in\n" << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialectTest,
    testing::Values(
        DialectCase{"Comma",
                    {{"in.csv", kHeader + "Ford,P0420,Catalyst\nHonda,P0300,Misfire\n"s}},
                    {"in.csv"},
                    {{"Ford", "P0420", "Catalyst"}, {"Honda", "P0300", "Misfire"}},
                    {{"rows read", 2}, {"rows written", 2}, {"manufacturers", 2}}},
        DialectCase{"Semicolon",
                    {{"in.csv", "Bus;ErrId;ErrInfo\nFord;P0420;Catalyst, bank 1\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "Catalyst, bank 1"}}},
        DialectCase{"Tab",
                    {{"in.tsv", "Bus\tErrId\tErrInfo\nFord\tP0420\tCatalyst; bank 1, low\n"}},
                    {"in.tsv"},
                    {{"Ford", "P0420", "Catalyst; bank 1, low"}}},
        DialectCase{"ByteOrderMark",
                    {{"in.csv", "\xEF\xBB\xBF" + std::string(kHeader) + "Ford,P0420,x\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "x"}}},
        DialectCase{"CrLf",
                    {{"in.csv", "Bus,ErrId,ErrInfo\r\nFord,P0420,x\r\nFord,P0421,y\r\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "x"}, {"Ford", "P0421", "y"}}},
        DialectCase{"QuotedDelimiterQuoteAndLineBreaks",
                    {{"in.csv", kHeader + "Ford,P0420,\"One, \"\"two\"\"\nthree\r\nfour\"\n"
                                          "\"Land Rover\",\"P0421\",\"\"\n"s}},
                    {"in.csv"},
                    {{"Ford", "P0420", "One, \"two\"\nthree\r\nfour"},
                     {"Land Rover", "P0421", ""}}},
        DialectCase{"Windows1252BytesPassThroughAndAreCounted",
                    {{"in.csv", kHeader + "Citro\xEBn,P0420,90\xB0" "C \x96 hot\n"
                                          "Ford,P0421,\xC3\xA9t\xC3\xA9\n"s}},
                    {"in.csv"},
                    {{"Citro\xEBn", "P0420", "90\xB0" "C \x96 hot"},
                     {"Ford", "P0421", "\xC3\xA9t\xC3\xA9"}},
                    {{"rows not valid UTF-8", 1}}},
        DialectCase{"HeaderNamesInOtherCaseAndOtherNames",
                    {{"in.csv", "MAKE,Dtc,Description\nFord,P0420,x\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "x"}}},
        DialectCase{"ExtraColumnsInAnyOrder",
                    {{"in.csv", "id,meaning,year,code,brand\n1,Catalyst,2001,P0420,Ford\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "Catalyst"}}},
        DialectCase{"LeftmostMatchingColumnWins",
                    {{"in.csv", "make,Bus,code,ErrId,definition\nFord,Decoy,P0420,P9999,x\n"}},
                    {"in.csv"},
                    {{"Ford", "P0420", "x"}}},
        DialectCase{"CodesTrimmedAndUpperCasedDefinitionsKeptAsWritten",
                    {{"in.csv", kHeader + " Ford\t, p0420 ,  as written  \n"s}},
                    {"in.csv"},
                    {{"Ford", "P0420", "  as written  "}}},
        DialectCase{"RowsWithoutCodeOrManufacturerSkippedWithTheirLines",
                    {{"in.csv", kHeader + "Ford,,x\n,P0420,x\nFord,P0421,kept\n\nFord\n"
                                          "Ford, ,y\n"s}},
                    {"in.csv"},
                    {{"Ford", "P0421", "kept"}},
                    {{"rows read", 5}, {"rows written", 1}, {"rows skipped", 4},
                     {"  no code", 2}, {"  no manufacturer", 1}, {"  too few fields", 1}}},
        // Characters as the window counts them: "P\xC2\xB0C12" is five, "P\xC2\xB0C1" four.
        DialectCase{"CodesTheWindowCannotLookUpAreKeptAndCounted",
                    {{"in.csv", kHeader + "Ford,B0001,body\nFord,C0035,chassis\nFord,P04201,long\n"
                                          "Ford,U0100,network\nFord,P\xC2\xB0" "C12,five\n"
                                          "Ford,P\xC2\xB0" "C1,four\n"s}},
                    {"in.csv"},
                    {{"Ford", "B0001", "body"}, {"Ford", "C0035", "chassis"},
                     {"Ford", "P04201", "long"}, {"Ford", "P\xC2\xB0" "C1", "four"},
                     {"Ford", "P\xC2\xB0" "C12", "five"}, {"Ford", "U0100", "network"}},
                    {{"codes the window cannot look up", 4}}},
        DialectCase{"LastLineWithoutLineEnd",
                    {{"in.csv", kHeader + "Ford,P0420,x"s}},
                    {"in.csv"},
                    {{"Ford", "P0420", "x"}}},
        DialectCase{"DelimiterGivenWhereTheHeaderMisleads",
                    {{"in.csv", "Bus;ErrId;Notes (a, b, c);ErrInfo\nFord;P0420;n, o;a, b\n"}},
                    {"--delimiter", "semicolon", "in.csv"},
                    {{"Ford", "P0420", "a, b"}}},
        DialectCase{"ColumnsNamedByOptions",
                    {{"in.csv", "Hersteller;Fehlercode;Bedeutung\nFord;P0420;Katalysator\n"}},
                    {"--bus-column", "Hersteller", "--code-column", "fehlercode",
                     "--definition-column", "Bedeutung", "in.csv"},
                    {{"Ford", "P0420", "Katalysator"}}},
        // One code of one manufacturer in each input, so that their order shows.
        DialectCase{"SeveralInputsAndStandardInputInOrder",
                    {{"a.csv", kHeader + "Ford,P0420,a\nKia,P0420,k\n"s},
                     {"b.tsv", "code\tmake\tmeaning\nP0420\tFord\tb\n"}},
                    {"a.csv", "-", "b.tsv"},
                    {{"Ford", "P0420", "a"}, {"Kia", "P0420", "k"}, {"Ford", "P0420", "stdin"},
                     {"Ford", "P0420", "b"}},
                    {{"rows read", 4}, {"duplicates", 2}},
                    "dtc;make;description\nP0420;Ford;stdin\n"}),
    kCaseName);

// A file of rows for several manufacturers with "Generic" among them.
constexpr const char* kWithGeneric =
    "Bus,ErrId,ErrInfo\n"
    "Generic,P0420,Catalyst Efficiency Below Threshold\n"
    "Generic,P0300,old text\n"
    "Ford,P1000,OBD Systems Readiness Test Not Complete\n"
    "Generic,P0300,Random Misfire Detected\n"
    "Honda,P1456,EVAP Leak\n"
    "Generic,B1000,Body code\n"
    "Ford,P0420,Ford's own catalyst text\n";

struct LayoutCase {
    const char* name;
    std::vector<std::string> option;  // the layout's command-line option
    std::uint64_t genericCopies;
    std::vector<CodeRow> rows;  // InKeyOrder
    // Of the generic code the window cannot look up, the copy another
    // manufacturer gets: the whole row in flat, none in compact.
    std::string copiedCodeTheWindowCannotAsk;
};

class ImportGeneric : public testing::TestWithParam<LayoutCase> {};

TEST_P(ImportGeneric, EveryOtherManufacturerGetsTheCodesItLacksAndKeepsItsOwn) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kWithGeneric);
    std::vector<std::string> arguments = {kImport, "--generic", "Generic"};
    arguments.insert(arguments.end(), GetParam().option.begin(), GetParam().option.end());
    arguments.insert(arguments.end(), {(folder / "bus.db").string(), (folder / "in.csv").string()});
    const ProgramRun run = RunProgram(arguments);
    ASSERT_EQ(run.status, 0) << run.error;

    const CodeDatabase database(folder / "bus.db");
    EXPECT_EQ(database.Manufacturers(), (std::vector<std::string>{"Ford", "Generic", "Honda"}));
    EXPECT_EQ(database.Definition("Ford", "P0420"), "Ford's own catalyst text");
    EXPECT_EQ(database.Definition("Ford", "P0300"), "Random Misfire Detected");
    EXPECT_EQ(database.Definition("Honda", "P0420"), "Catalyst Efficiency Below Threshold");
    EXPECT_EQ(database.Definition("Honda", "P0300"), "Random Misfire Detected");
    EXPECT_EQ(database.Definition("Honda", "P1000"), "") << "only the generic rows go across";
    EXPECT_EQ(database.Definition("Generic", "P0420"), "Catalyst Efficiency Below Threshold");
    EXPECT_EQ(database.Definition("Honda", "B1000"), GetParam().copiedCodeTheWindowCannotAsk);
    EXPECT_EQ(SummaryCount(run.output, "generic copies"), GetParam().genericCopies) << run.output;
    EXPECT_EQ(SummaryCount(run.output, "rows written"), GetParam().rows.size()) << run.output;
    EXPECT_EQ(RowsOf(folder / "bus.db"), GetParam().rows);
}

TEST_P(ImportGeneric, WithoutTheOptionNothingIsCopied) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kWithGeneric);
    std::vector<std::string> arguments = {kImport};
    arguments.insert(arguments.end(), GetParam().option.begin(), GetParam().option.end());
    arguments.insert(arguments.end(), {(folder / "bus.db").string(), (folder / "in.csv").string()});
    ASSERT_EQ(RunProgram(arguments).status, 0);
    EXPECT_EQ(CodeDatabase(folder / "bus.db").Definition("Honda", "P0420"), "");
    EXPECT_EQ(RowsOf(folder / "bus.db").size(), 7u);
}

const std::vector<CodeRow> kOwnRows = {
    {"Ford", "P0420", "Ford's own catalyst text"},
    {"Ford", "P1000", "OBD Systems Readiness Test Not Complete"},
    {"Generic", "B1000", "Body code"},
    {"Generic", "P0300", "old text"},
    {"Generic", "P0300", "Random Misfire Detected"},
    {"Generic", "P0420", "Catalyst Efficiency Below Threshold"},
    {"Honda", "P1456", "EVAP Leak"},
};

std::vector<CodeRow> WithCopies(const std::vector<CodeRow>& copies) {
    std::vector<CodeRow> rows = kOwnRows;
    rows.insert(rows.end(), copies.begin(), copies.end());
    return InKeyOrder(rows);
}

// Flat copies every generic row; compact only the last of each code the window
// can look up, which is all the window ever shows.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImportGeneric,
    testing::Values(
        LayoutCase{"Compact",
                   {},
                   3,
                   WithCopies({{"Ford", "P0300", "Random Misfire Detected"},
                               {"Honda", "P0300", "Random Misfire Detected"},
                               {"Honda", "P0420", "Catalyst Efficiency Below Threshold"}}),
                   ""},
        LayoutCase{"Flat",
                   {"--layout", "flat"},
                   7,
                   WithCopies({{"Ford", "B1000", "Body code"},
                               {"Ford", "P0300", "old text"},
                               {"Ford", "P0300", "Random Misfire Detected"},
                               {"Honda", "B1000", "Body code"},
                               {"Honda", "P0300", "old text"},
                               {"Honda", "P0300", "Random Misfire Detected"},
                               {"Honda", "P0420", "Catalyst Efficiency Below Threshold"}}),
                   "Body code"}),
    kCaseName);

class ImportDuplicates : public testing::TestWithParam<std::string> {};

TEST_P(ImportDuplicates, AllKeptInInputOrderSoTheWindowShowsTheLast) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kHeader + "Ford,P0420,first\nHonda,P0420,other\n"
                                            "Ford,P0420,second\nFord,p0420 ,third\n"s);
    const ProgramRun run = RunProgram({kImport, "--layout", GetParam(),
                                       (folder / "bus.db").string(), (folder / "in.csv").string()});
    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(RowsOf(folder / "bus.db"),
              (std::vector<CodeRow>{{"Ford", "P0420", "first"},
                                    {"Ford", "P0420", "second"},
                                    {"Ford", "P0420", "third"},
                                    {"Honda", "P0420", "other"}}));
    EXPECT_EQ(CodeDatabase(folder / "bus.db").Definition("Ford", "P0420"), "third");
    EXPECT_EQ(SummaryCount(run.output, "duplicates"), 2u) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ImportDuplicates, testing::Values("compact", "flat"),
                         [](const auto& info) { return info.param; });

// A compact import finds a definition met before by a 32-bit hash of its
// text: texts of equal hashes stay apart, whether the first one was still held
// for the next INSERT or already written to the file.
TEST(ImportCompact, DefinitionsOfEqualHashesStayApart) {
    const std::string first = "Circuit 265";
    const std::string second = "Circuit 29028";
    const auto hash = [](std::string_view text) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
    };
    ASSERT_EQ(hash(first), hash(second)) << "no longer equal: find two texts whose hashes are";

    std::string csv = kHeader;
    std::vector<CodeRow> rows;
    const auto row = [&](const std::string& bus, const std::string& code, const std::string& info) {
        csv += bus + "," + code + "," + info + "\n";
        rows.push_back({bus, code, info});
    };
    row("Ford", "P0001", first);
    row("Ford", "P0002", second);  // while the first is held
    row("Ford", "P0003", first);
    for (int filler = 0; filler < 100; ++filler) {  // more than one INSERT's worth
        row("Kia", "P1" + std::to_string(100 + filler), "Filler " + std::to_string(filler));
    }
    row("Kia", "P0001", second);  // both written by now
    row("Kia", "P0002", first);

    TempFolder folder;
    WriteBytes(folder / "in.csv", csv);
    const ProgramRun run =
        RunProgram({kImport, (folder / "bus.db").string(), (folder / "in.csv").string()});
    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(RowsOf(folder / "bus.db"), InKeyOrder(rows));
    EXPECT_EQ(SummaryCount(run.output, "distinct definitions"), 102u) << run.output;
}

// The first text of every row a query gives, joined by "|".
std::string Ask(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        answer = std::string("error: ") + sqlite3_errmsg(connection);
    }
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, sqlite3_column_count(statement) - 1);
        answer += (answer.empty() ? "" : "|") +
                  std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return answer;
}

struct RoundTripCase {
    const char* name;
    std::string layout;
    std::string lookupPlan;  // EXPLAIN QUERY PLAN, its rows joined by "|"
    std::string listPlan;
    std::string dtcSql;      // dtc's entry in the schema
};

class ImportRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ImportRoundTrip, TheWindowReadsTheFileThroughItsIndex) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kHeader + "Toyota,P0171,System Too Lean\nFord,P0420,Catalyst\n"
                                            "BMW,U0100,Lost Communication With ECM\n"s);
    ASSERT_EQ(RunProgram({kImport, "--layout", GetParam().layout, (folder / "bus.db").string(),
                          (folder / "in.csv").string()})
                  .status,
              0);
    const fs::path file = folder / "bus.db";
    const std::string before = ReadBytes(file);
    {
        const CodeDatabase database(file);
        EXPECT_EQ(database.Manufacturers(), (std::vector<std::string>{"BMW", "Ford", "Toyota"}));
        EXPECT_EQ(database.Definition("Toyota", "P0171"), "System Too Lean");
        EXPECT_EQ(database.Definition("BMW", "U0100"), "Lost Communication With ECM");
        EXPECT_EQ(database.Definition("Ford", "P0171"), "");
    }
    EXPECT_EQ(ReadBytes(file), before);

    EXPECT_EQ(Ask(file, "explain query plan select ErrInfo from dtc where Bus = ?1 and ErrId = ?2"),
              GetParam().lookupPlan);
    EXPECT_EQ(Ask(file, "explain query plan select bus from dtc group by bus order by bus"),
              GetParam().listPlan);
    // A rollback journal: bytes 18 and 19 of the header are 1 (2 would be WAL).
    EXPECT_EQ(before.substr(18, 2), "\x01\x01"s);
    EXPECT_EQ(Ask(file, "pragma journal_mode"), "delete");
    EXPECT_EQ(Ask(file, "pragma integrity_check"), "ok");
    EXPECT_EQ(Ask(file, "pragma freelist_count"), "0");
    EXPECT_EQ(Ask(file, "select sql from sqlite_schema where name = 'dtc'"), GetParam().dtcSql);
}

// Compact: the list walks the manufacturers' index and each one's range of
// entries, reading no text and sorting nothing; a lookup searches by key.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImportRoundTrip,
    testing::Values(
        RoundTripCase{"Compact", "compact",
                      "SEARCH m USING COVERING INDEX sqlite_autoindex_dtc_make_1 (Bus=?)|"
                      "SEARCH e USING PRIMARY KEY (MakeId=? AND ErrId=?)|"
                      "CORRELATED SCALAR SUBQUERY 3|"
                      "SEARCH dtc_text USING INTEGER PRIMARY KEY (rowid=?)",
                      "SCAN m USING COVERING INDEX sqlite_autoindex_dtc_make_1|"
                      "SEARCH e USING PRIMARY KEY (MakeId=?)",
                      "CREATE VIEW dtc(Bus, ErrId, ErrInfo) as  select m.Bus, e.ErrId, (select "
                      "ErrInfo from dtc_text where id = e.TextId)  from dtc_make as m cross join "
                      "dtc_entry as e on e.MakeId = m.id"},
        RoundTripCase{"Flat", "flat", "SEARCH dtc USING INDEX dtc_bus_errid (Bus=? AND ErrId=?)",
                      "SCAN dtc USING COVERING INDEX dtc_bus_errid",
                      "CREATE TABLE dtc(Bus text, ErrId text, ErrInfo text)"}),
    kCaseName);

struct ProgressCase {
    const char* name;
    bool terminal;
    bool quiet;
    bool progressShown;
};

class ProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, ShownOnlyOnATerminalWithoutQuiet) {
    TempFolder folder;
    WriteBytes(folder / "in.csv", kHeader + "Ford,P0420,x\n"s);
    std::vector<std::string> arguments{kImport, (folder / "bus.db").string(),
                                       (folder / "in.csv").string()};
    if (GetParam().quiet) {
        arguments.insert(arguments.begin() + 1, "--quiet");
    }
    const ProgramRun run = RunProgram(arguments, {.errorToTerminal = GetParam().terminal});
    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(run.error.find("1 rows") != std::string::npos, GetParam().progressShown)
        << run.error;
    EXPECT_EQ(run.output.empty(), GetParam().quiet) << "the summary, unless quiet";
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressTest,
                         testing::Values(ProgressCase{"Terminal", true, false, true},
                                         ProgressCase{"TerminalQuiet", true, true, false},
                                         ProgressCase{"NoTerminal", false, false, false}),
                         kCaseName);

}  // namespace
