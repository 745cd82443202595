#include "import/decisions/apply_decisions.h"

#include "import/decisions/decision_rows.h"
#include "import/decisions/decision_scope.h"
#include "import/decisions/decision_verb.h"

DecisionTallies ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                               const CheckSettings& settings, RowObserver* observer) {
    DecisionTallies tallies(DecisionTallyNames());
    const std::vector<std::string> scopeNames = ScopeNames(settings.inputNames);
    DecisionRows decided(rows, settings, scopeNames, tallies, observer);
    for (std::size_t i = 0; i < decisions.list.size(); ++i) {
        Decision& decision = decisions.list[i];
        if (!decision.verb->AnswersFindings()) {
            decided.Deciding(i);
            decision.verb->apply(decision, decided);
        }
    }
    decided.Finish();
    return tallies;
}

const Decision* AcceptFor(Decisions& decisions, const Finding& finding,
                          const std::vector<std::string>& scopeNames) {
    for (Decision& decision : decisions.list) {
        if (decision.verb->AnswersFindings() && decision.condition == finding.kind &&
            (!decision.of || finding.IsAbout(*decision.of)) &&
            Scope(decision, scopeNames).Takes(finding.input, finding.line, finding.make)) {
            ++decision.uses;
            return &decision;
        }
    }
    return nullptr;
}
