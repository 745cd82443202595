// squeeze-spaces: line breaks, tabs and runs of spaces in the rows' texts
// become one space, and the texts are trimmed, as --squeeze-spaces does.

#include "import/decisions/decision_verb.h"
#include "import/text/definition_text.h"

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    rows.ForEachKept(decision, [&](SourceRow& row, std::size_t) {
        if (SqueezeSpaces(row.text)) {
            ++decision.uses;
            rows.Tally(kTextsSqueezed);
        }
    });
}

}  // namespace

extern const DecisionVerb kSqueezeSpacesVerb{
    .name = "squeeze-spaces", .tallies = {kTextsSqueezed}, .apply = Apply};
