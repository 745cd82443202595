#pragma once

// Reading back what vantrel-import wrote: the rows in the order they were
// written, and the numbers of its summary.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct CodeRow {
    std::string bus;
    std::string code;
    std::string info;
    bool operator==(const CodeRow&) const = default;
};

void PrintTo(const CodeRow& row, std::ostream* out);

// Every row of dtc, byte for byte, by manufacturer and code; the rows of one
// manufacturer and code in the order the window reads them (of either layout,
// through its index, without sorting).
std::vector<CodeRow> RowsOf(const std::filesystem::path& file);

// The rows in that order: sorted by manufacturer and code, the rows of one in
// the order given.
std::vector<CodeRow> InKeyOrder(std::vector<CodeRow> rows);

// The number on the summary line that begins with `label`.
std::optional<std::uint64_t> SummaryCount(std::string_view summary, std::string_view label);
