// doubled-word: blank-separated words compared, case aside.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/text_words.h"

#include <algorithm>

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        const std::vector<std::string_view> words = BlankWords(row.text);
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (std::any_of(words[i].begin(), words[i].end(), IsAsciiLetter) &&
                SameCaseAside(words[i], words[i - 1])) {
                return RowFinding("the word \"" + std::string(words[i]) + "\" twice: " +
                                      QuotedForMessage(row.text),
                                  std::string(words[i]));
            }
        }
        return std::nullopt;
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
