// prefer-specific: the catch-alls (catch_alls.h) are those of the rows kept
// when it applies.

#include "import/checks/catch_alls.h"
#include "import/decisions/decision_verb.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    const std::vector<SourceRow>& all = rows.Rows();
    const CatchAlls catchAlls(rows.Kept());
    // Make and code, as the rows themselves hold them: the rows kept.
    struct Hash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& key) const {
            return std::hash<std::string_view>{}(key.first) * 31 +
                   std::hash<std::string_view>{}(key.second);
        }
    };
    std::unordered_map<std::pair<std::string_view, std::string_view>, std::vector<std::size_t>,
                       Hash>
        byCode;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (rows.IsKept(i)) {
            byCode[{all[i].make, all[i].code}].push_back(i);
        }
    }
    std::vector<std::size_t> leave;
    rows.ForEachKept(decision, [&](SourceRow& row, std::size_t i) {
        if (catchAlls.Codes(row) == 0) {
            return;
        }
        const auto& same = byCode[{row.make, row.code}];
        if (std::any_of(same.begin(), same.end(), [&](std::size_t k) {
                const SourceRow& other = all[k];
                return other.input != row.input && other.text != row.text &&
                       catchAlls.Codes(other) == 0;
            })) {
            leave.push_back(i);
        }
    });
    for (const std::size_t i : leave) {
        rows.LeaveOut(i);
        ++decision.uses;
        rows.Tally("rows left out");
    }
}

}  // namespace

extern const DecisionVerb kPreferSpecificVerb{
    .name = "prefer-specific",
    .summary = "A catch-all row gives way to a specific text",
    .description = "A row whose text is a catch-all (*catch-all*) is left out where a row of "
                   "another input gives its manufacturer and code a text that is not a "
                   "catch-all there.",
    .tallies = {"rows left out"},
    .apply = Apply};
