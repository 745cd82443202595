// doubled-word: blank-separated words compared, case aside.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/text_words.h"

#include <algorithm>

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        std::string_view twice;
        std::string_view before;
        ForEachBlankWord(row.text, [&](std::string_view word) {
            if (std::any_of(word.begin(), word.end(), IsAsciiLetter) &&
                SameCaseAside(word, before)) {
                twice = word;
            }
            before = word;
            return twice.empty();
        });
        if (twice.empty()) {
            return std::nullopt;
        }
        return RowFinding("the word \"" + std::string(twice) + "\" twice: " +
                              QuotedForMessage(row.text),
                          std::string(twice));
    };
}

}  // namespace

extern const FindingKind kDoubledWordFinding{
    .name = "doubled-word",
    .summary = "The same word twice, one after the other",
    .description =
        "Only blanks between them, case aside (\"Sensor Circuit Circuit Range\", \"Last Test "
        "Failed Failed\"); a word with a letter in it, so that \"1 1\" in a list of numbers is "
        "none. The finding is about the word (*of=*).",
    .rowTest = Test};
