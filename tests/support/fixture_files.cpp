#include "fixture_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

#ifdef _WIN32
// No mkdtemp: a folder of a random name, made only where none is.
TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path name = fs::temp_directory_path() / ("vantrel-test-" + std::to_string(random()));
        if (fs::create_directory(name)) {
            path_ = name;
        }
    }
    if (path_.empty()) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
}
#else
TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vantrel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    path_ = pattern;
}
#endif

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void MakeDatabase(const fs::path& file, std::string_view sql) {
    sqlite3* connection = nullptr;
    const std::u8string name = file.u8string();  // SQLite takes UTF-8
    ASSERT_EQ(sqlite3_open(reinterpret_cast<const char*>(name.c_str()), &connection), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(result, SQLITE_OK) << (error ? error : "") << "\nin: " << sql;
    sqlite3_free(error);
    sqlite3_close(connection);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
