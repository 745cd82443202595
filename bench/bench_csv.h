#pragma once

// A CSV file of the rows of a benchmark bus.db (bench_database.h), in their
// order, under the header Bus,ErrId,ErrInfo, quoted where RFC 4180 needs it:
// the same rows for vantrel-import and for the sqlite3 shell.

#include <filesystem>

namespace bench {

// Throws std::runtime_error when SQLite or the file fails.
void WriteCsv(const std::filesystem::path& database, const std::filesystem::path& csv);

}  // namespace bench
