#include "import/writing/code_table.h"

#include "import/writing/compact_table.h"
#include "import/writing/flat_table.h"
#include "import/writing/output_database.h"

std::unique_ptr<CodeTable> OpenCodeTable(const std::filesystem::path& file, std::string shownName,
                                         Layout layout) {
    OutputDatabase database(file, std::move(shownName));
    if (layout == Layout::Compact) {
        return std::make_unique<CompactTable>(std::move(database));
    }
    return std::make_unique<FlatTable>(std::move(database));
}
