#include "lookup/open_for_reading.h"

#include "common/sqlite_handles.h"
#include "common/utf8_path.h"
#include "lookup/file_system.h"

#include <sqlite3.h>

#include <string>

namespace fs = std::filesystem;

namespace {

// How long a query waits for another program's write lock before it gives up.
constexpr int kBusyTimeoutMs = 1000;

// The file belongs to other people: keep SQLite's defences for untrusted
// files on, never map it into memory, and never write to it.
void Harden(sqlite3* connection) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    sqlite3_exec(connection, "pragma mmap_size = 0; pragma query_only = 1", nullptr, nullptr,
                 nullptr);
}

// When the last connection to a WAL database closes, SQLite copies the log
// into the database file and deletes it. A log that holds pages was written by
// another program, and copying it would write to bus.db: leave it be. An empty
// log is SQLite's own, made for reading, and closing removes it.
void LeaveOthersLogAlone(sqlite3* connection) {
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
        log != nullptr && log->pMethods != nullptr &&
        log->pMethods->xFileSize(log, &size) == SQLITE_OK && size > 0) {
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

// SQLite hands back a connection even when opening fails; queries on it fail.
// The settings come before anything is read.
Connection Open(const std::string& name, int flags, const char* vfs = nullptr,
                const char* settings = "") {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(name.c_str(), &raw, flags, vfs);
    Connection connection(raw);
    if (raw != nullptr) {
        sqlite3_exec(raw, settings, nullptr, nullptr, nullptr);
        Harden(raw);
    }
    return connection;
}

// The smallest read: it makes SQLite open a WAL database's log and index.
int FirstRead(sqlite3* connection) {
    return sqlite3_exec(connection, "pragma schema_version", nullptr, nullptr, nullptr);
}

// The path as a URI, for the parameters that only URIs carry: every byte but
// the unreserved ones and '/' percent-encoded.
std::string UriOf(const fs::path& file) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char byte : TextOf(file)) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

// SQLite reads a file that holds bytes through a log and its index when its
// header says WAL, or when a log lies beside it, whatever the header says
// (database_file.h).
bool ReadsThroughLog(const fs::path& file, const std::optional<DatabaseHeader>& header) {
    return header.has_value() && (header->wal || LogPresent(file));
}

// Whether SQLite, reading the file where it lies, leaves the folder as it
// found it. It removes the log and index it made only after the checkpoint
// when the last connection closes: where it can lock the file for writing,
// may remove files from the folder, and finds no commit in the log (a log that
// holds pages is left alone, see LeaveOthersLogAlone). Files another program
// made are not ours to remove anyway. Beside an empty file it deletes the log,
// which may hold every commit of the file.
bool ReadsInPlaceCleanly(const fs::path& file, const std::optional<DatabaseHeader>& header) {
    if (!header.has_value()) {
        return !LogPresent(file);
    }
    if (!ReadsThroughLog(file, header)) {
        return true;
    }
    const fs::path log = Companion(file, "-wal");
    // An index the user cannot write SQLite only reads; one that no writer
    // has set up, beside a log it cannot make sense of, it retries for some
    // ten seconds a query, past any time limit, and then reads nothing.
    if (fs::exists(log) && MayWrite(Companion(file, "-shm"), true)) {
        return true;
    }
    // With a log there that it may only read, SQLite skips the checkpoint,
    // and the index it made stays; with an index there that it may only read,
    // the log it made stays.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const auto absentOrWritable = [](const fs::path& companion) {
        return !Exists(companion) || MayWrite(companion, true);
    };
    return !HoldsBytes(log) && MayWrite(file) && MayWrite(folder) && absentOrWritable(log) &&
           absentOrWritable(Companion(file, "-shm"));
}

// What SQLite answers when a WAL database's log or index can be neither
// opened nor made.
bool CannotReadInPlace(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY;
}

// A log that holds bytes is read by SQLite itself, into memory of its own:
// exclusive locking mode keeps its index out of the -shm, and SQLite's
// lock-free VFS ("unix-none", "win32-none") takes no locks, which a read-only
// file could not hold.
// Holding no lock, the reader cannot know that no other program is using the
// log, so SQLite's checkpoint on close, which may delete the log, never runs
// (LeaveOthersLogAlone would let it run on a log of one byte, a torn copy,
// which SQLite reports as empty). Without a log, the file alone holds every
// commit, and "immutable" reads just that; so too beside an empty file, where
// SQLite would delete the log.
Connection ReadPrivately(const fs::path& file) {
    if (HoldsBytes(file) && HoldsBytes(Companion(file, "-wal"))) {
        Connection withLog = Open(TextOf(file), SQLITE_OPEN_READONLY, kLockFreeVfs,
                                  "pragma locking_mode = exclusive");
        sqlite3_db_config(withLog.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (FirstRead(withLog.get()) == SQLITE_OK) {
            return withLog;
        }
    }
    return Open(UriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

}  // namespace

void CloseConnection::operator()(sqlite3* connection) const noexcept {
    LeaveOthersLogAlone(connection);
    SqliteClose()(connection);
}

OpenedDatabase OpenForReading(const fs::path& given) {
    if (!MakeReadyToOpen(given)) {
        return {};
    }
    const fs::path file = ResolvedPath(given);
    const auto header = ReadHeader(file);
    const bool throughLog = ReadsThroughLog(file, header);
    if (ReadsInPlaceCleanly(file, header)) {
        Connection inPlace = Open(TextOf(file), SQLITE_OPEN_READWRITE);
        if (!throughLog || !CannotReadInPlace(FirstRead(inPlace.get()))) {
            return {std::move(inPlace), std::nullopt};
        }
    }
    // A hot journal means pages of an unfinished transaction may lie in the
    // file, and only a rollback, which writes, would take them out.
    if (HoldsBytes(Companion(file, "-journal"))) {
        return {};
    }
    const FilesState before = StateOfFiles(file);
    return {ReadPrivately(file), before};
}
