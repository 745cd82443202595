#include "import/reading/column_map.h"

#include "import/common/import_error.h"
#include "import/text/row_text.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<std::size_t> FindColumn(std::span<const std::string> header,
                                      const std::vector<std::string>& names) {
    for (std::size_t field = 0; field < header.size(); ++field) {
        const std::string_view name = Trimmed(header[field]);
        for (const std::string& wanted : names) {
            if (SameNameIgnoringCase(name, wanted)) {
                return field;
            }
        }
    }
    return std::nullopt;
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

std::size_t Require(std::span<const std::string> header, const std::vector<std::string>& names,
                    std::string_view what, std::string_view option, std::string_view where) {
    const auto column = FindColumn(header, names);
    if (!column) {
        throw ImportError(std::string(where) + ": the header has no " + std::string(what) +
                          " column (looked for " + NameList(names) + "; name it with " +
                          std::string(option) + ")");
    }
    return *column;
}

}  // namespace

std::size_t Columns::FieldsNeeded() const { return std::max({bus, code, definition}) + 1; }

Columns FindColumns(std::span<const std::string> header, const ColumnNames& names,
                    std::string_view where) {
    return Columns{
        .bus = Require(header, names.bus, "manufacturer", "--bus-column", where),
        .code = Require(header, names.code, "code", "--code-column", where),
        .definition =
            Require(header, names.definition, "definition", "--definition-column", where),
    };
}
