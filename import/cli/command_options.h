#pragma once

// vantrel-import's options, as a registry: each one's names, what it takes,
// and what --help and vantrel-import(1) say of it, in the order both list
// them. An option is its entry here and kCommandOptions's line;
// command_line.cpp binds it to what it sets, and the manual's list of options
// is made from here (manual_lists.h).

#include <array>
#include <string_view>

struct CommandOption {
    // As CLI11 takes them: "-q,--quiet"; a positional's: "OUTPUT".
    std::string_view names;
    // What follows it, as --help and the manual write it: "NAME",
    // "compact|flat"; none for a flag.
    std::string_view value;
    // In scdoc markup (*bold*, _underlined_): one line for --help and the
    // manual, and the rest of what the manual says; none when the line says
    // it all.
    std::string_view summary;
    std::string_view description = {};

    bool IsPositional() const { return !names.starts_with('-'); }
};

inline constexpr CommandOption kGenericOption{
    .names = "--generic",
    .value = "NAME",
    .summary = "The rows of manufacturer _NAME_ also serve every other manufacturer, for the "
               "codes it has no row of its own for",
    .description =
        "Each one in _OUTPUT_ gets a copy of those rows of _NAME_; its own rows win. _NAME_ "
        "stays in the list as an entry of its own. Open data sets keep the SAE generic codes "
        "under a manufacturer such as \"Generic\"; without this option, picking \"Ford\" and "
        "typing P0420 finds nothing there. It is an error when no row has the manufacturer "
        "_NAME_ (compared exactly, after trimming).\n\n"
        "A compact file gets only what the window shows: of several rows of _NAME_ for one "
        "code, the last, and only codes the window can look up (P or U and four more "
        "characters). A flat file gets every row of _NAME_, in order."};

inline constexpr CommandOption kLayoutOption{
    .names = "--layout",
    .value = "compact|flat",
    .summary = "How _OUTPUT_ holds the rows: *compact*, the default, or *flat*",
    .description = "*compact* stores each manufacturer and each distinct definition once, *dtc* "
                   "a view over them; *flat* makes *dtc* a plain indexed table of every row. See "
                   "*LAYOUT*."};

inline constexpr CommandOption kForceOption{
    .names = "--force",
    .value = "",
    .summary = "Replace _OUTPUT_ when it exists",
    .description = "Without it, an existing _OUTPUT_ stops the import before anything is read."};

inline constexpr CommandOption kSqueezeSpacesOption{
    .names = "--squeeze-spaces",
    .value = "",
    .summary = "Line breaks, tabs and runs of spaces inside a definition become one space, and "
               "definitions are trimmed",
    .description = "Without it, definitions are kept exactly as written."};

inline constexpr CommandOption kDecisionsOption{
    .names = "--decisions",
    .value = "FILE",
    .summary = "Apply the decisions of _FILE_ to the rows before they are written",
    .description = "They leave rows out, mend texts, give a family's rows to its members and "
                   "fill a group's brands from each other; see *DECISIONS*. With *--check*, the "
                   "findings that a decision accepts, mends or leaves out are not reported."};

inline constexpr CommandOption kGroupsOption{
    .names = "--groups",
    .value = "FILE",
    .summary = "The brand groups of _FILE_: the makes of one maker, which share codes and their "
               "texts",
    .description = "See *GROUPS*. *--check* then reports a row whose text another group gives "
                   "for its code (*other-group*), and a decision may fill a group."};

inline constexpr CommandOption kCheckOption{
    .names = "--check",
    .value = "",
    .summary = "Write nothing: report each suspicious row of the inputs as _INPUT_:_LINE_: "
               "what (status 1 when there is one)",
    .description = "Every file named on the command line is read as an input (_OUTPUT_ too), "
                   "with the other options as an import would read it; see *CHECK*."};

inline constexpr CommandOption kExplainOption{
    .names = "--explain",
    .value = "MAKE CODE",
    .summary = "Write nothing: tell how the answer for manufacturer _MAKE_ and code _CODE_ comes "
               "about, from the rows to what the window shows",
    .description = "Every file named on the command line is read as an input (_OUTPUT_ too), "
                   "with the other options as an import would read it; see *EXPLAIN*."};

inline constexpr CommandOption kQuietOption{
    .names = "-q,--quiet",
    .value = "",
    .summary = "Print nothing but errors: no progress and no summary"};

inline constexpr CommandOption kDelimiterOption{
    .names = "--delimiter",
    .value = "comma|semicolon|tab",
    .summary = "The field delimiter of every input",
    .description = "By default each input's header line decides: of comma, semicolon and tab, "
                   "the one it holds most often outside quotes, and comma when it holds none of "
                   "them."};

inline constexpr CommandOption kBusColumnOption{
    .names = "--bus-column",
    .value = "NAME",
    .summary = "The header name of the manufacturer column, in place of *Bus*, *make*, "
               "*manufacturer* and *brand*"};

inline constexpr CommandOption kCodeColumnOption{
    .names = "--code-column",
    .value = "NAME",
    .summary = "The header name of the code column, in place of *ErrId*, *code* and *dtc*"};

inline constexpr CommandOption kDefinitionColumnOption{
    .names = "--definition-column",
    .value = "NAME",
    .summary = "The header name of the definition column, in place of *ErrInfo*, "
               "*description*, *definition* and *meaning*"};

inline constexpr CommandOption kVersionOption{
    .names = "--version", .value = "", .summary = "Print the version and end"};

inline constexpr CommandOption kHelpOption{
    .names = "-h,--help", .value = "", .summary = "Print this help and end"};

inline constexpr CommandOption kOutputArgument{
    .names = "OUTPUT",
    .value = "",
    .summary = "The SQLite file to write; with *--check* or *--explain*, the first input"};

inline constexpr CommandOption kInputArgument{
    .names = "INPUT",
    .value = "",
    .summary = "CSV or TSV files, read in order; *-* is standard input"};

// Every option, then the two positionals, in order.
inline constexpr std::array kCommandOptions = {
    &kGenericOption,       &kLayoutOption,     &kForceOption,          &kSqueezeSpacesOption,
    &kDecisionsOption,     &kGroupsOption,     &kCheckOption,          &kExplainOption,
    &kQuietOption,         &kDelimiterOption,  &kBusColumnOption,      &kCodeColumnOption,
    &kDefinitionColumnOption, &kVersionOption, &kHelpOption,           &kOutputArgument,
    &kInputArgument};
