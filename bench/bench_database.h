#pragma once

// Deterministic bus.db files for benchmarks: the same rows, in the same order,
// every run. Row i holds one of 40 manufacturers and a code P0000-P3FFF or
// U0000-U3FFF (hex digits), each (manufacturer, code) pair at most once, except
// that every 5000th row repeats the key of an earlier row with another text.
// Definitions are 30 to 120 characters of trouble-code words.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace bench {

struct Key {
    std::string manufacturer;
    std::string code;
};

// The most rows a file can hold: every manufacturer with every code but one.
std::size_t MaxRows();

// Writes a new file of `rows` rows (any file of that name is replaced):
// table dtc(Bus text, ErrId text, ErrInfo text), no index. Throws
// std::runtime_error when SQLite fails or rows > MaxRows().
void WriteDatabase(const std::filesystem::path& file, std::size_t rows);

// A key with exactly one row in a file of `rows` rows, and a well-formed key of
// a listed manufacturer that has no row there.
Key PresentKey(std::size_t rows);
Key AbsentKey(std::size_t rows);

// A private folder under the temporary folder, holding one file per row count,
// written the first time that count is asked for. The folder is made on first
// use and removed, with its files, by the destructor.
class DatabaseFolder {
public:
    DatabaseFolder() = default;
    ~DatabaseFolder();
    DatabaseFolder(const DatabaseFolder&) = delete;
    DatabaseFolder& operator=(const DatabaseFolder&) = delete;

    const std::filesystem::path& File(std::size_t rows);

private:
    std::filesystem::path folder_;
    std::map<std::size_t, std::filesystem::path> files_;
};

}  // namespace bench
