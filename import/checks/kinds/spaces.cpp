// spaces: blanks inside a definition, as BlanksInside (definition_text.h)
// names them.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<std::string> {
        const std::string_view blanks = BlanksInside(row.text);
        if (blanks.empty()) {
            return std::nullopt;
        }
        return std::string(blanks) + " in the definition";
    };
}

}  // namespace

extern const FindingKind kSpacesFinding{
    .name = "spaces",
    .summary = "A line break, tab or run of spaces inside a definition",
    .description = "Left over from a source's layout, where the window shows one line; "
                   "*--squeeze-spaces* or the decision *squeeze-spaces* makes each one space.",
    .rowTest = Test};
