// terse: the rows of each code at hand, to look for a fuller text among the
// make's group's.

#include "import/checks/finding_kind.h"
#include "import/checks/rows_by_code.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"
#include "import/text/row_text.h"

#include <algorithm>
#include <memory>

namespace {

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto byCode = std::make_shared<const RowsByCode>(rows);
    return [byCode, &settings](const SourceRow& row) -> std::optional<RowFinding> {
        const std::string_view text = Trimmed(row.text);
        if (text.find_first_of(" \t\r\n") != std::string_view::npos) {
            return std::nullopt;
        }
        const LooseWords words = LooseWordsOf(text);
        if (words.size() != 1) {
            return std::nullopt;
        }
        const SourceRow* other = byCode->First(row.code, [&](const SourceRow& other) {
            if (!settings.groups.SameGroup(other.make, row.make)) {
                return false;
            }
            const LooseWords fuller = LooseWordsOf(other.text);
            return fuller.size() > 1 &&
                   std::find(fuller.begin(), fuller.end(), words[0]) != fuller.end();
        });
        if (other != nullptr) {
            return RowFinding("one word, where " + other->make + " at " +
                                  settings.inputNames[other->input] + ":" +
                                  std::to_string(other->line) + " gives " +
                                  QuotedForMessage(other->text) + ": " + QuotedForMessage(row.text),
                              std::string(text));
        }
        return std::nullopt;
    };
}

}  // namespace

extern const FindingKind kTerseFinding{
    .name = "terse",
    .summary = "A definition of one word, where its make or its group gives a fuller one",
    .description = "\"ECM\", where a row of the same code, of the same make or a make of its brand "
                   "group (*--groups*), gives a text of more words that holds that word "
                   "(\"ECM Malfunction (ETCS Circuit)\"), which the finding names.",
    .rowTest = Test};
