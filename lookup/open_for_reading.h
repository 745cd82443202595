#pragma once

// How bus.db is opened. Wherever SQLite can read the file in place and clean
// up after itself, it opens it as usual, with its locks, and follows what other
// programs write. A file that SQLite could read only by making a log or index
// it would not remove again (a folder or file the user cannot write, read-only
// media, a log with commits but no index, one of the two unreadable), or by
// deleting a log, is read privately instead: without locks and without making,
// changing or removing any file, so the caller watches the files and opens
// again when another program changes them.

#include "lookup/database_file.h"

#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;

// SqliteClose (sqlite_handles.h), once a log another program wrote is made
// safe from the checkpoint that closing would run.
struct CloseConnection {
    void operator()(sqlite3* connection) const noexcept;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

struct OpenedDatabase {
    Connection connection;  // none when no regular file lies at the path
    // For a private read: the files as they were when it began.
    std::optional<FilesState> privateReadOf;
};

OpenedDatabase OpenForReading(const std::filesystem::path& file);
