#include "bench_database.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace bench {
namespace {

constexpr std::array<std::string_view, 40> kManufacturers = {
    "Acura",      "Alfa Romeo", "Aston Martin", "Audi",       "BMW",        "Bentley",
    "Buick",      "Cadillac",   "Chevrolet",    "Chrysler",   "Citroen",    "Dodge",
    "Ferrari",    "Fiat",       "Ford",         "GMC",        "Honda",      "Hyundai",
    "Infiniti",   "Isuzu",      "Jaguar",       "Jeep",       "Kia",        "Land Rover",
    "Lexus",      "Lincoln",    "Maserati",     "Mazda",      "Mercedes-Benz", "Mini",
    "Mitsubishi", "Nissan",     "Peugeot",      "Porsche",    "Renault",    "Rolls Royce",
    "Subaru",     "Suzuki",     "Toyota",       "Volkswagen",
};

constexpr std::array<std::string_view, 32> kWords = {
    "Circuit",  "Sensor",      "Range/Performance", "Low",       "High",     "Bank 1",
    "Bank 2",   "Intake",      "Camshaft",          "Position",  "Malfunction", "Signal",
    "Voltage",  "Communication", "Lost With",       "Module",    "Control",  "Heater",
    "Oxygen",   "Fuel",        "Pressure",          "Temperature", "Throttle", "Valve",
    "Solenoid", "Open",        "Short to Ground",   "Intermittent", "Actuator", "Pump",
    "Relay",    "Input",
};

constexpr std::size_t kCodesPerLetter = 0x4000;  // 0000-3FFF
constexpr std::size_t kCodes = 2 * kCodesPerLetter;
constexpr std::size_t kPairs = kManufacturers.size() * kCodes;  // 1,310,720 = 5 * 2^18
// Odd and not a multiple of 5, so row -> pair is one-to-one below kPairs and
// neighbouring rows land far apart.
constexpr std::uint64_t kStride = 982451;
constexpr std::uint64_t kOffset = 12345;

constexpr std::size_t kRepeatEvery = 5000;
constexpr std::size_t kRepeatAt = 4321;    // row % kRepeatEvery that repeats a key
constexpr std::size_t kRepeatBack = 4000;  // ... of the row this far back

constexpr std::uint32_t kSeed = 0x5EED2024;

bool RepeatsAKey(std::size_t row) { return row % kRepeatEvery == kRepeatAt; }

// The key that row `row` would have if it did not repeat one.
Key PairOfRow(std::size_t row) {
    const std::size_t pair = static_cast<std::size_t>((row * kStride + kOffset) % kPairs);
    const std::size_t code = pair / kManufacturers.size();
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::size_t number = code % kCodesPerLetter;
    std::string text{code < kCodesPerLetter ? 'P' : 'U', kHex[(number >> 12) & 0xF],
                     kHex[(number >> 8) & 0xF], kHex[(number >> 4) & 0xF], kHex[number & 0xF]};
    return {std::string(kManufacturers[pair % kManufacturers.size()]), std::move(text)};
}

Key KeyOfRow(std::size_t row) {
    return PairOfRow(RepeatsAKey(row) ? row - kRepeatBack : row);
}

// 30 to 120 characters of words; only the engine's raw output is used, which
// the C++ standard fixes, so the text does not depend on the library.
std::string MakeDefinition(std::mt19937& random) {
    const std::size_t length = 30 + random() % 91;
    std::string text;
    while (text.size() < length) {
        if (!text.empty()) {
            text += ' ';
        }
        text += kWords[random() % kWords.size()];
    }
    text.resize(length);
    if (text.back() == ' ') {
        text.back() = '.';
    }
    return text;
}

struct CloseConnection {
    void operator()(sqlite3* connection) const noexcept { sqlite3_close(connection); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

void Check(sqlite3* connection, int result, int expected, std::string_view what) {
    if (result != expected) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(connection));
    }
}

void Exec(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK, sql);
}

void BindText(sqlite3* connection, sqlite3_stmt* statement, int index, const std::string& text) {
    Check(connection,
          sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC),
          SQLITE_OK, "bind");
}

}  // namespace

// One pair is always left unused, for AbsentKey.
std::size_t MaxRows() { return kPairs - 1; }

void WriteDatabase(const fs::path& file, std::size_t rows) {
    if (rows > MaxRows()) {
        throw std::runtime_error("at most " + std::to_string(MaxRows()) + " rows");
    }
    fs::remove(file);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(file.c_str(), &raw);
    const std::unique_ptr<sqlite3, CloseConnection> connection(raw);
    Check(raw, opened, SQLITE_OK, "open " + file.string());
    // A scratch file: no journal, no waiting for the disk.
    Exec(raw, "pragma journal_mode = off; pragma synchronous = off");
    Exec(raw, "begin");
    Exec(raw, "create table dtc(Bus text, ErrId text, ErrInfo text)");
    sqlite3_stmt* insert = nullptr;
    Check(raw, sqlite3_prepare_v2(raw, "insert into dtc values (?1, ?2, ?3)", -1, &insert, nullptr),
          SQLITE_OK, "prepare insert");
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(insert);

    std::mt19937 random(kSeed);
    for (std::size_t row = 0; row < rows; ++row) {
        const Key key = KeyOfRow(row);
        const std::string definition = MakeDefinition(random);
        BindText(raw, insert, 1, key.manufacturer);
        BindText(raw, insert, 2, key.code);
        BindText(raw, insert, 3, definition);
        Check(raw, sqlite3_step(insert), SQLITE_DONE, "insert");
        sqlite3_reset(insert);
    }
    Exec(raw, "commit");
}

Key PresentKey(std::size_t rows) {
    // The middle row, or the next one when the middle row repeats a key.
    std::size_t row = rows / 2;
    while (RepeatsAKey(row) || RepeatsAKey(row + kRepeatBack)) {
        ++row;
    }
    return KeyOfRow(row);
}

Key AbsentKey(std::size_t rows) {
    // Rows 0..rows-1 use pairs of rows below `rows` only, and row -> pair is
    // one-to-one, so the pair of row `rows` is unused.
    return PairOfRow(rows);
}

DatabaseFolder::~DatabaseFolder() {
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

const fs::path& DatabaseFolder::File(std::size_t rows) {
    if (const auto found = files_.find(rows); found != files_.end()) {
        return found->second;
    }
    if (folder_.empty()) {
        std::string pattern = (fs::temp_directory_path() / "vantrel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder like " + pattern);
        }
        folder_ = pattern;
    }
    const fs::path file = folder_ / ("bus-" + std::to_string(rows) + ".db");
    WriteDatabase(file, rows);
    return files_.emplace(rows, file).first->second;
}

}  // namespace bench
