// lower-case: a definition whose first byte is a lower-case ASCII letter.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<std::string> {
        if (!BeginsLowerCase(row.text)) {
            return std::nullopt;
        }
        return "the definition begins with a lower-case letter: " + QuotedForMessage(row.text);
    };
}

}  // namespace

extern const FindingKind kLowerCaseFinding{
    .name = "lower-case",
    .summary = "A definition that begins with a lower-case letter",
    .description = "Its first letter was likely lost, as in \"edal Position Sensor\"; the decision "
                   "*prefix* puts it back.",
    .rowTest = Test};
