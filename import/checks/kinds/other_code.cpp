// other-code: the first code-like word of the text that is not the row's code.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/text_words.h"

namespace {

constexpr std::size_t kCodeLength = 5;

bool IsCodeCharacter(char c) { return IsAsciiDigit(c) || IsUpperCase(c); }

// The first code the text names that is not `own`, or empty.
std::string_view OtherCode(std::string_view text, std::string_view own) {
    for (std::size_t i = 0; i + kCodeLength <= text.size(); ++i) {
        const std::string_view word = text.substr(i, kCodeLength);
        const bool alone = (i == 0 || !IsAsciiLetterOrDigit(text[i - 1])) &&
                           (i + kCodeLength == text.size() ||
                            !IsAsciiLetterOrDigit(text[i + kCodeLength]));
        if (alone && std::string_view("PBCU").find(word[0]) != std::string_view::npos &&
            IsAsciiDigit(word[1]) && IsCodeCharacter(word[2]) && IsCodeCharacter(word[3]) &&
            IsCodeCharacter(word[4]) && word != own) {
            return word;
        }
    }
    return {};
}

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        if (IsOnlyACode(row.text)) {
            return std::nullopt;  // only-a-code's
        }
        const std::string_view code = OtherCode(row.text, row.code);
        if (code.empty()) {
            return std::nullopt;
        }
        return RowFinding("the definition names another code, " + std::string(code) + ": " +
                              QuotedForMessage(row.text),
                          std::string(code));
    };
}

}  // namespace

extern const FindingKind kOtherCodeFinding{
    .name = "other-code",
    .summary = "A definition that names another trouble code",
    .description = "P, B, C or U, a digit and three more digits or capitals, as a word of its "
                   "own, and not the row's code, in a text that is more than a code "
                   "(*only-a-code*): the next code's text run into this one (\"... "
                   "incorrect906 P1727 Fault in ...\"), or a range of codes. The finding is "
                   "about that code (*of=*).",
    .rowTest = Test};
