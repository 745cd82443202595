#include "import/decisions/apply_decisions.h"

#include "import/decisions/decision_rows.h"
#include "import/decisions/decision_scope.h"
#include "import/decisions/decision_verb.h"

DecisionTallies ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                               const CheckSettings& settings, const AfterDecision& after) {
    DecisionTallies tallies(DecisionTallyNames());
    const std::vector<std::string> scopeNames = ScopeNames(settings.inputNames);
    DecisionRows decided(rows, settings, scopeNames, tallies);
    for (Decision& decision : decisions.list) {
        if (!decision.verb->AnswersFindings()) {
            decision.verb->apply(decision, decided);
            if (after) {
                after(decision, decided);
            }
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
