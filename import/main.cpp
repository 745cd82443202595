// vantrel-import: builds a bus.db for Vantrel from CSV or TSV files.
// The options and what is printed; the work is in import_run.

#include "check_run.h"
#include "import_error.h"
#include "import_run.h"
#include "native_files.h"
#include "progress_line.h"
#include "summary_text.h"
#include "temporary_output.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFailed = 1;  // nothing changed on disk
constexpr int kUsage = 2;

const std::map<std::string, char> kDelimiters = {
    {"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}};

const std::map<std::string, Layout> kLayouts = {{"compact", Layout::Compact},
                                                {"flat", Layout::Flat}};

// Whether --check comes before the arguments end ("--" ends the options).
bool CheckRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            return false;
        }
        if (argument == "--check") {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds a bus.db for Vantrel from CSV or TSV files of trouble codes.",
                 "vantrel-import");
    app.set_version_flag("--version", VANTREL_VERSION);
    // Options begin with "-" everywhere: "/" begins a path, on Windows too.
    app.allow_windows_style_options(false);

    ImportOptions options;
    std::string output;
    std::string generic;
    std::string delimiter;
    std::string layout;
    bool quiet = false;
    bool check = false;
    std::string decisions;
    app.add_option("--generic", generic,
                   "the manufacturer whose rows also serve every other manufacturer, "
                   "for the codes it has no row of its own for")
        ->option_text("NAME");
    app.add_flag("--force", options.force, "replace OUTPUT when it exists");
    app.add_option("--layout", layout,
                   "compact (the default): each manufacturer and definition stored once, "
                   "dtc a view; flat: dtc a plain indexed table of every row")
        ->check(CLI::IsMember(kLayouts))
        ->option_text("compact|flat");
    app.add_flag("-q,--quiet", quiet, "print nothing but errors");
    app.add_option("--delimiter", delimiter,
                   "comma, semicolon or tab; by default each input's header line decides")
        ->check(CLI::IsMember(kDelimiters))
        ->option_text("comma|semicolon|tab");
    app.add_option("--bus-column", options.columns.bus,
                   "the header name of the manufacturer column, in place of "
                   "Bus, make, manufacturer, brand")
        ->option_text("NAME");
    app.add_option("--code-column", options.columns.code,
                   "the header name of the code column, in place of ErrId, code, dtc")
        ->option_text("NAME");
    app.add_option("--definition-column", options.columns.definition,
                   "the header name of the definition column, in place of "
                   "ErrInfo, description, definition, meaning")
        ->option_text("NAME");
    app.add_flag("--squeeze-spaces", options.squeezeSpaces,
                 "line breaks, tabs and runs of spaces inside a definition become one space, "
                 "and definitions are trimmed");
    app.add_option("--decisions", decisions,
                   "a file of decisions that change or leave out rows, or accept what --check "
                   "finds in them")
        ->option_text("FILE");
    app.add_flag("--check", check,
                 "write nothing: read every file named as an input, and report each "
                 "suspicious row as FILE:LINE: what (status 1 when there is one)");
    app.add_option("OUTPUT", output,
                   "the SQLite file to write; with --check, the first input")
        ->required();
    CLI::Option* inputs =
        app.add_option("INPUT", options.inputs, "CSV or TSV files, read in order; - is standard input");
    // Required for an import, so that options that take several values leave
    // it its files; --check reads OUTPUT as its first input.
    inputs->required(!CheckRequested(argc, argv));

    std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsage;
    }
    if (check) {
        options.inputs.insert(options.inputs.begin(), output);
    }
    options.output = PathOf(output);
    if (!generic.empty()) {
        options.generic = generic;
    }
    if (!delimiter.empty()) {
        options.delimiter = kDelimiters.at(delimiter);
    }
    if (!layout.empty()) {
        options.layout = kLayouts.at(layout);
    }
    if (!decisions.empty()) {
        options.decisions = PathOf(decisions);
    }

    if (check) {
        try {
            return Check(options, std::cout) == 0 ? 0 : kFailed;
        } catch (const ImportError& error) {
            std::cerr << "vantrel-import: " << error.what() << '\n';
        } catch (const std::bad_alloc&) {
            std::cerr << "vantrel-import: out of memory\n";
        }
        return kFailed;
    }

    RemoveTemporaryOutputOnSignals();
    std::unique_ptr<ImportProgress> progress;
    if (!quiet && ErrorIsTerminal()) {
        progress = std::make_unique<ProgressLine>(stderr);
    } else {
        progress = std::make_unique<NoProgress>();
    }
    try {
        const ImportSummary summary = Import(options, *progress);
        progress.reset();
        if (!quiet) {
            std::cout << SummaryText(summary, options) << std::flush;
        }
        return 0;
    } catch (const ImportError& error) {
        progress.reset();
        std::cerr << "vantrel-import: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        progress.reset();
        std::cerr << "vantrel-import: out of memory\n";
    }
    std::cerr << "vantrel-import: nothing written\n";
    return kFailed;
}
