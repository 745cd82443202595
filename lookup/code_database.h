#pragma once

// The program's only access to its data: one SQLite connection to bus.db,
// opened once and kept for the whole run, answering two questions: which
// manufacturers the file knows, and one manufacturer's definition of one code.
// Texts are byte strings that pass between the file and the caller unchanged.
// Nothing is reported: every failure ends in the rows gathered so far.
// The lookup's statement stays prepared from one lookup to the next (a view
// costs SQLite more to prepare than the lookup itself); it is finalized before
// its connection closes.

#include "common/sqlite_handles.h"
#include "lookup/open_for_reading.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A query that goes this long without progress (query_deadline.h) is ended
// and counts as failed: a hostile file (a view over an endless recursive
// query) must not freeze the window for good.
inline constexpr std::chrono::milliseconds kQueryTimeLimit{5000};

class CodeDatabase {
public:
    // bus.db in the folder of the running executable, whatever the working folder.
    static CodeDatabase OpenBesideProgram();
    static std::filesystem::path FileBesideProgram();

    // Opens (and, when nothing lies at its path, creates) the given file
    // (open_for_reading.h). The connection is kept even when opening fails;
    // queries on it then come back empty. Tests pass a shorter time limit.
    explicit CodeDatabase(const std::filesystem::path& file,
                          std::chrono::milliseconds queryTimeLimit = kQueryTimeLimit);
    CodeDatabase(CodeDatabase&&) noexcept = default;
    CodeDatabase& operator=(CodeDatabase&& other) noexcept;
    ~CodeDatabase() = default;

    // Every distinct manufacturer, in the order the database sorts them.
    std::vector<std::string> Manufacturers() const;

    // The definition of the code for the manufacturer: the last matching row's
    // text, or the empty text.
    std::string Definition(std::string_view manufacturer, std::string_view code) const;

private:
    // Runs the query. On a private read, first opens the file again when
    // another program has changed it, and runs the query once more when it
    // changed while the query ran.
    template <typename Query>
    auto Read(Query query) const;
    bool FollowChanges() const;
    // The lookup's statement on the current connection; none when it cannot
    // be prepared (no table yet), and then tried again on the next lookup.
    sqlite3_stmt* DefinitionStatement() const;

    std::filesystem::path file_;
    std::chrono::milliseconds queryTimeLimit_;
    // Opened again only by FollowChanges, which keeps the answers true to the file.
    mutable OpenedDatabase opened_;
    // Declared after the connection, so destroyed before it.
    mutable SqliteStatement definition_;
};
