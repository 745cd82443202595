#include "code_database.h"

#include <sqlite3.h>

#include <system_error>

namespace {

constexpr std::string_view kManufacturersQuery = "select bus from dtc group by bus order by bus";
constexpr std::string_view kDefinitionQuery =
    "select ErrInfo from dtc where Bus = ?1 and ErrId = ?2";

// How long a query waits for another program's write lock before it gives up.
constexpr int kBusyTimeoutMs = 1000;

// How many virtual machine steps a query runs between looks at the clock.
constexpr int kStepsBetweenClockChecks = 1000;

struct Finalize {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement Prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    if (connection == nullptr) {
        return Statement(raw);
    }
    sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    return Statement(raw);
}

// Ends the query it guards once its time is up: SQLite calls back every few
// steps, and a non-zero answer interrupts the statement, whose step then fails.
// It is registered for one query and points at itself, so the connection
// never refers to a CodeDatabase that has since been moved.
class Deadline {
public:
    Deadline(sqlite3* connection, std::chrono::milliseconds limit)
        : connection_(connection), end_(Clock::now() + limit) {
        sqlite3_progress_handler(connection_, kStepsBetweenClockChecks, &Passed, this);
    }
    ~Deadline() { sqlite3_progress_handler(connection_, 0, nullptr, nullptr); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    using Clock = std::chrono::steady_clock;

    static int Passed(void* self) noexcept {
        return Clock::now() >= static_cast<const Deadline*>(self)->end_ ? 1 : 0;
    }

    sqlite3* connection_;
    Clock::time_point end_;
};

// A column's bytes exactly as stored; NULL reads as the empty text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Binds by explicit length, so NUL bytes survive and an empty text stays a text
// (a null pointer would bind SQL NULL, which matches nothing).
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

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

}  // namespace

void CodeDatabase::Close::operator()(sqlite3* connection) const noexcept {
    LeaveOthersLogAlone(connection);
    sqlite3_close_v2(connection);
}

std::filesystem::path CodeDatabase::FileBesideProgram() {
    // The kernel's link to the running executable, already free of symbolic links.
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path() / "bus.db";
}

CodeDatabase CodeDatabase::OpenBesideProgram() {
    return CodeDatabase(FileBesideProgram());
}

CodeDatabase::CodeDatabase(const std::filesystem::path& file,
                           std::chrono::milliseconds queryTimeLimit)
    : queryTimeLimit_(queryTimeLimit) {
    sqlite3* raw = nullptr;
    // Linux paths are byte strings; SQLite takes them as they are.
    sqlite3_open(file.c_str(), &raw);
    connection_.reset(raw);
    if (raw != nullptr) {
        Harden(raw);
    }
}

std::vector<std::string> CodeDatabase::Manufacturers() const {
    std::vector<std::string> manufacturers;
    const Statement statement = Prepare(connection_.get(), kManufacturersQuery);
    if (!statement) {
        return manufacturers;
    }
    const Deadline deadline(connection_.get(), queryTimeLimit_);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(statement.get());
        for (int column = 0; column < columns; ++column) {
            manufacturers.push_back(ColumnText(statement.get(), column));
        }
    }
    return manufacturers;
}

std::string CodeDatabase::Definition(std::string_view manufacturer, std::string_view code) const {
    std::string definition;
    const Statement statement = Prepare(connection_.get(), kDefinitionQuery);
    if (!statement) {
        return definition;
    }
    const Deadline deadline(connection_.get(), queryTimeLimit_);
    BindText(statement.get(), 1, manufacturer);
    BindText(statement.get(), 2, code);
    // A later row replaces an earlier one: the last match wins.
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        definition = ColumnText(statement.get(), 0);
    }
    return definition;
}
