#pragma once

// The table an import writes into a new SQLite file: dtc(Bus, ErrId, ErrInfo),
// in one of the layouts of file_layout.h. Each layout is an implementation of
// CodeTable, chosen once when the file is opened; both write in one
// transaction through OutputDatabase (output_database.h) and index the rows
// so that the window's lookup and manufacturer list read an index. The file
// keeps a rollback journal (never WAL), so it opens read-only from any folder
// or medium.

#include "import/common/row_observer.h"
#include "import/writing/file_layout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CodeTable {
public:
    virtual ~CodeTable() = default;

    // Texts are bound by length, bytes as they are.
    virtual void Insert(std::string_view manufacturer, std::string_view code,
                        std::string_view definition, bool windowCanLookUp) = 0;

    // Once every row is in.
    virtual void Arrange() = 0;

    // Rows whose manufacturer and code an earlier row has. Needs Arrange.
    virtual std::uint64_t Duplicates() = 0;

    // Gives every other manufacturer a copy of `generic`'s rows for the codes
    // it has no row of its own for: flat, every row in their order; compact,
    // what the window shows, the last row of each code it can look up. Each
    // copy goes to the observer, when there is one. Returns how many rows
    // that added. Needs Arrange.
    virtual std::uint64_t CopyGenericRows(std::string_view generic, RowObserver* observer) = 0;

    virtual std::uint64_t Manufacturers() = 0;

    // How many distinct definitions the file stores; none when it stores every
    // row's own.
    virtual std::optional<std::uint64_t> Definitions() = 0;

    // Writes the file's tables as the window reads them, commits and closes
    // the file. Throws ImportError.
    virtual void Finish() = 0;
};

// Opens the new, empty file and starts the table in `layout`. Errors name
// `shownName`, the file as the user knows it. Throws ImportError.
std::unique_ptr<CodeTable> OpenCodeTable(const std::filesystem::path& file, std::string shownName,
                                         Layout layout);

// The same in memory, for a command that writes no file (--explain).
std::unique_ptr<CodeTable> CodeTableInMemory(Layout layout);
