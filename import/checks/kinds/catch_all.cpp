// catch-all: the rows whose text is one of their input's catch-alls
// (catch_alls.h).

#include "import/checks/catch_alls.h"
#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/number_text.h"

#include <memory>

namespace {

RowTest Test(CheckedRows rows, const CheckSettings&) {
    auto catchAlls = std::make_shared<const CatchAlls>(rows);
    return [catchAlls](const SourceRow& row) -> std::optional<std::string> {
        const std::size_t codes = catchAlls->Codes(row);
        if (codes == 0) {
            return std::nullopt;
        }
        return row.make + " gives " + QuotedForMessage(row.text) + " to " + Grouped(codes) +
               " codes";
    };
}

}  // namespace

extern const FindingKind kCatchAllFinding{
    .name = "catch-all",
    .summary = "A text that one manufacturer gives to five codes or more of one input",
    .description = "Each of those rows is reported: a code deserves a text of its own, and "
                   "\"Automatic Transaxle\" says little of what one means. The decision "
                   "*prefer-specific* lets another input's specific text show.",
    .rowTest = Test};
