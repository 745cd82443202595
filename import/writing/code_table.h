#pragma once

// The table an import writes into a new SQLite file: dtc(Bus, ErrId, ErrInfo),
// in one of the layouts of file_layout.h, filled in one transaction through one
// prepared insert and indexed so that the window's lookup and manufacturer list
// read an index. The file keeps a rollback journal (never WAL), so it opens
// read-only from any folder or medium.

#include "common/sqlite_handles.h"
#include "import/writing/file_layout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CompactTable;

class CodeTable {
public:
    // Opens the new, empty file and starts the table. Errors name `shownName`,
    // the file as the user knows it. Throws ImportError.
    CodeTable(const std::filesystem::path& file, std::string shownName, Layout layout);
    ~CodeTable();
    CodeTable(const CodeTable&) = delete;
    CodeTable& operator=(const CodeTable&) = delete;

    // Texts are bound by length, bytes as they are.
    void Insert(std::string_view manufacturer, std::string_view code, std::string_view definition,
                bool windowCanLookUp);

    // Once every row is in.
    void Arrange();

    // Rows whose manufacturer and code an earlier row has. Needs Arrange.
    std::uint64_t Duplicates();

    // Gives every other manufacturer a copy of `generic`'s rows for the codes
    // it has no row of its own for: flat, every row in their order; compact,
    // what the window shows, the last row of each code it can look up.
    // Returns how many rows that added. Needs Arrange.
    std::uint64_t CopyGenericRows(std::string_view generic);

    std::uint64_t Manufacturers();

    // How many distinct definitions the file stores; none when it stores every
    // row's own.
    std::optional<std::uint64_t> Definitions();

    // Writes the file's tables as the window reads them, commits and closes
    // the file. Throws ImportError.
    void Finish();

private:
    void Exec(const char* sql);
    std::uint64_t Count(const char* sql);
    [[noreturn]] void Fail(std::string_view what);

    const LayoutSql& sql_;
    std::string shownName_;
    SqliteConnection connection_;
    SqliteStatement insert_;  // flat
    std::unique_ptr<CompactTable> compact_;
};
