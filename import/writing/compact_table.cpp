#include "import/writing/compact_table.h"

#include "import/common/import_error.h"
#include "import/writing/compact_schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace {

constexpr const char* kInsertText = "insert into dtc_text(id, ErrInfo) values ";
constexpr const char* kTextValues = "(?, ?)";
constexpr const char* kReadText = "select ErrInfo from dtc_text where id = ?1";
constexpr const char* kInsertMake = "insert into dtc_make(id, Bus) values (?1, ?2)";
constexpr const char* kInsertEntry = "insert into dtc_entry(MakeId, ErrId, n, TextId) values ";
constexpr const char* kEntryValues = "(?, ?, ?, ?)";

// Rows go in this many to an insert: a statement's set-up costs about as much
// as the b-tree insert of one row.
constexpr std::size_t kRowsPerInsert = 64;

std::string InsertOf(const char* insert, const char* values, std::size_t rows) {
    std::string sql = insert;
    for (std::size_t row = 0; row < rows; ++row) {
        sql += row == 0 ? "" : ", ";
        sql += values;
    }
    return sql;
}

// Each name's rank in byte order (SQLite's BINARY), by its number; `names`
// comes out in that order.
std::vector<std::uint32_t> RankAndSort(std::vector<std::string>& names) {
    std::vector<std::uint32_t> byRank(names.size());
    std::iota(byRank.begin(), byRank.end(), 0);
    std::sort(byRank.begin(), byRank.end(),
              [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    std::vector<std::uint32_t> rank(names.size());
    std::vector<std::string> sorted(names.size());
    for (std::uint32_t r = 0; r < byRank.size(); ++r) {
        rank[byRank[r]] = r;
        sorted[r] = std::move(names[byRank[r]]);
    }
    names = std::move(sorted);
    return rank;
}

std::uint32_t Hash(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

bool SameKey(const auto& a, const auto& b) { return a.make == b.make && a.code == b.code; }

bool KeyBefore(const auto& a, const auto& b) {
    return a.make != b.make ? a.make < b.make : a.code < b.code;
}

}  // namespace

CompactTable::CompactTable(OutputDatabase database)
    : database_(std::move(database)), transaction_(database_) {
    database_.Execute(kCompactTables);
    insertTexts_ = database_.Prepare(InsertOf(kInsertText, kTextValues, kRowsPerInsert));
    insertText_ = database_.Prepare(InsertOf(kInsertText, kTextValues, 1));
    readText_ = database_.Prepare(kReadText);
    heldTexts_.resize(kRowsPerInsert);
}

void CompactTable::Insert(std::string_view manufacturer, std::string_view code,
                          std::string_view definition, bool windowCanLookUp) {
    if (entries_.size() == std::numeric_limits<std::uint32_t>::max()) {
        throw ImportError(database_.ShownName() +
                          ": more rows than the compact layout takes; use --layout flat");
    }
    entries_.push_back({MakeNumber(manufacturer), NameNumber(codeNumbers_, codeNames_, code),
                        TextNumber(definition), windowCanLookUp ? 1U : 0U});
}

void CompactTable::Arrange() {
    WriteHeldTexts();
    const std::vector<std::uint32_t> makeRank = RankAndSort(makeNames_);
    const std::vector<std::uint32_t> codeRank = RankAndSort(codeNames_);
    for (Entry& entry : entries_) {
        entry.make = makeRank[entry.make];
        entry.code = codeRank[entry.code];
    }
    // Stable: the rows of one manufacturer and code stay in input order.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return KeyBefore(a, b); });
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        duplicates_ += SameKey(entries_[i - 1], entries_[i]);
    }
}

std::uint64_t CompactTable::CopyGenericRows(std::string_view generic, RowObserver* observer) {
    const auto found = std::lower_bound(makeNames_.begin(), makeNames_.end(), generic);
    if (found == makeNames_.end() || *found != generic) {
        return 0;
    }
    const auto genericMake = static_cast<std::uint32_t>(found - makeNames_.begin());
    const auto byMake = [](const Entry& a, const Entry& b) { return a.make < b.make; };

    // The last row of each code the window can look up.
    const auto [genericBegin, genericEnd] =
        std::equal_range(entries_.begin(), entries_.end(), Entry{genericMake, 0, 0, 0}, byMake);
    std::vector<Entry> shown;
    for (auto row = genericBegin; row != genericEnd; ++row) {
        const bool last = row + 1 == genericEnd || !SameKey(*row, row[1]);
        if (last && row->canLookUp) {
            shown.push_back(*row);
        }
    }

    // Each other manufacturer's codes are in order, as are the generic ones.
    auto own = entries_.begin();
    for (std::uint32_t make = 0; make < makeNames_.size(); ++make) {
        if (make == genericMake) {
            continue;
        }
        own = std::lower_bound(own, entries_.end(), Entry{make, 0, 0, 0}, byMake);
        for (const Entry& copy : shown) {
            while (own != entries_.end() && own->make == make && own->code < copy.code) {
                ++own;
            }
            if (own == entries_.end() || own->make != make || own->code != copy.code) {
                copies_.push_back({make, copy.code, copy.text, 1});
            }
        }
    }
    if (observer != nullptr) {
        std::unordered_map<std::uint32_t, std::string> texts;  // of the shown rows, by id
        for (const Entry& copy : copies_) {
            const auto [text, added] = texts.try_emplace(copy.text);
            if (added) {
                text->second = StoredText(copy.text);
            }
            observer->GenericCopied(makeNames_[copy.make], codeNames_[copy.code], text->second);
        }
    }
    return copies_.size();
}

void CompactTable::Finish() {
    WriteEntries();
    insertTexts_.reset();
    insertText_.reset();
    readText_.reset();
    database_.Execute(kCompactView);
    transaction_.Commit();
    database_.Close();
}

void CompactTable::WriteEntries() {
    WriteHeldTexts();
    const SqliteStatement make = database_.Prepare(kInsertMake);
    for (std::uint32_t rank = 0; rank < makeNames_.size(); ++rank) {
        sqlite3_bind_int64(make.get(), 1, rank + 1);
        BindText(make.get(), 2, makeNames_[rank]);
        database_.Step(make.get());
    }

    // The rows and the copies, merged in key order; n counts the rows of one
    // manufacturer and code from 0 in input order, so the window, which shows
    // the last, shows the last one read. A copy's code has no row.
    const SqliteStatement many =
        database_.Prepare(InsertOf(kInsertEntry, kEntryValues, kRowsPerInsert));
    const SqliteStatement one = database_.Prepare(InsertOf(kInsertEntry, kEntryValues, 1));
    struct Row {
        const Entry* entry;
        std::int64_t n;
    };
    std::array<Row, kRowsPerInsert> rows;
    std::size_t held = 0;
    const auto bind = [&](const SqliteStatement& insert, std::size_t at, const Row& row) {
        const int first = static_cast<int>(4 * at);
        sqlite3_bind_int64(insert.get(), first + 1, row.entry->make + 1);
        BindText(insert.get(), first + 2, codeNames_[row.entry->code]);
        sqlite3_bind_int64(insert.get(), first + 3, row.n);
        sqlite3_bind_int64(insert.get(), first + 4, row.entry->text);
    };
    const auto write = [&](const Entry& entry, std::int64_t n) {
        rows[held++] = {&entry, n};
        if (held == rows.size()) {
            for (std::size_t at = 0; at < held; ++at) {
                bind(many, at, rows[at]);
            }
            database_.Step(many.get());
            held = 0;
        }
    };
    auto copy = copies_.begin();
    std::int64_t n = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        while (copy != copies_.end() && KeyBefore(*copy, entries_[i])) {
            write(*copy++, 0);
        }
        n = i > 0 && SameKey(entries_[i - 1], entries_[i]) ? n + 1 : 0;
        write(entries_[i], n);
    }
    for (; copy != copies_.end(); ++copy) {
        write(*copy, 0);
    }
    for (std::size_t at = 0; at < held; ++at) {
        bind(one, 0, rows[at]);
        database_.Step(one.get());
    }
}

