#pragma once

// A finding of `vantrel-import --check`: a row whose definition is likely not
// what the window should show for its manufacturer and code, named by its
// input and the line it begins on, with what is suspicious. The rows stay as
// they are; a decision answers the finding (decisions/).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct FindingKind;

struct Finding {
    std::size_t input = 0;
    std::size_t line = 0;
    const FindingKind* kind = nullptr;
    std::string make;
    std::string what;
    // What it is about, as a decision's of= names it: the other groups whose
    // text it is, the group whose term, or the word or part of the text
    // found; empty for most kinds.
    std::vector<std::string> about = {};

    bool IsAbout(std::string_view name) const {
        return std::find(about.begin(), about.end(), name) != about.end();
    }
};
