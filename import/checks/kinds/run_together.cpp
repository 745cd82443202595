// run-together: the rows' words counted once for the rows at hand (WordCounts).

#include "import/checks/finding_kind.h"
#include "import/checks/word_counts.h"
#include "import/text/definition_text.h"
#include "import/text/text_words.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::size_t kRowsOfACasedPart = 5;
constexpr std::size_t kRowsOfAJoinedWord = 6;
constexpr std::size_t kRowsOfAPart = 20;
constexpr std::size_t kShortestPart = 2;
constexpr std::size_t kShortestWordAfterDigits = 3;

bool IsWord(const WordCounts& counts, std::string_view part, std::size_t rows) {
    return part.size() >= kShortestPart && counts.Rows(part) >= rows;
}

// The words run together in the run of letters, or empty.
std::string_view RunTogether(const WordCounts& counts, std::string_view text,
                             const LetterRun& run) {
    const std::string_view word = run.letters;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (IsLowerCase(word[i - 1]) && IsUpperCase(word[i])) {
            std::size_t end = i + 1;
            while (end < word.size() && !(IsLowerCase(word[end - 1]) && IsUpperCase(word[end]))) {
                ++end;
            }
            if (IsWord(counts, word.substr(0, i), kRowsOfACasedPart) &&
                IsWord(counts, word.substr(i, end - i), kRowsOfACasedPart)) {
                return word;
            }
            break;
        }
    }
    const bool plain = std::all_of(word.begin() + 1, word.end(), IsLowerCase);
    if (plain && counts.Rows(word) <= kRowsOfAJoinedWord) {
        for (std::size_t i = kShortestPart; i + kShortestPart <= word.size(); ++i) {
            if (IsWord(counts, word.substr(0, i), kRowsOfAPart) &&
                IsWord(counts, word.substr(i), kRowsOfAPart)) {
                return word;
            }
        }
    }
    if (run.at > 0 && IsAsciiDigit(text[run.at - 1]) && word.size() >= kShortestWordAfterDigits &&
        std::all_of(word.begin(), word.end(), IsLowerCase) && IsWord(counts, word, kRowsOfAPart)) {
        std::size_t first = run.at;
        while (first > 0 && IsAsciiDigit(text[first - 1])) {
            --first;
        }
        return text.substr(first, run.at + word.size() - first);
    }
    return {};
}

// The words run together in the text, or empty.
std::string_view RunTogether(const WordCounts& counts, std::string_view text) {
    std::string_view words;
    ForEachLetterRun(text, [&](const LetterRun& run) {
        words = RunTogether(counts, text, run);
        return words.empty();
    });
    return words;
}

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto counts = WordCountsOf(rows, settings);
    return [counts](const SourceRow& row) -> std::optional<RowFinding> {
        const std::string_view words = RunTogether(*counts, row.text);
        if (words.empty()) {
            return std::nullopt;
        }
        return RowFinding("words run together, \"" + std::string(words) +
                              "\": " + QuotedForMessage(row.text),
                          std::string(words));
    };
}

}  // namespace

extern const FindingKind kRunTogetherFinding{
    .name = "run-together",
    .summary = "Words run together, a blank lost between them",
    .description =
        "Inside a run of letters, a lower-case letter before a capital where both parts are "
        "words that five rows or more have (\"InternalTemperature\", \"managementECU\"); a "
        "word that six rows at most have and that is two words of two letters or more that "
        "twenty rows or more have (\"faultof\", \"circuitopen\"); or digits before a word of "
        "three lower-case letters or more that twenty rows or more have (\"bank 1range\"). A "
        "compound such as \"Liftgate\" is found too, and accepted as a word: the finding is "
        "about the word (*of=*).",
    .rowTest = Test};
