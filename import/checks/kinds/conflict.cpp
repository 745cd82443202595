// conflict: each row whose text differs from an earlier row's of its
// manufacturer and code, naming the first such row.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"

#include <algorithm>
#include <map>

namespace {

void Find(const FindingKind& self, CheckedRows rows, const CheckSettings& settings,
          std::vector<Finding>& findings) {
    std::map<std::pair<std::string_view, std::string_view>, std::vector<const SourceRow*>> earlier;
    for (const SourceRow* row : rows) {
        std::vector<const SourceRow*>& before = earlier[{row->make, row->code}];
        const auto other = std::find_if(before.begin(), before.end(),
                                        [&](const SourceRow* e) { return e->text != row->text; });
        if (other != before.end()) {
            findings.push_back({row->input, row->line, &self, row->make,
                                RowSubject(*row) + QuotedForMessage(row->text) + " here, " +
                                    QuotedForMessage((*other)->text) + " at " +
                                    settings.inputNames[(*other)->input] + ":" +
                                    std::to_string((*other)->line)});
        }
        before.push_back(row);
    }
}

}  // namespace

extern const FindingKind kConflictFinding{
    .name = "conflict",
    .summary = "A manufacturer and code that two rows give different texts",
    .description = "Reported on the later row, naming the earlier; the window shows the last "
                   "row read.",
    .find = Find};
