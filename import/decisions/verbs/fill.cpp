// fill: a sibling's shown row is the last kept row of its code; a brand with
// no rows at all is not made.

#include "import/decisions/decision_verb.h"

#include <map>
#include <set>

namespace {

void Apply(Decision& decision, DecisionRows& decided) {
    const BrandGroup& group = *decided.Settings().groups.Named(*decision.group);
    const std::set<std::string> members(group.members.begin(), group.members.end());
    const std::vector<SourceRow>& rows = decided.Rows();

    std::map<std::string, std::set<std::string>> own;  // brand: every code it has a row for
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!decided.IsLeftOut(i) && members.contains(rows[i].make)) {
            own[rows[i].make].insert(rows[i].code);
        }
    }
    // Each sibling's shown row of each code, and every such code.
    std::map<std::string, std::map<std::string, std::size_t>> shown;
    std::set<std::string> codes;
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t i) {
        if (members.contains(row.make) && row.windowCanLookUp) {
            shown[row.make][row.code] = i;
            codes.insert(row.code);
        }
    });

    std::vector<SourceRow> made;
    for (const std::string& brand : group.members) {
        if (!own.contains(brand)) {
            continue;
        }
        for (const std::string& code : codes) {
            if (own[brand].contains(code)) {
                continue;
            }
            const SourceRow* first = nullptr;
            bool siblingsDiffer = false;
            for (const std::string& sibling : group.members) {
                const auto found = shown[sibling].find(code);
                if (sibling == brand || found == shown[sibling].end()) {
                    continue;
                }
                const SourceRow& row = rows[found->second];
                siblingsDiffer = siblingsDiffer || (first != nullptr && row.text != first->text);
                first = first != nullptr ? first : &row;
            }
            if (first == nullptr) {
                continue;
            }
            SourceRow filled = *first;
            filled.make = brand;
            filled.from = first->make;
            filled.filled = true;
            made.push_back(std::move(filled));
            ++decision.uses;
            decided.Tally("rows filled from a sibling");
            decided.Tally("fills the sibling order decided", siblingsDiffer ? 1 : 0);
        }
    }
    decided.Add(std::move(made));
}

}  // namespace

extern const DecisionVerb kFillVerb{
    .name = "fill",
    .summary = "With *--groups*, the brands of the group *group=* answer each other's codes",
    .description =
        "Each brand of the group that has rows gets, for each code the window can look up "
        "that it has no row of its own for, the text its first sibling in the group's order "
        "has for the code (the one the window shows for that sibling), where any sibling has "
        "one. So a brand answers its group's text before the generic one. The rows of the "
        "scope may fill; the rows made are passed by *--check* and by the decisions after. "
        "The summary counts the rows filled, and those where siblings give different texts "
        "and the order decided.",
    .needs = {DecisionWord::Group},
    .tallies = {"rows filled from a sibling", "fills the sibling order decided"},
    .apply = Apply};
