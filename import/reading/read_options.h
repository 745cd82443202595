#pragma once

// How the inputs are read (row_reader.h): what the command line says of
// their layout, and of the texts' whitespace.

#include "import/reading/column_map.h"

#include <optional>
#include <string>

struct ReadOptions {
    std::optional<char> delimiter;  // otherwise each input's header line decides
    ColumnNames columns;
    bool squeezeSpaces = false;  // line breaks, tabs and runs of spaces in definitions: one space
    std::optional<std::string> generic;  // the manufacturer whose rows serve all others
};
