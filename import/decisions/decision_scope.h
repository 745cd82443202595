#pragma once

// Which rows a decision is about: its scope (every input, one input by its
// file name, or the rows that begin on one line or a range of lines of it)
// and its make=.

#include "import/common/source_row.h"
#include "import/decisions/decision.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The inputs' file names, without folders, as scopes name them; from the
// inputs as named on the command line.
std::vector<std::string> ScopeNames(const std::vector<std::string>& inputNames);

// A decision's scope, with the inputs it takes worked out once for the rows
// it is asked about.
class Scope {
public:
    Scope(const Decision& decision, const std::vector<std::string>& scopeNames);
    bool Takes(std::size_t input, std::size_t line, std::string_view make) const {
        return inputs_[input] != 0 &&
               (!decision_.lines ||
                (decision_.lines->first <= line && line <= decision_.lines->second)) &&
               (!decision_.make || *decision_.make == make);
    }
    bool Takes(const SourceRow& row) const { return Takes(row.input, row.line, row.make); }
    // Whether it takes rows of the input at all.
    bool TakesInput(std::size_t input) const { return inputs_[input] != 0; }

private:
    const Decision& decision_;
    std::vector<char> inputs_;  // not 0: taken
};
