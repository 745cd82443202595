// squeeze-spaces: SqueezeSpaces (definition_text.h) on each row's text.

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
    .name = "squeeze-spaces",
    .summary = "As *--squeeze-spaces*, for the rows of the scope",
    .description = "Line breaks, tabs and runs of spaces inside their definitions become one "
                   "space, and the definitions are trimmed.",
    .tallies = {kTextsSqueezed},
    .apply = Apply};
