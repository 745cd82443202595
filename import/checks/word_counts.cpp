#include "import/checks/word_counts.h"

#include "import/text/row_text.h"
#include "import/text/text_words.h"

#include <unordered_set>

WordCounts::WordCounts(std::span<const SourceRow* const> rows) {
    std::unordered_set<std::string> inRow;
    std::unordered_set<std::string> within;
    for (const SourceRow* row : rows) {
        const std::string_view text = Trimmed(row->text);
        inRow.clear();
        within.clear();
        for (const LetterRun& run : LetterRuns(text)) {
            std::string word = LowerCased(run.letters);
            if (run.at + run.letters.size() < text.size()) {
                within.insert(word);
            }
            inRow.insert(std::move(word));
        }
        for (const std::string& word : inRow) {
            ++rows_[word];
        }
        for (const std::string& word : within) {
            ++within_[word];
        }
    }
    for (const auto& [word, count] : rows_) {
        words_.insert(word);
    }
}

std::size_t WordCounts::Rows(std::string_view word) const {
    const auto found = rows_.find(LowerCased(word));
    return found == rows_.end() ? 0 : found->second;
}

std::size_t WordCounts::RowsWithinText(std::string_view word) const {
    const auto found = within_.find(LowerCased(word));
    return found == within_.end() ? 0 : found->second;
}

std::string WordCounts::LongerWord(std::string_view word, std::size_t extra,
                                   std::size_t rows) const {
    const std::string lowered = LowerCased(word);
    for (auto it = words_.upper_bound(lowered); it != words_.end() && it->starts_with(lowered);
         ++it) {
        if (it->size() <= lowered.size() + extra && rows_.at(*it) >= rows) {
            return *it;
        }
    }
    return {};
}
