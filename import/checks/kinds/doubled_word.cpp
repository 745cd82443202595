// A doubled word: the same word twice, one after the other with only blanks
// between, case aside ("Sensor Circuit Circuit Range", "Last Test Failed
// Failed"); a word with a letter in it, so that "1 1" in a list of numbers is
// none.

#include "definition_text.h"
#include "finding_kind.h"
#include "text_words.h"

#include <algorithm>

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        const std::vector<std::string_view> words = BlankWords(row.text);
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (std::any_of(words[i].begin(), words[i].end(), IsAsciiLetter) &&
                LowerCased(words[i]) == LowerCased(words[i - 1])) {
                return RowFinding("the word \"" + std::string(words[i]) + "\" twice: " +
                                      QuotedForMessage(row.text),
                                  std::string(words[i]));
            }
        }
        return std::nullopt;
    };
}

}  // namespace

extern const FindingKind kDoubledWordFinding{.name = "doubled-word", .rowTest = Test};
