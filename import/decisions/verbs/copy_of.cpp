// copy-of: marks the rows (SourceRow::copyOf) and counts its evidence: the
// rows whose text a make of the group gives nearly for the same code.

#include "import/decisions/decision_verb.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <map>

namespace {

void Apply(Decision& decision, DecisionRows& decided) {
    const CheckSettings& settings = decided.Settings();
    const BrandGroup* group = settings.groups.Named(*decision.group);
    const auto ofTheGroup = [&](const std::string& make) {
        return group != nullptr ? settings.groups.GroupOf(make) == group : make == *decision.group;
    };
    std::map<std::string, std::vector<const SourceRow*>> theirs;  // code: the group's rows
    for (const SourceRow* row : decided.Kept()) {
        if (ofTheGroup(row->make)) {
            theirs[row->code].push_back(row);
        }
    }
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t) {
        row.copyOf = *decision.group;
        const auto& rows = theirs[row.code];
        if (std::any_of(rows.begin(), rows.end(), [&](const SourceRow* other) {
                return settings.NearlyTheSameText(row.text, other->text);
            })) {
            ++decision.uses;
            decided.Tally("rows named another group's copy");
        }
    });
}

}  // namespace

extern const DecisionVerb kCopyOfVerb{
    .name = "copy-of",
    .summary = "The rows of *make=* are a copy of the list of group *group=*",
    .description =
        "Another maker's list filed under this make, named with its evidence: *copy-of "
        "dtc-makes-a.csv:2482-2734 make=Chrysler group=GM -- Buick's texts for 227 of its 283 "
        "codes*. The rows stay; *other-group* takes them as no giver of any text, so that they "
        "vouch neither for their own group nor for the lists that copy them, and a *leave-out* "
        "after it takes those that are another group's. *group=* may also name a make that "
        "stands alone. It counts the rows whose text a make of that group gives nearly for "
        "the same code.",
    .needs = {DecisionWord::Make, DecisionWord::Group},
    .groupMayBeALoneMake = true,
    .tallies = {"rows named another group's copy"},
    .apply = Apply};
