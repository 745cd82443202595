// vantrel-import beside the sqlite3 shell on the same CSV file, and the
// window's two queries on the file it writes beside the unindexed file of the
// same rows, in one run:
//
//   Import/VantrelImport/<rows>             vantrel-import --quiet --layout flat OUTPUT CSV, as its
//                                           own process (the shell's layout)
//   Import/VantrelImportCompact/<rows>      vantrel-import --quiet OUTPUT CSV: the compact layout,
//                                           on definitions nearly all different
//   Import/Sqlite3Shell/<rows>              sqlite3 OUTPUT: create table dtc, .import --csv
//                                           --skip 1 CSV dtc, create index on (Bus, ErrId)
//   Lookup/{Indexed,Unindexed}/<rows>/{hit,miss}
//                                           one CodeDatabase::Definition call on a kept
//                                           connection, for a code held once and one not held
//   OpenManufacturers/{Indexed,Unindexed}/<rows>
//                                           construct CodeDatabase and call Manufacturers()
//
// The import benchmarks time the whole process (wall time) and report its peak
// memory as max_rss_KiB. The CSV files hold the rows of the benchmarks' bus.db
// files (bench_database.h), and everything lives in a temporary folder that is
// removed at exit.

#include "bench_csv.h"
#include "bench_database.h"
#include "child_process.h"
#include "lookup/code_database.h"
#include "registration.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::size_t, 2> kImportSizes = {100'000, 1'000'000};
constexpr std::size_t kQueryRows = 1'000'000;

// The same statements docs/benchmarks.md gives for making a bus.db with the shell.
constexpr const char* kShellTable = "create table dtc(Bus text, ErrId text, ErrInfo text)";
constexpr const char* kShellIndex = "create index dtc_bus_errid on dtc(Bus, ErrId)";

// Every file of the run: the unindexed bus.db files, their rows as CSV, and
// what vantrel-import made of them.
class Files {
public:
    Files() {
        std::string pattern = (fs::temp_directory_path() / "vantrel-import-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder like " + pattern);
        }
        folder_ = pattern;
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const fs::path& Unindexed(std::size_t rows) { return databases_.File(rows); }

    const fs::path& Csv(std::size_t rows) {
        return Made(csv_, rows, "rows-", ".csv",
                    [&](const fs::path& file) { bench::WriteCsv(Unindexed(rows), file); });
    }

    const fs::path& Imported(std::size_t rows) {
        return Made(imported_, rows, "imported-", ".db", [&](const fs::path& file) {
            if (bench::RunChild({VANTREL_IMPORT, "--quiet", "--layout", "flat", file.string(),
                                 Csv(rows).string()})
                    .status != 0) {
                throw std::runtime_error("vantrel-import failed on " + Csv(rows).string());
            }
        });
    }

    fs::path Scratch(const std::string& name) const { return folder_ / name; }

private:
    template <typename Make>
    const fs::path& Made(std::map<std::size_t, fs::path>& made, std::size_t rows,
                         const std::string& prefix, const std::string& suffix, Make make) {
        if (const auto found = made.find(rows); found != made.end()) {
            return found->second;
        }
        const fs::path file = folder_ / (prefix + std::to_string(rows) + suffix);
        make(file);
        return made.emplace(rows, file).first->second;
    }

    fs::path folder_;
    bench::DatabaseFolder databases_;
    std::map<std::size_t, fs::path> csv_;
    std::map<std::size_t, fs::path> imported_;
};

Files& TheFiles() {
    static Files files;
    return files;
}

enum class Importer { VantrelImport, VantrelImportCompact, Sqlite3Shell };

std::vector<std::string> Command(Importer importer, const fs::path& output, const fs::path& csv) {
    if (importer == Importer::VantrelImport) {
        return {VANTREL_IMPORT, "--quiet", "--layout", "flat", output.string(), csv.string()};
    }
    if (importer == Importer::VantrelImportCompact) {
        return {VANTREL_IMPORT, "--quiet", output.string(), csv.string()};
    }
    return {SQLITE3_SHELL, output.string(), kShellTable,
            ".import --csv --skip 1 " + csv.string() + " dtc", kShellIndex};
}

