#pragma once

// The SQLite file an import writes, through common/'s handles, and the one way
// its statements run: every failure raises ImportError with the file's name as
// the user knows it, what failed, and SQLite's own message. Both layouts
// (code_table.h) write through it, inside one Transaction.

#include "common/sqlite_handles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class OutputDatabase {
public:
    // Opens the new, empty file, or with no file a database in memory, with
    // the settings an import writes by. Throws ImportError.
    OutputDatabase(const std::filesystem::path& file, std::string shownName);
    explicit OutputDatabase(std::string shownName);

    sqlite3* Connection() const { return connection_.get(); }
    // The file as the user knows it, as messages name it.
    const std::string& ShownName() const { return shownName_; }

    // Runs the statements of `sql`, none of which return rows.
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql);
    // Steps the statement to its end and resets it; `what` names a failure.
    void Step(sqlite3_stmt* statement, std::string_view what = "cannot write");
    // The first column of the first row of a query.
    std::uint64_t Count(const char* sql);

    // Closes the file, once every statement is finalized.
    void Close();

    [[noreturn]] void Fail(std::string_view what) const;

private:
    void Open(const std::string& name, int flags);

    std::string shownName_;
    SqliteConnection connection_;
};

// The one transaction an import writes in: begun when made. Commit ends it;
// the destructor rolls back one that was not committed, when a step threw.
// With the journal off (the file is private until it is renamed), a rollback
// cannot undo the pages SQLite wrote, only end the transaction before the
// connection closes; the unfinished file is removed anyway.
class Transaction {
public:
    explicit Transaction(OutputDatabase& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    OutputDatabase& database_;
    bool open_ = true;
};
