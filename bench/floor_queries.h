#pragma once

// Vantrel's two queries with nothing around them: the same SQL as CodeDatabase
// through the plain sqlite3 C API, the floor the benchmarks compare against.

#include "bench_database.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace bench {

// What CodeDatabase::Definition does: prepare, bind, step every row keeping
// the last text, finalize.
std::string FloorDefinition(sqlite3* connection, const Key& key);

// Opens the file with sqlite3_open, runs the manufacturers query through
// sqlite3_exec into a vector, and closes.
std::vector<std::string> FloorManufacturers(const std::filesystem::path& file);

}  // namespace bench