std::size_t RowCount(const fs::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "select count(*) from dtc", -1, &statement, nullptr);
    const std::size_t count =
        sqlite3_step(statement) == SQLITE_ROW
            ? static_cast<std::size_t>(sqlite3_column_int64(statement, 0))
            : 0;
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return count;
}

void Import(benchmark::State& state, std::size_t rows, Importer importer) {
    const fs::path& csv = TheFiles().Csv(rows);
    const fs::path output = TheFiles().Scratch("output.db");
    long peakKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(output);
        state.ResumeTiming();
        const bench::ChildRun run = bench::RunChild(Command(importer, output, csv));
        if (run.status != 0) {
            state.SkipWithError("the import failed");
            break;
        }
        peakKiB = std::max(peakKiB, run.maxRssKiB);
    }
    if (RowCount(output) != rows) {
        state.SkipWithError("the output does not hold every row");
    }
    state.counters["max_rss_KiB"] = static_cast<double>(peakKiB);
}

bench::Key KeyFor(bool hit) {
    return hit ? bench::PresentKey(kQueryRows) : bench::AbsentKey(kQueryRows);
}

// Both files give the same, expected answers before either is timed.
bool Agreed(benchmark::State& state) {
    static const bool agreed = [] {
        const CodeDatabase indexed(TheFiles().Imported(kQueryRows));
        const CodeDatabase unindexed(TheFiles().Unindexed(kQueryRows));
        const bench::Key hit = KeyFor(true);
        const bench::Key miss = KeyFor(false);
        const std::string text = indexed.Definition(hit.manufacturer, hit.code);
        return !text.empty() && text == unindexed.Definition(hit.manufacturer, hit.code) &&
               indexed.Definition(miss.manufacturer, miss.code).empty() &&
               unindexed.Definition(miss.manufacturer, miss.code).empty() &&
               indexed.Manufacturers() == unindexed.Manufacturers();
    }();
    if (!agreed) {
        state.SkipWithError("the indexed and unindexed files disagree");
    }
    return agreed;
}

const fs::path& QueryFile(bool indexed) {
    return indexed ? TheFiles().Imported(kQueryRows) : TheFiles().Unindexed(kQueryRows);
}

void Lookup(benchmark::State& state, bool indexed, bool hit) {
    if (!Agreed(state)) {
        return;
    }
    const bench::Key key = KeyFor(hit);
    const CodeDatabase database(QueryFile(indexed));
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.Definition(key.manufacturer, key.code));
    }
}

void OpenManufacturers(benchmark::State& state, bool indexed) {
    if (!Agreed(state)) {
        return;
    }
    const fs::path& file = QueryFile(indexed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeDatabase(file).Manufacturers());
    }
}

bool Register() {
    using bench::Add;
    for (const std::size_t rows : kImportSizes) {
        const std::string size = std::to_string(rows);
        Add("Import/VantrelImport/" + size, benchmark::kMillisecond, Import, rows,
            Importer::VantrelImport)
            ->UseRealTime();
        Add("Import/VantrelImportCompact/" + size, benchmark::kMillisecond, Import, rows,
            Importer::VantrelImportCompact)
            ->UseRealTime();
        Add("Import/Sqlite3Shell/" + size, benchmark::kMillisecond, Import, rows,
            Importer::Sqlite3Shell)
            ->UseRealTime();
    }
    const std::string size = std::to_string(kQueryRows);
    for (const bool hit : {true, false}) {
        const std::string suffix = "/" + size + (hit ? "/hit" : "/miss");
        Add("Lookup/Indexed" + suffix, benchmark::kMicrosecond, Lookup, true, hit);
        Add("Lookup/Unindexed" + suffix, benchmark::kMicrosecond, Lookup, false, hit);
    }
    Add("OpenManufacturers/Indexed/" + size, benchmark::kMillisecond, OpenManufacturers, true);
    Add("OpenManufacturers/Unindexed/" + size, benchmark::kMillisecond, OpenManufacturers, false);
    return true;
}

const bool kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
