#include "import/checks/word_counts.h"

#include "import/text/row_text.h"
#include "import/text/text_words.h"

#include <algorithm>

WordCounts::WordCounts(std::span<const SourceRow* const> rows) {
    // Each row counts once for a word: `lastRow` and `lastWithin` say which
    // row counted it last.
    std::string lowered;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string_view text = Trimmed(rows[index]->text);
        ForEachLetterRun(text, [&](const LetterRun& run) {
            if (run.at > 0 && IsAsciiDigit(text[run.at - 1])) {
                return true;
            }
            lowered.assign(run.letters);
            for (char& c : lowered) {
                c = IsUpperCase(c) ? static_cast<char>(c - 'A' + 'a') : c;
            }
            auto found = counts_.find(std::string_view(lowered));
            Counts& counts = found != counts_.end() ? found->second : counts_[lowered];
            if (counts.lastRow != index + 1) {
                counts.lastRow = index + 1;
                ++counts.rows;
            }
            if (run.at + run.letters.size() < text.size() && counts.lastWithin != index + 1) {
                counts.lastWithin = index + 1;
                ++counts.within;
            }
            return true;
        });
    }
}

const WordCounts::Counts* WordCounts::Find(std::string_view word) const {
    const std::string lowered = LowerCased(word);
    const auto found = counts_.find(std::string_view(lowered));
    return found == counts_.end() ? nullptr : &found->second;
}

std::size_t WordCounts::Rows(std::string_view word) const {
    const Counts* counts = Find(word);
    return counts == nullptr ? 0 : counts->rows;
}

std::size_t WordCounts::RowsWithinText(std::string_view word) const {
    const Counts* counts = Find(word);
    return counts == nullptr ? 0 : counts->within;
}

std::string WordCounts::LongerWord(std::string_view word, std::size_t extra,
                                   std::size_t rows) const {
    if (sorted_.empty()) {
        for (const auto& [known, counts] : counts_) {
            sorted_.push_back(known);
        }
        std::sort(sorted_.begin(), sorted_.end());
    }
    const std::string lowered = LowerCased(word);
    for (auto it = std::upper_bound(sorted_.begin(), sorted_.end(), std::string_view(lowered));
         it != sorted_.end() && it->starts_with(lowered); ++it) {
        if (it->size() <= lowered.size() + extra && counts_.find(*it)->second.rows >= rows) {
            return std::string(*it);
        }
    }
    return {};
}

std::shared_ptr<const WordCounts> WordCountsOf(CheckedRows rows, const CheckSettings& settings) {
    if (settings.shared == nullptr) {
        return std::make_shared<const WordCounts>(rows);
    }
    if (settings.shared->wordCounts == nullptr) {
        settings.shared->wordCounts = std::make_shared<const WordCounts>(rows);
    }
    return settings.shared->wordCounts;
}
