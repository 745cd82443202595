// A catch-all (catch_alls.h): a text that one manufacturer gives to many codes
// of one input, where a code deserves a text of its own.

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

extern const FindingKind kCatchAllFinding{.name = "catch-all", .rowTest = Test};
