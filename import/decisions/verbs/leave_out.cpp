// leave-out: the rows are not imported.

#include "import/decisions/decision_verb.h"

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    rows.ForEachKept(decision, [&](SourceRow&, std::size_t index) {
        rows.LeaveOut(index);
        ++decision.uses;
        rows.Tally("rows left out");
    });
}

}  // namespace

extern const DecisionVerb kLeaveOutVerb{
    .name = "leave-out",
    .summary = "The rows are not imported",
    .tallies = {"rows left out"},
    .apply = Apply};
