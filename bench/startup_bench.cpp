// Vantrel's window start-up beside two floors, in one run:
//
//   StartUp/Vantrel/<rows>            TForm1 on the file, shown until its first paint, destroyed
//   StartUp/Bare/<rows>               a window of the same kinds of widgets at the same places,
//                                     with no database and no pictures, the same way
//   OpenManufacturers/Floor/<rows>    the manufacturers query through the plain sqlite3 C API
//   StartUp/BareAndFloor/<rows>       the bare window and the floor query in one go, in the
//                                     order TForm1 does its work: widgets, query, first paint
//
// <rows> is the size of a benchmark bus.db (bench_database.h), or "default" for
// the default bus.db that the build makes from data/.
//
// The bare window does not read the file; it runs under every size so each size
// shows its figures together. The last one tells how much the first two cost
// when done one after the other rather than each on its own, a cost the sum of
// their figures leaves out. The windows are on Qt's offscreen platform.

#include "bench_database.h"
#include "first_paint.h"
#include "floor_queries.h"
#include "lookup/code_database.h"
#include "registration.h"
#include "window/main_window.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

namespace {

constexpr std::array<std::size_t, 3> kSizes = {10'000, 100'000, 1'000'000};
constexpr std::size_t kDefault = 0;  // the default bus.db in place of a size

bench::DatabaseFolder& Databases() {
    static bench::DatabaseFolder folder;
    return folder;
}

std::filesystem::path FileOf(std::size_t rows) {
    return rows == kDefault ? std::filesystem::path(VANTREL_DEFAULT_BUS_DB) : Databases().File(rows);
}

// Made on first use and kept to the end of the process: destroying it among the
// static destructors at exit would race Qt's own.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "vantrel-startup-bench";
    static char* argv[] = {name, nullptr};
    static const QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static_cast<void>(application);
}

// One window before the timed runs: it warms the same caches for every
// benchmark, and the real one must list what the floor lists.
bool FirstWindowAsMeant(std::size_t rows) {
    const std::filesystem::path file = FileOf(rows);
    TForm1 form([&file] { return CodeDatabase(file); });
    bench::ShowUntilFirstPaint(form);
    const auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    const auto floor = bench::FloorManufacturers(file);
    return list != nullptr && !floor.empty() && list->count() == static_cast<int>(floor.size());
}

void StartUpVantrel(benchmark::State& state, std::size_t rows) {
    EnsureApplication();
    if (!FirstWindowAsMeant(rows)) {
        state.SkipWithError("the window does not list the file's manufacturers");
        return;
    }
    const std::filesystem::path file = FileOf(rows);
    for (auto _ : state) {
        TForm1 form([&file] { return CodeDatabase(file); });
        bench::ShowUntilFirstPaint(form);
    }
}

void StartUpBare(benchmark::State& state, std::size_t /*rows*/) {
    EnsureApplication();
    bench::ShowUntilFirstPaint(*bench::MakeBareWindow());
    for (auto _ : state) {
        const auto window = bench::MakeBareWindow();
        bench::ShowUntilFirstPaint(*window);
    }
}

void OpenManufacturersFloor(benchmark::State& state, std::size_t rows) {
    const std::filesystem::path file = FileOf(rows);
    if (bench::FloorManufacturers(file).empty()) {
        state.SkipWithError("the floor lists no manufacturers");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::FloorManufacturers(file));
    }
}

void StartUpBareAndFloor(benchmark::State& state, std::size_t rows) {
    EnsureApplication();
    const std::filesystem::path file = FileOf(rows);
    if (bench::FloorManufacturers(file).empty()) {
        state.SkipWithError("the floor lists no manufacturers");
        return;
    }
    bench::ShowUntilFirstPaint(*bench::MakeBareWindow());
    for (auto _ : state) {
        const auto window = bench::MakeBareWindow();
        benchmark::DoNotOptimize(bench::FloorManufacturers(file));
        bench::ShowUntilFirstPaint(*window);
    }
}

bool Register() {
    using bench::Add;
    for (const std::size_t rows : {kSizes[0], kSizes[1], kSizes[2], kDefault}) {
        const std::string size = rows == kDefault ? "default" : std::to_string(rows);
        Add("StartUp/Vantrel/" + size, benchmark::kMillisecond, StartUpVantrel, rows);
        Add("StartUp/Bare/" + size, benchmark::kMillisecond, StartUpBare, rows);
        Add("OpenManufacturers/Floor/" + size, benchmark::kMillisecond, OpenManufacturersFloor,
            rows);
        Add("StartUp/BareAndFloor/" + size, benchmark::kMillisecond, StartUpBareAndFloor, rows);
    }
    return true;
}

const bool kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
