#pragma once

// The table an import writes into a new SQLite file: dtc(Bus, ErrId, ErrInfo),
// filled in one transaction through one prepared insert and indexed on
// (Bus, ErrId), so the window's lookup and manufacturer list read the index.
// The file keeps a rollback journal (never WAL), so it opens read-only from any
// folder or medium.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class CodeTable {
public:
    // Opens the new, empty file and starts the table. Errors name `shownName`,
    // the file as the user knows it. Throws ImportError.
    CodeTable(const std::filesystem::path& file, std::string shownName);
    ~CodeTable();
    CodeTable(const CodeTable&) = delete;
    CodeTable& operator=(const CodeTable&) = delete;

    // Texts are bound by length, bytes as they are.
    void Insert(std::string_view manufacturer, std::string_view code, std::string_view definition);

    void CreateIndex();

    // Rows whose manufacturer and code an earlier row has. Needs the index.
    std::uint64_t Duplicates();

    // Gives every other manufacturer a copy of each row of `generic` whose code
    // it has no row of its own for, in the order of `generic`'s rows; returns
    // how many rows that added. Needs the index.
    std::uint64_t CopyGenericRows(std::string_view generic);

    std::uint64_t Manufacturers();

    // Commits and closes the file. Throws ImportError.
    void Finish();

private:
    void Exec(const char* sql);
    std::uint64_t Count(const char* sql);
    [[noreturn]] void Fail(std::string_view what);

    struct Close {
        void operator()(sqlite3* connection) const noexcept;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    std::string shownName_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> insert_;
};
