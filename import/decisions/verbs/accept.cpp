// accept: the findings of kind if= in the scope stay as they are; the rows are
// imported unchanged (apply_decisions.h, AcceptFor).

#include "import/decisions/decision_verb.h"

extern const DecisionVerb kAcceptVerb{
    .name = "accept",
    .needs = {DecisionWord::Condition},
    .whenNeedsMissing = "accept names the finding it accepts with if=",
    .anyKind = true};
