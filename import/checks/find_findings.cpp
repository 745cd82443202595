#include "import/checks/find_findings.h"

#include <algorithm>
#include <tuple>

namespace {

void FindEachRow(const FindingKind& kind, CheckedRows rows, const CheckSettings& settings,
                 std::vector<Finding>& findings) {
    const RowTest test = kind.rowTest(rows, settings);
    for (const SourceRow* row : rows) {
        if (std::optional<RowFinding> found = test(*row)) {
            findings.push_back({row->input, row->line, &kind, row->make,
                                RowSubject(*row) + found->what, std::move(found->about)});
        }
    }
}

}  // namespace

std::vector<Finding> FindSuspiciousRows(CheckedRows rows, const CheckSettings& settings) {
    // Every kind looks at the same rows: what they share is made once.
    SharedOfRows shared;
    CheckSettings sharing = settings;
    sharing.shared = &shared;
    std::vector<Finding> findings;
    for (const FindingKind* kind : FindingKinds()) {
        if (kind->find != nullptr) {
            kind->find(*kind, rows, sharing, findings);
        } else {
            FindEachRow(*kind, rows, sharing, findings);
        }
    }
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.input, a.line) < std::tie(b.input, b.line);
    });
    return findings;
}
