// give: each member gets a copy of the row where it has no row of its own for
// the code; the row itself is left out.

#include "import/decisions/decision_verb.h"

#include <map>
#include <set>

namespace {

void Apply(Decision& decision, DecisionRows& decided) {
    const std::vector<SourceRow>& rows = decided.Rows();
    std::map<std::string, std::set<std::string>> own;  // of the members only
    for (const std::string& member : decision.to) {
        own[member];
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!decided.IsLeftOut(i)) {
            if (const auto member = own.find(rows[i].make); member != own.end()) {
                member->second.insert(rows[i].code);
            }
        }
    }
    // A member has no row of its own for the code, so where its given row
    // stands among the rows changes no answer: they go after the others.
    std::vector<SourceRow> given;
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t i) {
        ++decision.uses;
        for (const std::string& member : decision.to) {
            if (!own[member].contains(row.code)) {
                SourceRow copy = row;
                copy.make = member;
                copy.from = row.make;
                given.push_back(std::move(copy));
                decided.Tally("rows given to family members");
            }
        }
        decided.LeaveOut(i);
        decided.Tally("rows left out");
    });
    decided.Add(std::move(given));
}

}  // namespace

extern const DecisionVerb kGiveVerb{
    .name = "give",
    .summary = "The rows of manufacturer *make=* go to the manufacturers of the *to=* list",
    .description = "Each of them gets the rows of the codes it has no row of its own for; "
                   "*make=* leaves the list. For a family entry given to its members: *give "
                   "dtc-makes-b.csv make=\"Dodge / Chrysler / Jeep\" to=Chrysler,Dodge,Jeep -- "
                   "one family*.",
    .needs = {DecisionWord::Make, DecisionWord::To},
    .tallies = {"rows given to family members", "rows left out"},
    .apply = Apply};
