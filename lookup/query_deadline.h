#pragma once

// The time limit of one query. A query of a legitimate file, however large,
// keeps reading pages of it or delivering rows; a hostile one (a view over an
// endless recursive query) spins without either, or reads the same pages over
// and over. So the limit counts only the time since the query last made
// progress, and a query is credited with progress only for as much as the
// file can hold: reading up to twice its pages, and up to one row for each of
// its bytes. Past that, even a query that keeps reading ends in time.

#include <chrono>
#include <cstdint>
#include <functional>

struct sqlite3;

struct ProgressAllowance {
    std::int64_t pages = 0;
    std::int64_t rows = 0;
};

class QueryDeadline {
public:
    using Clock = std::chrono::steady_clock;

    // Guards the next query on the connection until destroyed. The allowance
    // is measured once, when the query first makes progress, so that queries
    // answered from the cache never pay for it. Tests pass their own clock.
    QueryDeadline(sqlite3* connection, std::chrono::milliseconds limit,
                  std::function<ProgressAllowance()> measureAllowance,
                  std::function<Clock::time_point()> now = &Clock::now);
    ~QueryDeadline();
    QueryDeadline(const QueryDeadline&) = delete;
    QueryDeadline& operator=(const QueryDeadline&) = delete;

    // Called for each row the query delivers.
    void RowDelivered() { ++rows_; }

private:
    static int Check(void* self) noexcept;
    bool MadeProgress();
    std::int64_t PagesRead() const;

    sqlite3* connection_;
    std::chrono::milliseconds limit_;
    std::function<ProgressAllowance()> measureAllowance_;
    std::function<Clock::time_point()> now_;
    ProgressAllowance allowance_;
    bool measured_ = false;
    std::int64_t pagesSeen_ = 0;
    std::int64_t rows_ = 0;
    std::int64_t rowsSeen_ = 0;
    Clock::time_point lastProgress_;
};
