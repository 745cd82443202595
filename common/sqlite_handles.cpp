#include "common/sqlite_handles.h"

#include <sqlite3.h>

void SqliteClose::operator()(sqlite3* connection) const noexcept {
    sqlite3_close_v2(connection);
}

void SqliteFinalize::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

SqliteStatement PrepareStatement(sqlite3* connection, std::string_view sql, unsigned flags) {
    sqlite3_stmt* raw = nullptr;
    if (connection != nullptr) {
        sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), flags, &raw,
                           nullptr);
    }
    return SqliteStatement(raw);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view ColumnView(sqlite3_stmt* statement, int column) {
    // The text first, then its length: that order gives the length of the
    // text as read, whatever SQLite had to convert.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}
