#pragma once

// What the command line asks of an import (and of --check, which reads the
// inputs as an import with the same options would).

#include "import/reading/read_options.h"
#include "import/writing/file_layout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ImportOptions : ReadOptions {
    std::filesystem::path output;
    std::vector<std::string> inputs;  // file names, "-" for standard input
    bool force = false;               // replace an existing output
    Layout layout = Layout::Compact;
    std::optional<std::filesystem::path> decisions;  // a decisions file (decisions/decision.h)
    std::optional<std::filesystem::path> groups;     // a groups file (groups/brand_groups.h)
};
