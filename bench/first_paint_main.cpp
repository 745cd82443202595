// One window, shown until its first paint, then the program ends: for reading
// the peak memory of a start-up from outside, with /usr/bin/time -v.
//
//   vantrel-first-paint vantrel FILE [COUNT]   Vantrel's window on FILE
//   vantrel-first-paint bare [COUNT]           the bare window of vantrel-startup-bench
//   vantrel-first-paint write ROWS FILE        writes the benchmarks' file of ROWS rows
//
// COUNT windows are shown one after the other (default 1), each destroyed
// before the next, so callgrind can count the instructions of more than the
// first. The windows are on Qt's offscreen platform unless QT_QPA_PLATFORM
// names another.

#include "bench_database.h"
#include "first_paint.h"
#include "lookup/code_database.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: vantrel-first-paint vantrel FILE [COUNT]\n"
                 "       vantrel-first-paint bare [COUNT]\n"
                 "       vantrel-first-paint write ROWS FILE\n";
    return 2;
}

int Count(int argc, char* argv[], int at) {
    return at < argc ? std::stoi(argv[at]) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "write" && argc == 4) {
            bench::WriteDatabase(argv[3], std::stoul(argv[2]));
            return 0;
        }
        const bool vantrel = mode == "vantrel" && (argc == 3 || argc == 4);
        const bool bare = mode == "bare" && (argc == 2 || argc == 3);
        if (!vantrel && !bare) {
            return Usage();
        }
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QApplication application(argc, argv);
        const int count = Count(argc, argv, vantrel ? 3 : 2);
        for (int shown = 0; shown < count; ++shown) {
            if (vantrel) {
                const std::filesystem::path file = argv[2];
                TForm1 form([&file] { return CodeDatabase(file); });
                bench::ShowUntilFirstPaint(form);
            } else {
                bench::ShowUntilFirstPaint(*bench::MakeBareWindow());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vantrel-first-paint: " << error.what() << '\n';
        return 1;
    }
}
