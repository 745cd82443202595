// cut-off: the rows' words counted once for the rows at hand (WordCounts).

#include "import/checks/finding_kind.h"
#include "import/checks/word_counts.h"
#include "import/text/definition_text.h"
#include "import/text/row_text.h"
#include "import/text/text_words.h"

#include <memory>

namespace {

constexpr std::size_t kShortestCutWord = 4;
constexpr std::size_t kLettersCutOff = 2;
constexpr std::size_t kRowsOfTheWholeWord = 10;

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto counts = WordCountsOf(rows, settings);
    return [counts](const SourceRow& row) -> std::optional<RowFinding> {
        const std::string_view text = Trimmed(row.text);
        // The last run of letters, where it ends the text.
        std::size_t first = text.size();
        while (first > 0 && IsAsciiLetter(text[first - 1])) {
            --first;
        }
        if (first == text.size()) {
            return std::nullopt;
        }
        const std::string_view last = text.substr(first);
        if (last.size() < kShortestCutWord || counts->RowsWithinText(last) > 0) {
            return std::nullopt;
        }
        const std::string whole = counts->LongerWord(last, kLettersCutOff, kRowsOfTheWholeWord);
        if (whole.empty()) {
            return std::nullopt;
        }
        return RowFinding("the definition is cut off: \"" + std::string(last) +
                              "\" is no word of the data, but begins \"" + whole +
                              "\": " + QuotedForMessage(row.text),
                          std::string(last));
    };
}

}  // namespace

extern const FindingKind kCutOffFinding{
    .name = "cut-off",
    .summary = "A definition cut off inside its last word",
    .description =
        "\"Tachometer Circuit High Voltag\": the last word, of four letters or more, stands in "
        "no row of the inputs but at a text's end, and is the beginning of a word one or two "
        "letters longer that ten rows or more have. A word that ends texts only (\"Corrupt\") "
        "is found too, and accepted as a word (*of=*).",
    .rowTest = Test};
