#include "lookup/code_database.h"

#include "common/sqlite_handles.h"
#include "lookup/database_file.h"
#include "lookup/file_system.h"
#include "lookup/query_deadline.h"

#include <sqlite3.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManufacturersQuery = "select bus from dtc group by bus order by bus";
constexpr std::string_view kDefinitionQuery =
    "select ErrInfo from dtc where Bus = ?1 and ErrId = ?2";

// A kept statement is reset after each use, whatever happened: a statement
// left mid-way would hold its read transaction, and so its locks, open.
class ResetAfterUse {
public:
    explicit ResetAfterUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetAfterUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetAfterUse(const ResetAfterUse&) = delete;
    ResetAfterUse& operator=(const ResetAfterUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// What a query of this file can credit as progress (query_deadline.h).
ProgressAllowance AllowanceFor(const fs::path& file) {
    constexpr std::int64_t kSmallestPage = 512;
    const auto header = ReadHeader(file);
    const std::int64_t pageSize =
        header.has_value() && header->pageSize >= kSmallestPage ? header->pageSize : kSmallestPage;
    std::int64_t bytes = 0;
    for (const fs::path& part : {file, Companion(file, "-wal")}) {
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(part, missing);
        bytes += missing ? 0 : static_cast<std::int64_t>(size);
    }
    return {2 * bytes / pageSize, bytes};
}

}  // namespace

std::filesystem::path CodeDatabase::FileBesideProgram() {
    const fs::path executable = ProgramFile();
    return executable.empty() ? fs::path() : executable.parent_path() / "bus.db";
}

CodeDatabase CodeDatabase::OpenBesideProgram() {
    return CodeDatabase(FileBesideProgram());
}

CodeDatabase::CodeDatabase(const fs::path& file, std::chrono::milliseconds queryTimeLimit)
    : file_(file), queryTimeLimit_(queryTimeLimit), opened_(OpenForReading(file)) {}

CodeDatabase& CodeDatabase::operator=(CodeDatabase&& other) noexcept {
    definition_.reset();
    file_ = std::move(other.file_);
    queryTimeLimit_ = other.queryTimeLimit_;
    opened_ = std::move(other.opened_);
    definition_ = std::move(other.definition_);
    return *this;
}

template <typename Query>
auto CodeDatabase::Read(Query query) const {
    FollowChanges();
    auto result = query(opened_.connection.get());
    if (FollowChanges()) {
        result = query(opened_.connection.get());
    }
    return result;
}

// A private read takes no locks and keeps what it read: once another program
// writes, only a new connection reads the file as it now is. A file that has
// gone is left to the connection, which still reads it.
bool CodeDatabase::FollowChanges() const {
    if (!opened_.privateReadOf.has_value()) {
        return false;
    }
    const FilesState now = StateOfFiles(file_);
    if (now == *opened_.privateReadOf || !now.database.exists) {
        return false;
    }
    definition_.reset();
    opened_ = OpenForReading(file_);
    return true;
}

sqlite3_stmt* CodeDatabase::DefinitionStatement() const {
    if (!definition_) {
        definition_ =
            PrepareStatement(opened_.connection.get(), kDefinitionQuery, SQLITE_PREPARE_PERSISTENT);
    }
    return definition_.get();
}

std::vector<std::string> CodeDatabase::Manufacturers() const {
    return Read([this](sqlite3* connection) {
        std::vector<std::string> manufacturers;
        const SqliteStatement statement = PrepareStatement(connection, kManufacturersQuery);
        if (!statement) {
            return manufacturers;
        }
        QueryDeadline deadline(connection, queryTimeLimit_, [this] { return AllowanceFor(file_); });
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            deadline.RowDelivered();
            const int columns = sqlite3_column_count(statement.get());
            for (int column = 0; column < columns; ++column) {
                manufacturers.push_back(ColumnText(statement.get(), column));
            }
        }
        return manufacturers;
    });
}

std::string CodeDatabase::Definition(std::string_view manufacturer, std::string_view code) const {
    return Read([&](sqlite3* connection) {
        std::string definition;
        sqlite3_stmt* statement = DefinitionStatement();
        if (statement == nullptr) {
            return definition;
        }
        const ResetAfterUse reset(statement);
        QueryDeadline deadline(connection, queryTimeLimit_, [this] { return AllowanceFor(file_); });
        BindText(statement, 1, manufacturer);
        BindText(statement, 2, code);
        // A later row replaces an earlier one: the last match wins.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            deadline.RowDelivered();
            definition = ColumnText(statement, 0);
        }
        return definition;
    });
}
