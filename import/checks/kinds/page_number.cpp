// page-number: the rows of each code at hand, to compare the text without its
// number with.

#include "import/checks/finding_kind.h"
#include "import/checks/rows_by_code.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"
#include "import/text/row_text.h"
#include "import/text/text_words.h"

#include <memory>

namespace {

constexpr std::size_t kFewestDigits = 2;

// The number at the end after a blank, and the text before it; none.
std::optional<std::pair<std::string_view, std::string_view>> EndingNumber(std::string_view text) {
    text = Trimmed(text);
    std::size_t digits = 0;
    while (digits < text.size() && IsAsciiDigit(text[text.size() - 1 - digits])) {
        ++digits;
    }
    const std::size_t at = text.size() - digits;
    if (digits < kFewestDigits || at == 0 || (text[at - 1] != ' ' && text[at - 1] != '\t')) {
        return std::nullopt;
    }
    return std::pair{text.substr(at), Trimmed(text.substr(0, at))};
}

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto byCode = std::make_shared<const RowsByCode>(rows);
    return [byCode, &settings](const SourceRow& row) -> std::optional<RowFinding> {
        const auto ending = EndingNumber(row.text);
        if (!ending) {
            return std::nullopt;
        }
        const LooseWords without = LooseWordsOf(ending->second);
        if (without.empty()) {
            return std::nullopt;
        }
        const SourceRow* other = byCode->First(row.code, [&](const SourceRow& other) {
            return &other != &row && NearlyTheSame(without, LooseWordsOf(other.text));
        });
        if (other != nullptr) {
            return RowFinding("a page number, " + std::string(ending->first) + ", at the end; " +
                                  settings.inputNames[other->input] + ":" +
                                  std::to_string(other->line) + " gives the text without it: " +
                                  QuotedForMessage(row.text),
                              std::string(ending->first));
        }
        return std::nullopt;
    };
}

}  // namespace

extern const FindingKind kPageNumberFinding{
    .name = "page-number",
    .summary = "A page number left at a definition's end",
    .description =
        "Where a list was taken from printed pages (\"... Open Circuit 42\"): the text ends in "
        "a number of two digits or more after a blank, and without it is nearly the same (see "
        "*TEXTS COMPARED LOOSELY*) as another row's text for the same code, which the finding "
        "names.",
    .rowTest = Test};
