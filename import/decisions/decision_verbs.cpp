#include "import/decisions/decision_verb.h"

#include <algorithm>
#include <array>

#define DECISION_VERB(verb) extern const DecisionVerb verb;
#include "import/decisions/decision_verbs.def"
#undef DECISION_VERB

namespace {

constexpr std::array kVerbs = {
#define DECISION_VERB(verb) &verb,
#include "import/decisions/decision_verbs.def"
#undef DECISION_VERB
};

}  // namespace

std::span<const DecisionVerb* const> DecisionVerbs() { return kVerbs; }

const DecisionVerb* DecisionVerbNamed(std::string_view name) {
    const auto found = std::find_if(kVerbs.begin(), kVerbs.end(),
                                    [&](const DecisionVerb* verb) { return verb->name == name; });
    return found == kVerbs.end() ? nullptr : *found;
}

std::string_view KeyOf(DecisionWord word) {
    switch (word) {
    case DecisionWord::Make:
        return "make=";
    case DecisionWord::Condition:
        return "if=";
    case DecisionWord::Of:
        return "of=";
    case DecisionWord::Text:
        return "text=";
    case DecisionWord::With:
        return "with=";
    case DecisionWord::To:
        return "to=";
    case DecisionWord::Group:
        return "group=";
    }
    return {};
}

std::vector<std::string_view> DecisionTallyNames() {
    std::vector<std::string_view> names;
    for (const DecisionVerb* verb : kVerbs) {
        for (const std::string_view tally : verb->tallies) {
            if (std::find(names.begin(), names.end(), tally) == names.end()) {
                names.push_back(tally);
            }
        }
    }
    return names;
}
