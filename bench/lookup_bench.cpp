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

#include <array>
#include <cstddef>
#include <string>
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

// Both sides must give the same, expected answer before either is timed.
bool SameDefinition(benchmark::State& state, const std::filesystem::path& file,
                    const bench::Key& key, bool hit) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    const std::string floor = FloorDefinition(connection, key);
    sqlite3_close(connection);
    const std::string vantrel = CodeDatabase(file).Definition(key.manufacturer, key.code);
    if (vantrel != floor || floor.empty() == hit) {
        state.SkipWithError("Vantrel and the floor disagree, or the key is not as meant");
        return false;
    }
    return true;
}

void LookupVantrel(benchmark::State& state, std::size_t rows, bool hit) {
    const auto& file = Databases().File(rows);
    const bench::Key key = KeyFor(rows, hit);
    if (!SameDefinition(state, file, key, hit)) {
        return;
    }
    const CodeDatabase database(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.Definition(key.manufacturer, key.code));
    }
}

void LookupFloor(benchmark::State& state, std::size_t rows, bool hit) {
    const auto& file = Databases().File(rows);
    const bench::Key key = KeyFor(rows, hit);
    if (!SameDefinition(state, file, key, hit)) {
        return;
    }
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloorDefinition(connection, key));
    }
    sqlite3_close(connection);
}

bool SameManufacturers(benchmark::State& state, const std::filesystem::path& file) {
    const auto floor = FloorManufacturers(file);
    if (CodeDatabase(file).Manufacturers() != floor || floor.empty()) {
        state.SkipWithError("Vantrel and the floor list different manufacturers");
        return false;
    }
    return true;
}

void OpenManufacturersVantrel(benchmark::State& state, std::size_t rows) {
    const auto& file = Databases().File(rows);
    if (!SameManufacturers(state, file)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeDatabase(file).Manufacturers());
    }
}

void OpenManufacturersFloor(benchmark::State& state, std::size_t rows) {
    const auto& file = Databases().File(rows);
    if (!SameManufacturers(state, file)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloorManufacturers(file));
    }
}

void Register() {
    for (const std::size_t rows : kSizes) {
        const std::string size = std::to_string(rows);
        for (const bool hit : {true, false}) {
            const std::string suffix = "/" + size + (hit ? "/hit" : "/miss");
            benchmark::RegisterBenchmark(("Lookup/Vantrel" + suffix).c_str(), LookupVantrel, rows,
                                         hit)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Lookup/Floor" + suffix).c_str(), LookupFloor, rows, hit)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark(("OpenManufacturers/Vantrel/" + size).c_str(),
                                     OpenManufacturersVantrel, rows)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenManufacturers/Floor/" + size).c_str(),
                                     OpenManufacturersFloor, rows)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults that any flag given on the command line overrides: five runs of
    // each benchmark, shown as mean, median, spread.
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args = {argv[0], repetitions, aggregates};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    Register();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
