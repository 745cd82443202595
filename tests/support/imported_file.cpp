#include "imported_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes == nullptr
               ? std::string()
               : std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

void PrintTo(const CodeRow& row, std::ostream* out) {
    *out << testing::PrintToString(row.bus) << ", " << testing::PrintToString(row.code) << ", "
         << testing::PrintToString(row.info);
}

std::vector<CodeRow> RowsOf(const std::filesystem::path& file) {
    std::vector<CodeRow> rows;
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guard(connection, sqlite3_close);
    if (opened != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "select Bus, ErrId, ErrInfo from dtc order by Bus, ErrId", -1,
                           &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(connection);
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back({ColumnBytes(statement, 0), ColumnBytes(statement, 1),
                        ColumnBytes(statement, 2)});
    }
    sqlite3_finalize(statement);
    return rows;
}

std::vector<CodeRow> InKeyOrder(std::vector<CodeRow> rows) {
    std::ranges::stable_sort(rows, [](const CodeRow& a, const CodeRow& b) {
        return std::tie(a.bus, a.code) < std::tie(b.bus, b.code);
    });
    return rows;
}

std::optional<std::uint64_t> SummaryCount(std::string_view summary, std::string_view label) {
    const std::string start = "\n  " + std::string(label) + "  ";
    const auto found = summary.find(start);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    bool digits = false;
    for (std::size_t at = summary.find_first_not_of(' ', found + start.size());
         at < summary.size() && (std::isdigit(static_cast<unsigned char>(summary[at])) || summary[at] == ',');
         ++at) {
        if (summary[at] != ',') {
            number = number * 10 + static_cast<std::uint64_t>(summary[at] - '0');
            digits = true;
        }
    }
    return digits ? std::optional(number) : std::nullopt;
}
