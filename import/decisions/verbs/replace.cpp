// replace: every occurrence of text= in a kept row of the scope.

#include "import/decisions/decision_verb.h"

#include <algorithm>
#include <functional>

namespace {

void Apply(Decision& decision, DecisionRows& rows) {
    const std::string& part = decision.text;
    const std::string& with = *decision.with;
    // Searched for in every row of the scope: a searcher that skips ahead.
    const std::boyer_moore_horspool_searcher searcher(part.begin(), part.end());
    const auto holdsPart = [&](const SourceRow& row) {
        return row.text.size() >= part.size() &&
               std::search(row.text.begin(), row.text.end(), searcher) != row.text.end();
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
