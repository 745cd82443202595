#include "floor_queries.h"

#include <sqlite3.h>

namespace bench {
namespace {

constexpr const char* kDefinitionQuery = "select ErrInfo from dtc where Bus = ?1 and ErrId = ?2";
constexpr const char* kManufacturersQuery = "select bus from dtc group by bus order by bus";

int CopyRow(void* out, int columns, char** values, char** /*names*/) {
    auto& rows = *static_cast<std::vector<std::string>*>(out);
    for (int column = 0; column < columns; ++column) {
        rows.emplace_back(values[column] != nullptr ? values[column] : "");
    }
    return 0;
}

}  // namespace

std::string FloorDefinition(sqlite3* connection, const Key& key) {
    std::string definition;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, kDefinitionQuery, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.manufacturer.data(),
                      static_cast<int>(key.manufacturer.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, key.code.data(), static_cast<int>(key.code.size()),
                      SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        definition.assign(text != nullptr ? text : "",
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    return definition;
}

std::vector<std::string> FloorManufacturers(const std::filesystem::path& file) {
    std::vector<std::string> manufacturers;
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, kManufacturersQuery, CopyRow, &manufacturers, nullptr);
    sqlite3_close(connection);
    return manufacturers;
}

}  // namespace bench
