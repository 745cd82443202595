// The time limit of one query, on a clock that moves one second at each of
// its looks: a query that keeps reading new pages of the file or delivering
// rows goes on for as long as it needs, one that spins or reads the same pages
// over and over is ended.
#include "lookup/query_deadline.h"
#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

using ::PrintTo;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kLimit = 3s;

// About 700 pages of 512 bytes, far more than the connection's cache holds.
constexpr const char* kBigTable =
    "pragma page_size = 512;"
    "create table big(x);"
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
    " insert into big select printf('%.100c', char(65 + i % 26)) from n;";

struct DeadlineCase {
    const char* name;
    const char* query;
    int ends;  // SQLITE_DONE, or SQLITE_INTERRUPT when the deadline ended it
    bool outlastsThePlainLimit;  // by progress it was credited with
};

class QueryDeadlineTest : public testing::TestWithParam<DeadlineCase> {
protected:
    void SetUp() override {
        MakeDatabase(file_, kBigTable);
        ASSERT_EQ(sqlite3_open(file_.string().c_str(), &connection_), SQLITE_OK);
        sqlite3_exec(connection_, "pragma cache_size = 16", nullptr, nullptr, nullptr);
    }
    void TearDown() override { sqlite3_close(connection_); }

    // What the program would allow for this file: twice its pages, one row for each byte.
    ProgressAllowance Allowance() const {
        const auto bytes = static_cast<std::int64_t>(fs::file_size(file_));
        return {2 * bytes / 512, bytes};
    }

    TempFolder folder_;
    fs::path file_ = folder_ / "bus.db";
    sqlite3* connection_ = nullptr;
};

TEST_P(QueryDeadlineTest, EndsOnlyAQueryThatStopsMakingProgress) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection_, GetParam().query, -1, &statement, nullptr), SQLITE_OK);
    QueryDeadline::Clock::time_point now{};
    int looks = 0;
    int result = SQLITE_ROW;
    {
        QueryDeadline deadline(connection_, kLimit, [this] { return Allowance(); },
                               [&] { ++looks; return now += 1s; });
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            deadline.RowDelivered();
        }
    }
    sqlite3_finalize(statement);
    EXPECT_EQ(result, GetParam().ends) << sqlite3_errstr(result);
    // The clock is looked at once as the query starts.
    if (GetParam().outlastsThePlainLimit) {
        EXPECT_GT(looks, 1 + 3 * kLimit / 1s) << "the query never ran far past the plain limit";
    } else {
        EXPECT_EQ(looks, 1 + kLimit / 1s) << "the query was not ended at the plain limit";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryDeadlineTest,
    testing::Values(
        // Reads every page once, over many times the limit.
        DeadlineCase{"LongScanThatKeepsReading", "select sum(length(x)) from big", SQLITE_DONE,
                     true},
        // The manufacturer list's shape: every page read into a sorter first.
        DeadlineCase{"LongGroupedList", "select x from big group by x order by x", SQLITE_DONE,
                     true},
        // A view over an endless recursive query that neither reads nor delivers.
        DeadlineCase{"SpinningWithoutReading",
                     "with recursive n(i) as (select 1 union all select i + 1 from n)"
                     " select count(*) from n where i < 0",
                     SQLITE_INTERRUPT, false},
        // Reads pages for ever, but no more than twice the file is credited.
        DeadlineCase{"ReadingTheSamePagesForEver",
                     "with recursive n(i) as (select 1 union all select i + 1 from n)"
                     " select count(*) from n cross join big"
                     " on big.rowid = 1 + n.i * 7919 % 3000",
                     SQLITE_INTERRUPT, true},
        // Delivers rows for ever, but no more than one for each byte of the file.
        DeadlineCase{"DeliveringRowsForEver",
                     "with recursive n(i) as (select 1 union all select i + 1 from n)"
                     " select i from n",
                     SQLITE_INTERRUPT, true}),
    kCaseName);

}  // namespace
