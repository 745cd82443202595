// ending-colon: the trimmed text's last byte.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/row_text.h"

namespace {

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        if (!Trimmed(row.text).ends_with(':')) {
            return std::nullopt;
        }
        return RowFinding("the definition ends with a colon: " + QuotedForMessage(row.text), ":");
    };
}

}  // namespace

extern const FindingKind kEndingColonFinding{
    .name = "ending-colon",
    .summary = "A definition that ends with a colon",
    .description = "\"PCM Backup Circuit Malfunction:\": the source's layout, where a list went "
                   "on after it.",
    .rowTest = Test};
