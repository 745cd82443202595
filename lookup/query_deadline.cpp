#include "lookup/query_deadline.h"

#include <sqlite3.h>

namespace {

// How many virtual machine steps a query runs between looks at the clock.
constexpr int kStepsBetweenChecks = 1000;

}  // namespace

QueryDeadline::QueryDeadline(sqlite3* connection, std::chrono::milliseconds limit,
                             std::function<ProgressAllowance()> measureAllowance,
                             std::function<Clock::time_point()> now)
    : connection_(connection),
      limit_(limit),
      measureAllowance_(std::move(measureAllowance)),
      now_(std::move(now)),
      lastProgress_(now_()) {
    // Counts from zero for each query.
    int current = 0;
    int highwater = 0;
    sqlite3_db_status(connection_, SQLITE_DBSTATUS_CACHE_MISS, &current, &highwater, 1);
    // SQLite calls back every few steps; a non-zero answer interrupts the
    // statement, whose step then fails. The handler points at this object,
    // which lives exactly as long as the query.
    sqlite3_progress_handler(connection_, kStepsBetweenChecks, &Check, this);
}

QueryDeadline::~QueryDeadline() {
    sqlite3_progress_handler(connection_, 0, nullptr, nullptr);
}

int QueryDeadline::Check(void* self) noexcept {
    auto& deadline = *static_cast<QueryDeadline*>(self);
    const Clock::time_point now = deadline.now_();
    if (deadline.MadeProgress()) {
        deadline.lastProgress_ = now;
        return 0;
    }
    return now - deadline.lastProgress_ >= deadline.limit_ ? 1 : 0;
}

bool QueryDeadline::MadeProgress() {
    const std::int64_t pages = PagesRead();
    if (pages == pagesSeen_ && rows_ == rowsSeen_) {
        return false;
    }
    if (!measured_) {
        allowance_ = measureAllowance_();
        measured_ = true;
    }
    const bool credited = (pages > pagesSeen_ && pages <= allowance_.pages) ||
                          (rows_ > rowsSeen_ && rows_ <= allowance_.rows);
    pagesSeen_ = pages;
    rowsSeen_ = rows_;
    return credited;
}

// Pages SQLite had to read from the file (or its log) because they were not
// in its cache.
std::int64_t QueryDeadline::PagesRead() const {
    int current = 0;
    int highwater = 0;
    sqlite3_db_status(connection_, SQLITE_DBSTATUS_CACHE_MISS, &current, &highwater, 0);
    return current;
}
