// accept: changes no row; AcceptFor (apply_decisions.h) finds it for a
// finding, of its kind and, with of=, about that.

#include "import/decisions/decision_verb.h"

extern const DecisionVerb kAcceptVerb{
    .name = "accept",
    .summary = "The findings of kind *if=* stay as they are",
    .description = "The rows are imported unchanged, and *--check* no longer reports those "
                   "findings: *accept dtc-makes-a.csv make=Honda if=copy -- Acura is "
                   "Honda's brand*. With *of=*, only the findings about that: *accept \\* "
                   "make=Jaguar if=other-group of=Ford -- Jaguar was Ford's* accepts Ford's "
                   "texts under Jaguar, and no other group's.",
    .needs = {DecisionWord::Condition},
    .whenNeedsMissing = "accept names the finding it accepts with if=",
    .anyKind = true};
