#include "import/writing/code_table.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"
#include "import/writing/compact_table.h"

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

CodeTable::CodeTable(const std::filesystem::path& file, std::string shownName, Layout layout)
    : sql_(SqlFor(layout)), shownName_(std::move(shownName)) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(TextOf(file).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(raw);
    if (opened != SQLITE_OK) {
        Fail("cannot open");
    }
    Exec(kSettings);
    Exec("begin");
    Exec(sql_.start);
    if (layout == Layout::Compact) {
        compact_ = std::make_unique<CompactTable>(raw, shownName_);
        return;
    }
    insert_ = PrepareStatement(raw, sql_.insert);
    if (!insert_) {
        Fail("cannot prepare the insert");
    }
}

CodeTable::~CodeTable() = default;

void CodeTable::Insert(std::string_view manufacturer, std::string_view code,
                       std::string_view definition, bool windowCanLookUp) {
    if (compact_) {
        return compact_->Insert(manufacturer, code, definition, windowCanLookUp);
    }
    sqlite3_stmt* insert = insert_.get();
    BindText(insert, 1, manufacturer);
    BindText(insert, 2, code);
    BindText(insert, 3, definition);
    const int stepped = sqlite3_step(insert);
    sqlite3_reset(insert);
    if (stepped != SQLITE_DONE) {
        Fail("cannot write");
    }
}

void CodeTable::Arrange() {
    if (compact_) {
        return compact_->Arrange();
    }
    Exec(sql_.arrange);
}

std::uint64_t CodeTable::Duplicates() {
    return compact_ ? compact_->Duplicates() : Count(sql_.duplicates);
}

std::uint64_t CodeTable::Manufacturers() {
    return compact_ ? compact_->Manufacturers() : Count(sql_.manufacturers);
}

std::optional<std::uint64_t> CodeTable::Definitions() {
    if (compact_) {
        return compact_->Definitions();
    }
    return std::nullopt;
}

std::uint64_t CodeTable::CopyGenericRows(std::string_view generic) {
    if (compact_) {
        return compact_->CopyGenericRows(generic);
    }
    const SqliteStatement copy = PrepareStatement(connection_.get(), sql_.copyGeneric);
    if (!copy) {
        Fail("cannot prepare the generic copies");
    }
    BindText(copy.get(), 1, generic);
    if (sqlite3_step(copy.get()) != SQLITE_DONE) {
        Fail("cannot write the generic copies");
    }
    return static_cast<std::uint64_t>(sqlite3_changes64(connection_.get()));
}

void CodeTable::Finish() {
    insert_.reset();
    if (compact_) {
        compact_->WriteEntries();
        compact_.reset();
    }
    Exec(sql_.finish);
    Exec("commit");
    if (sqlite3_close(connection_.get()) != SQLITE_OK) {
        Fail("cannot close");
    }
    connection_.release();
}

void CodeTable::Exec(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot write");
    }
}

std::uint64_t CodeTable::Count(const char* sql) {
    const SqliteStatement statement = PrepareStatement(connection_.get(), sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        Fail("cannot count");
    }
    return static_cast<std::uint64_t>(sqlite3_column_int64(statement.get(), 0));
}

void CodeTable::Fail(std::string_view what) {
    const char* reason =
        connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(SQLITE_NOMEM);
    throw ImportError(shownName_ + ": " + std::string(what) + ": " + reason);
}
