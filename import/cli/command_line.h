#pragma once

// vantrel-import's command line, read with CLI11: the options of vantrel-import(1)
// into what a command takes.

#include "import/commands/import_options.h"

#include <optional>
#include <string>
#include <vector>

enum class Command { Import, Check, Explain };

struct CommandLine {
    Command command = Command::Import;
    ImportOptions options;
    bool quiet = false;
    std::vector<std::string> explained;  // --explain's MAKE and CODE
    // Set when the program ends here: after --help or --version (0), or on a
    // wrong command line (2, with CLI11's message printed).
    std::optional<int> exitStatus;
};

CommandLine ReadCommandLine(int argc, char** argv);
