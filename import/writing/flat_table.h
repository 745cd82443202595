#pragma once

// The flat layout's writer (file_layout.h): dtc a plain table, the rows
// inserted as they come through one prepared insert, then indexed on
// (Bus, ErrId); SQLite does the counting and the generic copies.

#include "common/sqlite_handles.h"
#include "import/writing/code_table.h"
#include "import/writing/output_database.h"

class FlatTable final : public CodeTable {
public:
    // Makes the table. Throws ImportError.
    explicit FlatTable(OutputDatabase database);

    void Insert(std::string_view manufacturer, std::string_view code, std::string_view definition,
                bool windowCanLookUp) override;
    void Arrange() override;
    std::uint64_t Duplicates() override;
    std::uint64_t CopyGenericRows(std::string_view generic, RowObserver* observer) override;
    std::uint64_t Manufacturers() override;
    std::optional<std::uint64_t> Definitions() override { return std::nullopt; }
    void Finish() override;

private:
    OutputDatabase database_;
    Transaction transaction_;
    SqliteStatement insert_;
};