std::uint32_t CompactTable::MakeNumber(std::string_view manufacturer) {
    // Rows come mostly grouped by manufacturer.
    if (makeNames_.empty() || makeNames_[lastMake_] != manufacturer) {
        lastMake_ = NameNumber(makeNumbers_, makeNames_, manufacturer);
    }
    return lastMake_;
}

std::uint32_t CompactTable::NameNumber(HashNumbers& numbers, std::vector<std::string>& names,
                                       std::string_view name) {
    const auto [number, added] =
        numbers.Number(Hash(name),
                       [&](std::uint32_t known) { return names[known] == name; });
    if (added) {
        names.emplace_back(name);
    }
    return number;
}

// dtc_text's id. New texts are held until there are enough for an insert.
std::uint32_t CompactTable::TextNumber(std::string_view definition) {
    const auto [number, added] =
        textNumbers_.Number(Hash(definition),
                            [&](std::uint32_t known) { return Stored(known + 1, definition); });
    if (added) {
        heldTexts_[held_++].assign(definition);
        if (held_ == heldTexts_.size()) {
            for (std::size_t at = 0; at < held_; ++at) {
                sqlite3_bind_int64(insertTexts_.get(), static_cast<int>(2 * at + 1),
                                   written_ + at + 1);
                BindText(insertTexts_.get(), static_cast<int>(2 * at + 2), heldTexts_[at]);
            }
            database_.Step(insertTexts_.get());
            written_ += held_;
            held_ = 0;
        }
    }
    return number + 1;
}

void CompactTable::WriteHeldTexts() {
    for (std::size_t at = 0; at < held_; ++at) {
        sqlite3_bind_int64(insertText_.get(), 1, written_ + at + 1);
        BindText(insertText_.get(), 2, heldTexts_[at]);
        database_.Step(insertText_.get());
    }
    written_ += held_;
    held_ = 0;
}

std::string CompactTable::StoredText(std::uint32_t text) {
    sqlite3_stmt* read = readText_.get();
    sqlite3_bind_int64(read, 1, text);
    if (sqlite3_step(read) != SQLITE_ROW) {
        sqlite3_reset(read);
        database_.Fail("cannot read back");
    }
    std::string stored = ColumnText(read, 0);
    sqlite3_reset(read);
    return stored;
}

bool CompactTable::Stored(std::uint32_t text, std::string_view definition) {
    if (text > written_) {
        return heldTexts_[text - written_ - 1] == definition;
    }
    sqlite3_stmt* read = readText_.get();
    sqlite3_bind_int64(read, 1, text);
    if (sqlite3_step(read) != SQLITE_ROW) {
        sqlite3_reset(read);
        database_.Fail("cannot read back");
    }
    const bool same = ColumnView(read, 0) == definition;
    sqlite3_reset(read);
    return same;
}
