// A person edits a compact bus.db with plain SQL on dtc, as in the sqlite3
// shell or a database browser, while the window is open: the window's next
// lookup and its next start show the change, and every answer equals the one
// the same edit gives on a flat file of the same rows.
#include "lookup/code_database.h"
#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/run_program.h"
#include "support/window_driver.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

namespace fs = std::filesystem;

namespace {

using ::PrintTo;

constexpr const char* kRows =
    "Bus,ErrId,ErrInfo\n"
    "Ford,P0420,first\n"
    "Kia,P0420,Kia catalyst\n"
    "Ford,P0420,second\n"
    "Ford,P0171,System Too Lean\n";

constexpr const char* kFallback = "No Definition Available";

struct Question {
    std::string manufacturer;
    std::string code;
    std::string shown;  // in the box after the edit
};

struct EditCase {
    const char* name;
    std::string sql;
    std::vector<Question> questions;
    std::vector<std::string> manufacturers;  // listed at the next start
};

// Runs the SQL as a careful tool does: defensive, and trusting nothing the
// file's schema holds beyond what SQLite calls harmless.
void Edit(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << file.filename() << ": " << sql;
    sqlite3_free(error);
    sqlite3_close(connection);
}

class PlainSqlEditTest : public testing::TestWithParam<EditCase> {
protected:
    void SetUp() override {
        WriteBytes(folder_ / "in.csv", kRows);
        for (const char* layout : {"compact", "flat"}) {
            const ProgramRun run =
                RunProgram({VANTREL_IMPORT, "--quiet", "--layout", layout,
                            (folder_ / (std::string(layout) + ".db")).string(),
                            (folder_ / "in.csv").string()});
            ASSERT_EQ(run.status, 0) << run.error;
        }
    }

    TempFolder folder_;
    fs::path compact_ = folder_ / "compact.db";
    fs::path flat_ = folder_ / "flat.db";
};

TEST_P(PlainSqlEditTest, TheWindowShowsTheChangeAsOnAFlatFile) {
    const EditCase& c = GetParam();
    const WindowDriver window([this] { return CodeDatabase(compact_); });
    const CodeDatabase flat(flat_);
    // A lookup before the edit, so that the edit comes between two lookups.
    window.Select("Ford");
    window.Retype(QStringLiteral("P0420"));
    ASSERT_EQ(window.Shown(), QStringLiteral("second"));

    Edit(compact_, c.sql);
    Edit(flat_, c.sql);

    for (const Question& question : c.questions) {
        SCOPED_TRACE(question.manufacturer + " " + question.code);
        window.Select(question.manufacturer);
        window.Retype(QString::fromStdString(question.code));
        EXPECT_EQ(window.Shown().toStdString(), question.shown);
        const std::string onFlat = flat.Definition(question.manufacturer, question.code);
        EXPECT_EQ(onFlat.empty() ? kFallback : onFlat, question.shown);
    }
    EXPECT_EQ(CodeDatabase(compact_).Manufacturers(), c.manufacturers);
    EXPECT_EQ(CodeDatabase(flat_).Manufacturers(), c.manufacturers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainSqlEditTest,
    testing::Values(
        EditCase{"InsertANewCode",
                 "insert into dtc(Bus, ErrId, ErrInfo) values ('Kia', 'P0171', 'Kia lean')",
                 {{"Kia", "P0171", "Kia lean"}, {"Ford", "P0171", "System Too Lean"}},
                 {"Ford", "Kia"}},
        EditCase{"InsertedRowComesLast",
                 "insert into dtc values ('Ford', 'P0420', 'third')",
                 {{"Ford", "P0420", "third"}},
                 {"Ford", "Kia"}},
        EditCase{"InsertANewManufacturer",
                 "insert into dtc(Bus, ErrId, ErrInfo) values ('Mazda', 'P0420', 'Mazda catalyst')",
                 {{"Ford", "P0420", "second"}},
                 {"Ford", "Kia", "Mazda"}},
        EditCase{"InsertManyFromASelect",
                 "insert into dtc select 'Honda', ErrId, 'Honda: ' || ErrInfo from dtc"
                 " where Bus = 'Ford'",
                 {{"Ford", "P0420", "second"}},
                 {"Ford", "Honda", "Kia"}},
        EditCase{"UpdateTheShownText",
                 "update dtc set ErrInfo = 'Catalyst below threshold'"
                 " where Bus = 'Ford' and ErrId = 'P0420' and ErrInfo = 'second'",
                 {{"Ford", "P0420", "Catalyst below threshold"}, {"Kia", "P0420", "Kia catalyst"}},
                 {"Ford", "Kia"}},
        // The earlier row keeps its place: the window still shows the later one.
        EditCase{"UpdateAnEarlierRow",
                 "update dtc set ErrInfo = 'FIRST' where ErrInfo = 'first'",
                 {{"Ford", "P0420", "second"}},
                 {"Ford", "Kia"}},
        EditCase{"UpdateEveryRowOfAManufacturer",
                 "update dtc set ErrInfo = upper(ErrInfo) where Bus = 'Ford'",
                 {{"Ford", "P0420", "SECOND"}, {"Ford", "P0171", "SYSTEM TOO LEAN"}},
                 {"Ford", "Kia"}},
        EditCase{"UpdateMovesARowToAnotherCode",
                 "update dtc set ErrId = 'P0430' where Bus = 'Kia'",
                 {{"Kia", "P0420", kFallback}, {"Kia", "P0430", "Kia catalyst"}},
                 {"Ford", "Kia"}},
        EditCase{"UpdateRenamesAManufacturer",
                 "update dtc set Bus = 'Hyundai' where Bus = 'Kia'",
                 {{"Kia", "P0420", kFallback}},
                 {"Ford", "Hyundai"}},
        EditCase{"DeleteTheShownRow",
                 "delete from dtc where Bus = 'Ford' and ErrInfo = 'second'",
                 {{"Ford", "P0420", "first"}},
                 {"Ford", "Kia"}},
        EditCase{"DeleteAManufacturer",
                 "delete from dtc where Bus = 'Kia'",
                 {{"Ford", "P0420", "second"}},
                 {"Ford"}},
        EditCase{"DeleteEveryRowOfACode",
                 "delete from dtc where ErrId = 'P0420'",
                 {{"Ford", "P0420", kFallback}, {"Ford", "P0171", "System Too Lean"}},
                 {"Ford"}}),
    kCaseName);

}  // namespace
