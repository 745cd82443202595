#include "import/cli/command_line.h"

#include "common/utf8_path.h"
#include "import/platform/native_files.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsage = 2;

const std::map<std::string, char> kDelimiters = {
    {"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}};

const std::map<std::string, Layout> kLayouts = {{"compact", Layout::Compact},
                                                {"flat", Layout::Flat}};

// Whether --check or --explain comes before the arguments end ("--" ends the
// options): then OUTPUT is the first input.
bool OutputIsAnInput(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            return false;
        }
        if (arguments[i] == "--check" || arguments[i] == "--explain") {
            return true;
        }
    }
    return false;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    CLI::App app("Builds a bus.db for Vantrel from CSV or TSV files of trouble codes.",
                 "vantrel-import");
    app.set_version_flag("--version", VANTREL_VERSION);
    // Options begin with "-" everywhere: "/" begins a path, on Windows too.
    app.allow_windows_style_options(false);

    CommandLine line;
    ImportOptions& options = line.options;
    std::string output;
    std::string generic;
    std::string delimiter;
    std::string layout;
    bool check = false;
    std::string decisions;
    std::string groups;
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
    app.add_flag("-q,--quiet", line.quiet, "print nothing but errors");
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
    app.add_option("--groups", groups,
                   "a file of brand groups, the makes of one maker: for --check's other-group "
                   "finding and the decisions' fill")
        ->option_text("FILE");
    CLI::Option* checkOption =
        app.add_flag("--check", check,
                     "write nothing: read every file named as an input, and report each "
                     "suspicious row as FILE:LINE: what (status 1 when there is one)");
    app.add_option("--explain", line.explained,
                   "write nothing: read every file named as an input, and tell how the answer "
                   "for MAKE and CODE comes about, from the rows to what the window shows")
        ->expected(2)
        ->option_text("MAKE CODE")
        ->excludes(checkOption);
    app.add_option("OUTPUT", output,
                   "the SQLite file to write; with --check or --explain, the first input")
        ->required();
    std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    CLI::Option* inputs =
        app.add_option("INPUT", options.inputs, "CSV or TSV files, read in order; - is standard input");
    // Required for an import, so that options that take several values leave
    // it its files; --check and --explain read OUTPUT as their first input.
    inputs->required(!OutputIsAnInput(arguments));

    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        line.exitStatus = app.exit(error) == 0 ? 0 : kUsage;
        return line;
    }
    if (check || !line.explained.empty()) {
        line.command = check ? Command::Check : Command::Explain;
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
    if (!groups.empty()) {
        options.groups = PathOf(groups);
    }
    return line;
}
