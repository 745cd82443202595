// A definition that begins with a lower-case letter: its first letter was
// likely lost ("edal Position Sensor").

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

extern const FindingKind kLowerCaseFinding{.name = "lower-case", .rowTest = Test};
