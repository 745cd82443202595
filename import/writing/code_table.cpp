#include "import/writing/code_table.h"

#include "import/writing/compact_table.h"
#include "import/writing/flat_table.h"
#include "import/writing/output_database.h"

namespace {

std::unique_ptr<CodeTable> TableIn(OutputDatabase database, Layout layout) {
    if (layout == Layout::Compact) {
        return std::make_unique<CompactTable>(std::move(database));
    }
    return std::make_unique<FlatTable>(std::move(database));
}

}  // namespace

std::unique_ptr<CodeTable> OpenCodeTable(const std::filesystem::path& file, std::string shownName,
                                         Layout layout) {
    return TableIn(OutputDatabase(file, std::move(shownName)), layout);
}

std::unique_ptr<CodeTable> CodeTableInMemory(Layout layout) {
    return TableIn(OutputDatabase("a database in memory"), layout);
}
