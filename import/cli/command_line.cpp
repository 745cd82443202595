#include "import/cli/command_line.h"

#include "common/utf8_path.h"
#include "import/cli/command_options.h"
#include "import/cli/help_text.h"
#include "import/platform/native_files.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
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
        if (arguments[i] == kCheckOption.names || arguments[i] == kExplainOption.names) {
            return true;
        }
    }
    return false;
}

// An option of the registry (command_options.h) that sets `value`; a flag
// when it takes nothing.
template <typename Value>
CLI::Option* Add(CLI::App& app, const CommandOption& option, Value& value) {
    const std::string names(option.names);
    const std::string help = PlainText(option.summary);
    if constexpr (std::is_same_v<Value, bool>) {
        return app.add_flag(names, value, help);
    } else {
        CLI::Option* added = app.add_option(names, value, help);
        if (!option.value.empty()) {
            added->option_text(std::string(option.value));
        }
        return added;
    }
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    CLI::App app("Builds a bus.db for Vantrel from CSV or TSV files of trouble codes.",
                 "vantrel-import");
    app.set_version_flag(std::string(kVersionOption.names), VANTREL_VERSION,
                         PlainText(kVersionOption.summary));
    app.set_help_flag(std::string(kHelpOption.names), PlainText(kHelpOption.summary));
    app.footer(KindsAndVerbsHelp());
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
    Add(app, kGenericOption, generic);
    Add(app, kLayoutOption, layout)->check(CLI::IsMember(kLayouts));
    Add(app, kForceOption, options.force);
    Add(app, kSqueezeSpacesOption, options.squeezeSpaces);
    Add(app, kDecisionsOption, decisions);
    Add(app, kGroupsOption, groups);
    CLI::Option* checkOption = Add(app, kCheckOption, check);
    Add(app, kExplainOption, line.explained)->expected(2)->excludes(checkOption);
    Add(app, kQuietOption, line.quiet);
    Add(app, kDelimiterOption, delimiter)->check(CLI::IsMember(kDelimiters));
    Add(app, kBusColumnOption, options.columns.bus);
    Add(app, kCodeColumnOption, options.columns.code);
    Add(app, kDefinitionColumnOption, options.columns.definition);
    Add(app, kOutputArgument, output)->required();
    std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    // Required for an import, so that options that take several values leave
    // it its files; --check and --explain read OUTPUT as their first input.
    Add(app, kInputArgument, options.inputs)->required(!OutputIsAnInput(arguments));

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
