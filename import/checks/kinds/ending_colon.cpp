// A definition that ends with a colon ("PCM Backup Circuit Malfunction:"):
// the source's layout, where a list went on after it.

#include "definition_text.h"
#include "finding_kind.h"
#include "row_text.h"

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

extern const FindingKind kEndingColonFinding{.name = "ending-colon", .rowTest = Test};
