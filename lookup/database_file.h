#pragma once

// bus.db as the file system holds it, looked at before SQLite is let near it:
// SQLite would block for ever opening a FIFO, create the target of a dangling
// link, and cannot tell which files beside a WAL database it may make.

#include <cstdint>
#include <filesystem>
#include <optional>

// True when a regular file, or a link to one, lies at the path. When nothing
// at all lies there, an empty file is made first: a new file only, never
// through a link, and never where the folder is not ours to write.
bool MakeReadyToOpen(const std::filesystem::path& file);

// What the first bytes of a database file say about it, read as SQLite reads
// them (a file shorter than the header as if filled up with zeros); none for
// an empty file or one not readable.
struct DatabaseHeader {
    // SQLite's magic text and read version 2: SQLite reads the file through
    // its -wal and -shm, and makes them when they are missing.
    bool wal = false;
    std::uint32_t pageSize = 0;
};
std::optional<DatabaseHeader> ReadHeader(const std::filesystem::path& file);

// The path as SQLite resolves it, every symbolic link followed: SQLite keeps
// the log, index and journal beside the file a link leads to. The path as
// given where it leads nowhere.
std::filesystem::path ResolvedPath(const std::filesystem::path& file);

// The file named by the database's path with SQLite's suffix, "-wal" or "-shm"
// or "-journal", beside it.
std::filesystem::path Companion(const std::filesystem::path& file, const char* suffix);

// Whether the file exists and holds at least one byte.
bool HoldsBytes(const std::filesystem::path& file);

// Whether SQLite counts a log as lying beside the database file: a "-wal"
// that holds bytes, or anything there that is not a regular file; an empty
// log counts as none. SQLite reads any such log beside a file that holds bytes,
// whatever the file's header says, and deletes it beside an empty file.
bool LogPresent(const std::filesystem::path& file);

// Identity, size and time of change of bus.db and its log, and whether its
// index exists, beside the file its path resolves to: when any of them
// changes, another program has written.
struct FilesState {
    struct Entry {
        bool exists = false;
        std::uintmax_t device = 0, inode = 0, size = 0;
        std::int64_t changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const Entry&) const = default;
    };
    Entry database, log;
    bool indexExists = false;
    bool operator==(const FilesState&) const = default;
};
FilesState StateOfFiles(const std::filesystem::path& file);
