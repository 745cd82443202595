// Vantrel's two queries through CodeDatabase, each beside its floor: the same
// SQL through the plain sqlite3 C API on the same file, in the same process.
//
//   Lookup/<impl>/<rows>/{hit,miss}   one Definition call on a long-lived connection
//   OpenManufacturers/<impl>/<rows>   open the file, list the manufacturers, close
//
// Each size's file is written once, the first time a benchmark needs it, into a
// temporary folder that is removed at exit.

#include "bench_database.h"
#include "floor_queries.h"
#include "lookup/code_database.h"
#include "registration.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::size_t, 3> kSizes = {10'000, 100'000, 1'000'000};

bench::DatabaseFolder& Databases() {
    static bench::DatabaseFolder folder;
    return folder;
}

bench::Key KeyFor(std::size_t rows, bool hit) {
    return hit ? bench::PresentKey(rows) : bench::AbsentKey(rows);
}

enum class Question { Hit, Miss, Manufacturers };

bool AnswersAgree(std::size_t rows, Question question) {
    const auto& file = Databases().File(rows);
    if (question == Question::Manufacturers) {
        const auto floor = bench::FloorManufacturers(file);
        return !floor.empty() && CodeDatabase(file).Manufacturers() == floor;
    }
    const bool hit = question == Question::Hit;
    const bench::Key key = KeyFor(rows, hit);
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    const std::string floor = bench::FloorDefinition(connection, key);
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
        benchmark::DoNotOptimize(bench::FloorDefinition(connection, key));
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
        benchmark::DoNotOptimize(bench::FloorManufacturers(file));
    }
}

bool Register() {
    using bench::Add;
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
