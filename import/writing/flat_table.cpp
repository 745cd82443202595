#include "import/writing/flat_table.h"

#include "common/sqlite_handles.h"

#include <sqlite3.h>

namespace {

constexpr const char* kTable = "create table dtc(Bus text, ErrId text, ErrInfo text)";
constexpr const char* kInsert = "insert into dtc(Bus, ErrId, ErrInfo) values (?1, ?2, ?3)";
constexpr const char* kIndex = "create index dtc_bus_errid on dtc(Bus, ErrId)";
constexpr const char* kDuplicates =
    "select (select count(*) from dtc) - (select count(*) from (select 1 from dtc "
    "group by Bus, ErrId))";
constexpr const char* kManufacturers = "select count(*) from (select 1 from dtc group by Bus)";

// Every manufacturer but the generic one (?1), crossed with the generic rows,
// less the codes it has itself. Several generic rows for one code all go
// across, in their order, so each manufacturer shows the generic one's last.
constexpr const char* kCopyGeneric =
    "insert into dtc(Bus, ErrId, ErrInfo) "
    "select m.Bus, g.ErrId, g.ErrInfo "
    "from (select Bus from dtc where Bus <> ?1 group by Bus) as m, dtc as g "
    "where g.Bus = ?1 "
    "and not exists (select 1 from dtc as own where own.Bus = m.Bus and "
    "own.ErrId = g.ErrId) "
    "order by m.Bus, g.ErrId, g.rowid";

// The rows inserted after the row ?1: the copies.
constexpr const char* kCopiesAfter =
    "select Bus, ErrId, ErrInfo from dtc where rowid > ?1 order by rowid";

}  // namespace

FlatTable::FlatTable(OutputDatabase database)
    : database_(std::move(database)), transaction_(database_) {
    database_.Execute(kTable);
    insert_ = database_.Prepare(kInsert);
}

void FlatTable::Insert(std::string_view manufacturer, std::string_view code,
                       std::string_view definition, bool) {
    sqlite3_stmt* insert = insert_.get();
    BindText(insert, 1, manufacturer);
    BindText(insert, 2, code);
    BindText(insert, 3, definition);
    database_.Step(insert);
}

void FlatTable::Arrange() { database_.Execute(kIndex); }

std::uint64_t FlatTable::Duplicates() { return database_.Count(kDuplicates); }

std::uint64_t FlatTable::Manufacturers() { return database_.Count(kManufacturers); }

std::uint64_t FlatTable::CopyGenericRows(std::string_view generic, RowObserver* observer) {
    const sqlite3_int64 lastRow = sqlite3_last_insert_rowid(database_.Connection());
    const SqliteStatement copy = database_.Prepare(kCopyGeneric);
    BindText(copy.get(), 1, generic);
    database_.Step(copy.get(), "cannot write the generic copies");
    const auto copies = static_cast<std::uint64_t>(sqlite3_changes64(database_.Connection()));
    if (observer != nullptr) {
        const SqliteStatement copied = database_.Prepare(kCopiesAfter);
        sqlite3_bind_int64(copied.get(), 1, lastRow);
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(copied.get())) == SQLITE_ROW) {
            observer->GenericCopied(ColumnView(copied.get(), 0), ColumnView(copied.get(), 1),
                                    ColumnView(copied.get(), 2));
        }
        if (stepped != SQLITE_DONE) {
            database_.Fail("cannot read the generic copies");
        }
    }
    return copies;
}

void FlatTable::Finish() {
    insert_.reset();
    transaction_.Commit();
    database_.Close();
}
