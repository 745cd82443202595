// A definition that is a trouble code and nothing else ("P1684"): another
// code, not what the code means.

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

extern const FindingKind kOnlyACodeFinding{.name = "only-a-code", .rowTest = Test};
