// The open data sets in data/, imported with their generic codes in both
// layouts: through CodeDatabase, as the window asks, the compact file gives the
// same list and, for every manufacturer and every code the window can ask, the
// same answer as the flat file of the same rows.

#include "lookup/code_database.h"
#include "lookup/code_entry.h"
#include "support/fixture_files.h"
#include "support/run_program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string kImport = VANTREL_IMPORT;
const fs::path kData = VANTREL_DATA_FOLDER;

// What the window lets a user ask.
bool WindowCanAsk(const std::string& code) {
    return JudgeCodeEntry(code) == CodeEntryState::Complete;
}

// Every code of the file that the window can ask, and a few it holds for no
// one, in order.
std::vector<std::string> CodesToAsk(const fs::path& file) {
    std::set<std::string> codes = {"P0000", "PZZZZ", "U9999"};
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "select distinct ErrId from dtc", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text != nullptr && WindowCanAsk(text)) {
            codes.insert(text);
        }
    }
    sqlite3_finalize(statement);
    return {codes.begin(), codes.end()};
}

class RealData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        for (const char* layout : {"compact", "flat"}) {
            const ProgramRun run = RunProgram(
                {kImport, "--quiet", "--generic", "Generic", "--layout", layout,
                 (*folder_ / (std::string(layout) + ".db")).string(),
                 (kData / "dtc-makes-a.csv").string(), (kData / "dtc-makes-b.csv").string()});
            ASSERT_EQ(run.status, 0) << layout << ": " << run.error;
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Compact() { return *folder_ / "compact.db"; }
    static fs::path Flat() { return *folder_ / "flat.db"; }

    static TempFolder* folder_;
};

TempFolder* RealData::folder_ = nullptr;

TEST_F(RealData, CompactFileListsTheManufacturersOfTheFlatOne) {
    const std::vector<std::string> flat = CodeDatabase(Flat()).Manufacturers();
    EXPECT_EQ(flat.size(), 38u) << "the two data sets name 38 manufacturers, Generic among them";
    EXPECT_EQ(CodeDatabase(Compact()).Manufacturers(), flat);
}

TEST_F(RealData, CompactFileAnswersEveryCodeOfEveryManufacturerAsTheFlatOneDoes) {
    const CodeDatabase compact(Compact());
    const CodeDatabase flat(Flat());
    const std::vector<std::string> codes = CodesToAsk(Flat());
    std::size_t asked = 0;
    std::size_t answered = 0;
    std::size_t different = 0;
    for (const std::string& manufacturer : flat.Manufacturers()) {
        for (const std::string& code : codes) {
            const std::string expected = flat.Definition(manufacturer, code);
            const std::string actual = compact.Definition(manufacturer, code);
            ++asked;
            answered += !expected.empty();
            if (actual != expected && ++different <= 5) {
                ADD_FAILURE() << manufacturer << " " << code << ": \"" << actual
                              << "\" where the flat file has \"" << expected << '"';
            }
        }
    }
    EXPECT_EQ(different, 0u) << "of " << asked;
    // The comparison means something only when most questions have an answer.
    EXPECT_GT(answered, asked / 2);
    EXPECT_EQ(compact.Definition("Ford", "P0420"),
              "Catalyst System Efficiency Below Threshold Bank 1");
}

}  // namespace
