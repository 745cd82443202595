// accept: the findings of kind if= in the scope stay as they are; the rows are
// imported unchanged (apply_decisions.h, AcceptFor); with of=, only those
// about it (another group's text of that group, a word).

#include "decision_verb.h"

extern const DecisionVerb kAcceptVerb{
    .name = "accept",
    .needs = {DecisionWord::Condition},
    .whenNeedsMissing = "accept names the finding it accepts with if=",
    .anyKind = true};
