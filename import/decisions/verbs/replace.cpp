// replace: every occurrence of text= in a kept row of the scope.

#include "import/decisions/decision_verb.h"

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    const std::string& part = decision.text;
    const std::string& with = *decision.with;
    const auto holdsPart = [&](const SourceRow& row) {
        return row.text.find(part) != std::string::npos;
    };
    rows.ForEachKept(decision, holdsPart, [&](SourceRow& row, std::size_t) {
        std::size_t at = row.text.find(part);
        while (at != std::string::npos) {
            row.text.replace(at, part.size(), with);
            at = row.text.find(part, at + with.size());
        }
        ++decision.uses;
        rows.Tally("texts mended");
    });
}

}  // namespace

extern const DecisionVerb kReplaceVerb{
    .name = "replace",
    .summary = "In the rows' texts, each *text=* becomes *with=*",
    .description =
        "A broken part mended (*replace \\* if=ocr-letters of=H02 text=H02 with=HO2*), or the "
        "whole text where *text=* is all of it; *with=\"\"* takes the part away. A row whose "
        "text does not hold *text=* stays as it is. A mend never gives a text a meaning no "
        "source gives it: where the sound text is not known, leave the row out.",
    .needs = {DecisionWord::Text, DecisionWord::With},
    .tallies = {"texts mended"},
    .apply = Apply};
