#pragma once

// One row of an import's inputs as read and normalised (reading/row_reader.h):
// the input it came from, by its index among the inputs, the line it begins
// on, and its manufacturer, code and definition. The checks and the decisions
// work on these.

#include <cstddef>
#include <string>

struct SourceRow {
    std::size_t input = 0;
    std::size_t line = 0;
    std::string make;
    std::string code;
    std::string text;
    bool windowCanLookUp = false;
    // For a row a decision made for this make out of another make's row (give,
    // fill): that make. The input and line stay the other row's.
    std::string from = {};
    // Made by a fill: the checks and the decisions pass it by, its sibling's
    // row having been checked and decided already.
    bool filled = false;
    // Named by a copy-of decision as a copy of this group's list: no witness
    // of whose text it is.
    std::string copyOf = {};
};
