// copy-of: the rows are a copy of group group='s list (or of a make that
// stands alone) filed under their make: the other-group finding takes them as
// no witness of whose text a text is, neither for their own group nor as the
// other group's. The rows stay; a leave-out after it takes those of them that
// are another group's. It counts the rows whose text a make of that group
// gives nearly for the same code, its evidence.

#include "decision_verb.h"
#include "loose_words.h"

#include <map>

namespace {

void Apply(Decision& decision, DecisionRows& decided) {
    const BrandGroups& groups = decided.Settings().groups;
    const BrandGroup* group = groups.Named(*decision.group);
    const auto ofTheGroup = [&](const std::string& make) {
        return group != nullptr ? groups.GroupOf(make) == group : make == *decision.group;
    };
    std::map<std::string, std::vector<LooseWords>> theirs;  // code: the group's texts
    for (const SourceRow* row : decided.Kept()) {
        if (ofTheGroup(row->make)) {
            theirs[row->code].push_back(LooseWordsOf(row->text));
        }
    }
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t) {
        row.copyOf = *decision.group;
        const LooseWords words = LooseWordsOf(row.text);
        for (const LooseWords& text : theirs[row.code]) {
            if (!words.empty() && NearlyTheSame(words, text)) {
                ++decision.uses;
                decided.Tally("rows named another group's copy");
                break;
            }
        }
    });
}

}  // namespace

extern const DecisionVerb kCopyOfVerb{.name = "copy-of",
                                      .needs = {DecisionWord::Make, DecisionWord::Group},
                                      .groupMayBeALoneMake = true,
                                      .tallies = {"rows named another group's copy"},
                                      .apply = Apply};
