#pragma once

// The words of a set of rows, counted: in how many rows each run of letters
// stands (lower-cased), and in how many it stands somewhere but at the text's
// end. The cut-off and run-together findings judge a word by it: a word the
// data uses, or one it has only where a text was cut.

#include "import/common/source_row.h"

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class WordCounts {
public:
    explicit WordCounts(std::span<const SourceRow* const> rows);

    // How many rows have the word (lower-cased).
    std::size_t Rows(std::string_view word) const;
    // How many rows have it but as the last thing of their text.
    std::size_t RowsWithinText(std::string_view word) const;
    // A word of at most `extra` letters more that begins with `word` and
    // that `rows` rows or more have; empty when there is none.
    std::string LongerWord(std::string_view word, std::size_t extra, std::size_t rows) const;

private:
    std::unordered_map<std::string, std::size_t> rows_;
    std::unordered_map<std::string, std::size_t> within_;
    std::set<std::string, std::less<>> words_;
};
