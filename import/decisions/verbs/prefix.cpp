// prefix: text= goes in front of the rows' texts (a lost first letter).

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

extern const DecisionVerb kPrefixVerb{.name = "prefix",
                                      .needs = {DecisionWord::Text},
                                      .tallies = {"texts mended"},
                                      .apply = Apply};
