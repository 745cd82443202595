#pragma once

// The compact layout's writer (file_layout.h). Definitions go into dtc_text as
// they come, each distinct one once, numbered in the order first read; the
// entries are gathered in memory and written to dtc_entry in key order at the
// end, so that its pages come out full. Both go 64 rows to an INSERT: SQLite's
// set-up of a statement costs about as much as the insert of a row. In memory:
//
//   definitions  a hash of each stored text and its number, in a table of
//                8-byte slots at most half full (hash_numbers.h); a text
//                whose hash is known is compared with the stored one
//   entries      manufacturer, code and definition by number, 16 bytes a row
//   names        each manufacturer and code once
//
// Numbering the rows with window functions over SQLite's temporary tables
// took less than half the memory but four to five times the time of a flat
// import on a million distinct definitions: SQLite sets up each partition
// anew, and nearly every definition and code is one.

#include "common/sqlite_handles.h"
#include "import/writing/code_table.h"
#include "import/writing/hash_numbers.h"
#include "import/writing/output_database.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CompactTable final : public CodeTable {
public:
    // Makes the file's tables. Throws ImportError.
    explicit CompactTable(OutputDatabase database);

    void Insert(std::string_view manufacturer, std::string_view code, std::string_view definition,
                bool windowCanLookUp) override;

    // Puts the entries in key order.
    void Arrange() override;

    std::uint64_t Duplicates() override { return duplicates_; }

    // What the window shows of `generic` for each code it can look up (the
    // last row), for every other manufacturer that has no row of that code;
    // the observer hears of each in key order.
    std::uint64_t CopyGenericRows(std::string_view generic, RowObserver* observer) override;

    std::uint64_t Manufacturers() override { return makeNames_.size(); }
    std::optional<std::uint64_t> Definitions() override { return textNumbers_.Size(); }

    // Writes dtc_make and dtc_entry, then the view.
    void Finish() override;

private:
    struct Entry {
        std::uint32_t make;  // by name's rank once arranged, else in the order first read
        std::uint32_t code;  // likewise
        std::uint32_t text;  // dtc_text's id
        std::uint32_t canLookUp;
    };

    void WriteEntries();
    std::uint32_t MakeNumber(std::string_view manufacturer);
    static std::uint32_t NameNumber(HashNumbers& numbers, std::vector<std::string>& names,
                                    std::string_view name);
    std::uint32_t TextNumber(std::string_view definition);
    void WriteHeldTexts();
    // Whether dtc_text's text `text` is `definition`; held texts too.
    bool Stored(std::uint32_t text, std::string_view definition);
    // dtc_text's text `text`, once written.
    std::string StoredText(std::uint32_t text);

    OutputDatabase database_;
    Transaction transaction_;
    SqliteStatement insertTexts_;  // many at once
    SqliteStatement insertText_;
    SqliteStatement readText_;

    HashNumbers makeNumbers_;
    std::vector<std::string> makeNames_;  // by number
    std::uint32_t lastMake_ = 0;
    HashNumbers codeNumbers_;
    std::vector<std::string> codeNames_;  // by number
    HashNumbers textNumbers_;             // dtc_text's id less 1
    std::vector<std::string> heldTexts_;  // new, not yet written
    std::size_t held_ = 0;
    std::uint32_t written_ = 0;           // texts in dtc_text

    std::vector<Entry> entries_;  // in input order, then in key order
    std::vector<Entry> copies_;   // the generic copies, in key order
    std::uint64_t duplicates_ = 0;
};
