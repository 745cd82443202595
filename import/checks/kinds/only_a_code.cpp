// only-a-code: a definition that IsOnlyACode (definition_text.h).

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<std::string> {
        if (!IsOnlyACode(row.text)) {
            return std::nullopt;
        }
        return "the definition is only a code: " + QuotedForMessage(row.text);
    };
}

}  // namespace

extern const FindingKind kOnlyACodeFinding{
    .name = "only-a-code",
    .summary = "A definition that is only a code, such as \"P1684\"",
    .description = "It names another code, not what the code means.",
    .rowTest = Test};
