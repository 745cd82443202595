// prefix: text= goes in front of each row's text, as it is.

#include "import/decisions/decision_verb.h"

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    rows.ForEachKept(decision, [&](SourceRow& row, std::size_t) {
        row.text.insert(0, decision.text);
        ++decision.uses;
        rows.Tally("texts mended");
    });
}

}  // namespace

extern const DecisionVerb kPrefixVerb{
    .name = "prefix",
    .summary = "The text of *text=* is put in front of the rows' definitions",
    .description = "For a lost first letter: *prefix dtc-makes-b.csv if=lower-case text=P -- "
                   "the source lost the leading P*.",
    .needs = {DecisionWord::Text},
    .tallies = {"texts mended"},
    .apply = Apply};
