#include "bench_database.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kRows = 10'000;

// The first column of the first row of a query, as text.
std::string Ask(sqlite3* connection, const std::string& sql, const bench::Key& key = {}) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sql;
    sqlite3_bind_text(statement, 1, key.manufacturer.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, key.code.c_str(), -1, SQLITE_TRANSIENT);
    std::string answer;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return answer;
}

TEST(BenchDatabase, EveryRunWritesTheSameBytes) {
    TempFolder folder;
    bench::WriteDatabase(folder / "a.db", kRows);
    bench::WriteDatabase(folder / "b.db", kRows);
    EXPECT_EQ(ReadBytes(folder / "a.db"), ReadBytes(folder / "b.db"));
}

struct RowsCase {
    const char* name;
    std::string sql;       // answers one value
    std::string expected;
};

TEST(BenchDatabase, RowsAreAsDescribed) {
    TempFolder folder;
    bench::WriteDatabase(folder / "bus.db", kRows);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "bus.db").c_str(), &connection), SQLITE_OK);
    const std::string repeats = std::to_string(kRows / 5000);
    const RowsCase cases[] = {
        {"RowCount", "select count(*) from dtc", std::to_string(kRows)},
        {"NoIndex", "select count(*) from sqlite_schema where type = 'index'", "0"},
        {"Manufacturers", "select count(distinct Bus) from dtc", "40"},
        {"SomeWithSpaces", "select count(*) > 0 from dtc where Bus like '% %'", "1"},
        {"BadCodes",
         "select count(*) from dtc where ErrId not glob '[PU][0-3][0-9A-F][0-9A-F][0-9A-F]'", "0"},
        {"BothLetters", "select count(distinct substr(ErrId, 1, 1)) from dtc", "2"},
        {"DefinitionLengths", "select min(length(ErrInfo)) >= 30 and max(length(ErrInfo)) <= 120 "
                              "and max(length(ErrInfo)) > min(length(ErrInfo)) from dtc", "1"},
        {"RepeatedKeys", "select count(*) from (select 1 from dtc group by Bus, ErrId "
                         "having count(*) > 1)", repeats},
        {"ExtraRowsOfRepeatedKeys", "select count(*) - count(distinct Bus || '/' || ErrId) from dtc",
         repeats},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ask(connection, c.sql), c.expected) << c.name;
    }
    const std::string rowsOfKey = "select count(*) from dtc where Bus = ?1 and ErrId = ?2";
    const std::string knownMaker = "select count(*) from dtc where Bus = ?1";
    EXPECT_EQ(Ask(connection, rowsOfKey, bench::PresentKey(kRows)), "1");
    EXPECT_EQ(Ask(connection, rowsOfKey, bench::AbsentKey(kRows)), "0");
    EXPECT_NE(Ask(connection, knownMaker, bench::AbsentKey(kRows)), "0");
    sqlite3_close(connection);
}

TEST(BenchDatabase, RefusesMoreRowsThanKeys) {
    TempFolder folder;
    EXPECT_THROW(bench::WriteDatabase(folder / "bus.db", bench::MaxRows() + 1), std::runtime_error);
}

}  // namespace
