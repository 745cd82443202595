#pragma once

// The verbs of a decisions file, as a registry: a verb is one file of verbs/
// and one line of decision_verbs.def. Each gives its name, what
// vantrel-import(1) and --help say of it, the words it needs besides its scope
// and reason, whether its if= may name every kind of finding, what it counts
// for the summary, and how it applies to the rows.

#include "import/decisions/decision.h"
#include "import/decisions/decision_rows.h"

#include <span>
#include <string_view>
#include <vector>

// The words a decision may hold after its scope.
enum class DecisionWord { Make, Condition, Of, Text, With, To, Group };

struct DecisionVerb {
    std::string_view name;
    // In scdoc markup, as a kind's (finding_kind.h): one line, and the rest.
    std::string_view summary;
    std::string_view description = {};
    // The parser refuses a decision of this verb without them...
    std::vector<DecisionWord> needs = {};
    // ...saying this; by default "VERB takes WORD and WORD".
    std::string_view whenNeedsMissing = {};
    // Whether if= may name every kind (answering findings does); otherwise only
    // the kinds of one row (finding_kind.h).
    bool anyKind = false;
    // Whether its group= may name a make that stands alone, a group of its
    // own; otherwise only a group of --groups.
    bool groupMayBeALoneMake = false;
    // What it counts, under the summary's names, in order.
    std::vector<std::string_view> tallies = {};
    // How it changes the rows; none for a verb that changes no row but answers
    // findings (accept).
    void (*apply)(Decision& decision, DecisionRows& rows) = nullptr;

    bool AnswersFindings() const { return apply == nullptr; }
};

// Every verb, in the order of the registry.
std::span<const DecisionVerb* const> DecisionVerbs();

// The verb of that name; none when there is no such verb.
const DecisionVerb* DecisionVerbNamed(std::string_view name);

// Every word a decision may hold, as the file writes it before its value:
// "make=", "if=", "of=", "text=", "with=", "to=", "group=".
std::string_view KeyOf(DecisionWord word);
inline constexpr DecisionWord kDecisionWords[] = {
    DecisionWord::Make, DecisionWord::Condition, DecisionWord::Of,   DecisionWord::Text,
    DecisionWord::With, DecisionWord::To,        DecisionWord::Group};

// Every tally the verbs count, each once, in the order of the verbs.
std::vector<std::string_view> DecisionTallyNames();
