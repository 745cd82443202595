// replace: in the rows' texts, each text= becomes with= (which may be empty):
// a broken part mended ("lntake" to "Intake"), or the whole text where text=
// is all of it. A row whose text does not hold text= stays as it is.

#include "decision_verb.h"

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    const std::string& part = decision.text;
    const std::string& with = *decision.with;
    rows.ForEachKept(decision, [&](SourceRow& row, std::size_t) {
        std::size_t at = row.text.find(part);
        if (at == std::string::npos) {
            return;
        }
        while (at != std::string::npos) {
            row.text.replace(at, part.size(), with);
            at = row.text.find(part, at + with.size());
        }
        ++decision.uses;
        rows.Tally("texts mended");
    });
}

}  // namespace

extern const DecisionVerb kReplaceVerb{.name = "replace",
                                       .needs = {DecisionWord::Text, DecisionWord::With},
                                       .tallies = {"texts mended"},
                                       .apply = Apply};
