#include "import/writing/output_database.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"

#include <sqlite3.h>

namespace {

// The file is new and private until it is renamed into place, which is what
// makes the import all-or-nothing: a journal and syncs inside SQLite would
// only cost time. The header still says "rollback journal" to every reader.
// Pages of 16 KiB in place of 4: the window's manufacturer list reads the
// whole index, and takes about a tenth less time so (1,000,000 rows).
constexpr const char* kSettings =
    "pragma page_size = 16384; pragma journal_mode = off; pragma synchronous = off";

}  // namespace

OutputDatabase::OutputDatabase(const std::filesystem::path& file, std::string shownName)
    : shownName_(std::move(shownName)) {
    Open(TextOf(file), SQLITE_OPEN_READWRITE);
}

OutputDatabase::OutputDatabase(std::string shownName) : shownName_(std::move(shownName)) {
    Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
}

void OutputDatabase::Open(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    connection_.reset(raw);
    if (opened != SQLITE_OK) {
        Fail("cannot open");
    }
    Execute(kSettings);
}

void OutputDatabase::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot write");
    }
}

SqliteStatement OutputDatabase::Prepare(std::string_view sql) {
    SqliteStatement statement = PrepareStatement(connection_.get(), sql);
    if (!statement) {
        Fail("cannot prepare");
    }
    return statement;
}

void OutputDatabase::Step(sqlite3_stmt* statement, std::string_view what) {
    const int stepped = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (stepped != SQLITE_DONE) {
        Fail(what);
    }
}

std::uint64_t OutputDatabase::Count(const char* sql) {
    const SqliteStatement statement = PrepareStatement(connection_.get(), sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        Fail("cannot count");
    }
    return static_cast<std::uint64_t>(sqlite3_column_int64(statement.get(), 0));
}

void OutputDatabase::Close() {
    if (sqlite3_close(connection_.get()) != SQLITE_OK) {
        Fail("cannot close");
    }
    connection_.release();
}

void OutputDatabase::Fail(std::string_view what) const {
    const char* reason =
        connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(SQLITE_NOMEM);
    throw ImportError(shownName_ + ": " + std::string(what) + ": " + reason);
}

Transaction::Transaction(OutputDatabase& database) : database_(database) {
    database_.Execute("begin");
}

Transaction::~Transaction() {
    if (open_) {
        sqlite3_exec(database_.Connection(), "rollback", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    database_.Execute("commit");
    open_ = false;
}
