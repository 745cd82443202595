// The open data sets of data/ as vantrel-import writes them with their generic
// codes, in the compact layout beside the flat one, in one run:
//
//   Import/RealData/{Compact,Flat}          vantrel-import --quiet --generic Generic
//                                           [--layout flat] OUTPUT data/dtc-makes-a.csv
//                                           data/dtc-makes-b.csv, as its own process (wall time);
//                                           file_bytes is what it wrote
//   OpenManufacturers/RealData/{Compact,Flat}
//                                           construct CodeDatabase and call Manufacturers()
//   Lookup/RealData/{Compact,Flat}/{hit,miss}
//                                           one Definition call on a kept connection: Ford P0420,
//                                           a generic code, and a code held for no one
//   FirstPaint/{Sample,Compact,Flat}        vantrel-first-paint vantrel FILE, the whole process
//                                           from its start to its end after the window's first
//                                           paint (wall time), on the sample bus.db made from
//                                           assets/sample-bus.sql and on the two files
//
// Everything lives in a temporary folder that is removed at exit.

#include "child_process.h"
#include "lookup/code_database.h"
#include "registration.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = VANTREL_DATA_FOLDER;
constexpr const char* kHit = "P0420";
constexpr const char* kMiss = "P3FFF";

enum class Layout { Compact, Flat };

std::vector<std::string> ImportCommand(Layout layout, const fs::path& output) {
    std::vector<std::string> command = {VANTREL_IMPORT, "--quiet", "--generic", "Generic"};
    if (layout == Layout::Flat) {
        command.insert(command.end(), {"--layout", "flat"});
    }
    command.insert(command.end(), {output.string(), (kData / "dtc-makes-a.csv").string(),
                                   (kData / "dtc-makes-b.csv").string()});
    return command;
}

class Files {
public:
    Files() {
        std::string pattern =
            (fs::temp_directory_path() / "vantrel-real-data-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder like " + pattern);
        }
        folder_ = pattern;
        for (const Layout layout : {Layout::Compact, Layout::Flat}) {
            if (bench::RunChild(ImportCommand(layout, Of(layout))).status != 0) {
                throw std::runtime_error("vantrel-import failed on " + kData.string());
            }
        }
        if (bench::RunChild({SQLITE3_SHELL, "-bail", Sample().string(),
                             ".read " + std::string(VANTREL_SAMPLE_SQL)})
                .status != 0) {
            throw std::runtime_error("cannot make the sample from " VANTREL_SAMPLE_SQL);
        }
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    fs::path Of(Layout layout) const {
        return folder_ / (layout == Layout::Compact ? "compact.db" : "flat.db");
    }
    fs::path Sample() const { return folder_ / "sample.db"; }
    fs::path Scratch() const { return folder_ / "output.db"; }

private:
    fs::path folder_;
};

Files& TheFiles() {
    static Files files;
    return files;
}

// The two files list the same manufacturers and answer the timed keys alike.
bool Agreed(benchmark::State& state) {
    static const bool agreed = [] {
        const CodeDatabase compact(TheFiles().Of(Layout::Compact));
        const CodeDatabase flat(TheFiles().Of(Layout::Flat));
        const std::string hit = compact.Definition("Ford", kHit);
        return !hit.empty() && hit == flat.Definition("Ford", kHit) &&
               compact.Definition("Ford", kMiss).empty() &&
               flat.Definition("Ford", kMiss).empty() &&
               compact.Manufacturers().size() == 38 &&
               compact.Manufacturers() == flat.Manufacturers();
    }();
    if (!agreed) {
        state.SkipWithError("the compact and flat files disagree, or the keys are not as meant");
    }
    return agreed;
}

void Import(benchmark::State& state, Layout layout) {
    const fs::path output = TheFiles().Scratch();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(output);
        state.ResumeTiming();
        if (bench::RunChild(ImportCommand(layout, output)).status != 0) {
            state.SkipWithError("the import failed");
            break;
        }
    }
    std::error_code missing;
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(output, missing));
}

void OpenManufacturers(benchmark::State& state, Layout layout) {
    if (!Agreed(state)) {
        return;
    }
    const fs::path file = TheFiles().Of(layout);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeDatabase(file).Manufacturers());
    }
}

void Lookup(benchmark::State& state, Layout layout, bool hit) {
    if (!Agreed(state)) {
        return;
    }
    const CodeDatabase database(TheFiles().Of(layout));
    const char* code = hit ? kHit : kMiss;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.Definition("Ford", code));
    }
}

void FirstPaint(benchmark::State& state, const fs::path& file) {
    for (auto _ : state) {
        if (bench::RunChild({VANTREL_FIRST_PAINT, "vantrel", file.string()}).status != 0) {
            state.SkipWithError("vantrel-first-paint failed");
            break;
        }
    }
}

bool Register() {
    using bench::Add;
    const std::pair<const char*, Layout> layouts[] = {{"Compact", Layout::Compact},
                                                      {"Flat", Layout::Flat}};
    for (const auto& [name, layout] : layouts) {
        Add(std::string("Import/RealData/") + name, benchmark::kMillisecond, Import, layout)
            ->UseRealTime();
    }
    for (const auto& [name, layout] : layouts) {
        Add(std::string("OpenManufacturers/RealData/") + name, benchmark::kMillisecond,
            OpenManufacturers, layout);
    }
    for (const bool hit : {true, false}) {
        for (const auto& [name, layout] : layouts) {
            Add(std::string("Lookup/RealData/") + name + (hit ? "/hit" : "/miss"),
                benchmark::kMicrosecond, Lookup, layout, hit);
        }
    }
    Add("FirstPaint/Sample", benchmark::kMillisecond,
        [](benchmark::State& state) { FirstPaint(state, TheFiles().Sample()); })
        ->UseRealTime();
    for (const auto& [name, layout] : layouts) {
        Add(std::string("FirstPaint/") + name, benchmark::kMillisecond,
            [layout](benchmark::State& state) { FirstPaint(state, TheFiles().Of(layout)); })
            ->UseRealTime();
    }
    return true;
}

const bool kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
