#pragma once

// The words of a set of rows, counted: in how many rows each run of letters
// stands (lower-cased; not one right after a digit, as "th" of "4th"), and in
// how many it stands somewhere but at the text's end. The cut-off and
// run-together findings judge a word by it: a word the data uses, or one it
// has only where a text was cut.

#include "import/checks/finding_kind.h"
#include "import/common/source_row.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    struct Counts {
        std::size_t rows = 0;
        std::size_t within = 0;
        std::size_t lastRow = 0;  // 1 + the index of the row counted last
        std::size_t lastWithin = 0;
    };
    // Transparent, so that a word is looked up without a copy.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const {
            return std::hash<std::string_view>{}(word);
        }
    };
    const Counts* Find(std::string_view word) const;

    std::unordered_map<std::string, Counts, Hash, std::equal_to<>> counts_;
    mutable std::vector<std::string_view> sorted_;  // the words, made when first asked
};

// The rows' word counts: those the settings share, made when first asked.
std::shared_ptr<const WordCounts> WordCountsOf(CheckedRows rows, const CheckSettings& settings);
