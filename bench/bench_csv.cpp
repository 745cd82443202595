#include "bench_csv.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

void WriteField(std::ofstream& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << field;
        return;
    }
    out << '"';
    for (const char c : field) {
        out << c;
        if (c == '"') {
            out << '"';
        }
    }
    out << '"';
}

std::string_view Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string_view()
                           : std::string_view(text, static_cast<std::size_t>(
                                                        sqlite3_column_bytes(statement, column)));
}

}  // namespace

void WriteCsv(const std::filesystem::path& database, const std::filesystem::path& csv) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(raw, "select Bus, ErrId, ErrInfo from dtc order by rowid", -1,
                           &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error("cannot read " + database.string());
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> rows(statement,
                                                                          sqlite3_finalize);
    std::ofstream out(csv, std::ios::binary | std::ios::trunc);
    out << "Bus,ErrId,ErrInfo\n";
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column) {
            if (column > 0) {
                out << ',';
            }
            WriteField(out, Column(statement, column));
        }
        out << '\n';
    }
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + csv.string());
    }
}

}  // namespace bench
