// Vantrel's two queries through CodeDatabase, each beside its floor: the same
// SQL through the plain sqlite3 C API on the same file, in the same process.
//
//   Lookup/<impl>/<rows>/{hit,miss}   one Definition call on a long-lived connection
//   OpenManufacturers/<impl>/<rows>   open the file, list the manufacturers, close
//
// Each size's file is written once, the first time a benchmark needs it, into a
// temporary folder that is removed at exit.

#include "bench_database.h"
#include "code_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::size_t, 3> kSizes = {10'000, 100'000, 1'000'000};

constexpr const char* kDefinitionQuery = "select ErrInfo from dtc where Bus = ?1 and ErrId = ?2";
constexpr const char* kManufacturersQuery = "select bus from dtc group by bus order by bus";

bench::DatabaseFolder& Databases() {
    static bench::DatabaseFolder folder;
    return folder;
}

bench::Key KeyFor(std::size_t rows, bool hit) {
    return hit ? bench::PresentKey(rows) : bench::AbsentKey(rows);
}

// What CodeDatabase::Definition does, with nothing around it: prepare, bind,
// step every row keeping the last text, finalize.
std::string FloorDefinition(sqlite3* connection, const bench::Key& key) {
    std::string definition;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, kDefinitionQuery, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.manufacturer.data(),
                      static_cast<int>(key.manufacturer.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, key.code.data(), static_cast<int>(key.code.size()),
                      SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        definition.assign(text != nullptr ? text : "",
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    return definition;
}

int CopyRow(void* out, int columns, char** values, char** /*names*/) {
    auto& rows = *static_cast<std::vector<std::string>*>(out);
    for (int column = 0; column < columns; ++column) {
        rows.emplace_back(values[column] != nullptr ? values[column] : "");
    }
    return 0;
}

std::vector<std::string> FloorManufacturers(const std::filesystem::path& file) {
    std::vector<std::string> manufacturers;
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, kManufacturersQuery, CopyRow, &manufacturers, nullptr);
    sqlite3_close(connection);
    return manufacturers;
}

enum class Question { Hit, Miss, Manufacturers };

bool AnswersAgree(std::size_t rows, Question question) {
    const auto& file = Databases().File(rows);
    if (question == Question::Manufacturers) {
        const auto floor = FloorManufacturers(file);
        return !floor.empty() && CodeDatabase(file).Manufacturers() == floor;
    }
    const bool hit = question == Question::Hit;
    const bench::Key key = KeyFor(rows, hit);
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    const std::string floor = FloorDefinition(connection, key);
    sqlite3_close(connection);
    return floor.empty() != hit &&
           CodeDatabase(file).Definition(key.manufacturer, key.code) == floor;
}

// Both sides must give the same, expected answer before either is timed;
// checked once per file and question, not before every repetition.
bool Agreed(benchmark::State& state, std::size_t rows, Question question) {
    static std::map<std::pair<std::size_t, Question>, bool> verdicts;
    const auto [entry, fresh] = verdicts.try_emplace({rows, question}, false);
    if (fresh) {
        entry->second = AnswersAgree(rows, question);
    }
    if (!entry->second) {
        state.SkipWithError("Vantrel and the floor disagree, or the key is not as meant");
    }
    return entry->second;
}

void LookupVantrel(benchmark::State& state, std::size_t rows, bool hit) {
    if (!Agreed(state, rows, hit ? Question::Hit : Question::Miss)) {
        return;
    }
    const bench::Key key = KeyFor(rows, hit);
    const CodeDatabase database(Databases().File(rows));
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.Definition(key.manufacturer, key.code));
    }
}

void LookupFloor(benchmark::State& state, std::size_t rows, bool hit) {
    if (!Agreed(state, rows, hit ? Question::Hit : Question::Miss)) {
        return;
    }
    const bench::Key key = KeyFor(rows, hit);
    sqlite3* connection = nullptr;
    sqlite3_open(Databases().File(rows).c_str(), &connection);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloorDefinition(connection, key));
    }
    sqlite3_close(connection);
}

void OpenManufacturersVantrel(benchmark::State& state, std::size_t rows) {
    if (!Agreed(state, rows, Question::Manufacturers)) {
        return;
    }
    const auto& file = Databases().File(rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeDatabase(file).Manufacturers());
    }
}

void OpenManufacturersFloor(benchmark::State& state, std::size_t rows) {
    if (!Agreed(state, rows, Question::Manufacturers)) {
        return;
    }
    const auto& file = Databases().File(rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloorManufacturers(file));
    }
}

// The fastest of the runs, beside the median: the figure least touched by
// other work on a busy machine.
double Fastest(const std::vector<double>& runs) {
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

// Five runs of each benchmark, one benchmark after the other, shown as mean,
// median, spread and fastest. (Random interleaving of the runs was tried: each
// run then starts in whatever state the one before left, and the spread grew
// to 20%.)
template <typename... Args>
void Add(const std::string& name, benchmark::TimeUnit unit, Args&&... args) {
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(unit)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest);
}

bool Register() {
    for (const std::size_t rows : kSizes) {
        const std::string size = std::to_string(rows);
        for (const bool hit : {true, false}) {
            const std::string suffix = "/" + size + (hit ? "/hit" : "/miss");
            Add("Lookup/Vantrel" + suffix, benchmark::kMicrosecond, LookupVantrel, rows, hit);
            Add("Lookup/Floor" + suffix, benchmark::kMicrosecond, LookupFloor, rows, hit);
        }
        Add("OpenManufacturers/Vantrel/" + size, benchmark::kMillisecond,
            OpenManufacturersVantrel, rows);
        Add("OpenManufacturers/Floor/" + size, benchmark::kMillisecond, OpenManufacturersFloor,
            rows);
    }
    return true;
}

const bool kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
