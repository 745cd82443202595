#pragma once

// Applies a decisions file to the rows read (decision_rows.h), and finds the
// decision that answers a finding of the check.

#include "import/checks/finding_kind.h"
#include "import/common/source_row.h"
#include "import/decisions/decision.h"
#include "import/decisions/decision_rows.h"
#include "import/decisions/decision_tallies.h"

#include <functional>
#include <string>
#include <vector>

// What the rows are after a decision, for a caller that follows them.
using AfterDecision = std::function<void(const Decision& decision, const DecisionRows& rows)>;

// Applies every decision that changes rows, in order, and counts their uses;
// returns what they counted.
DecisionTallies ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                               const CheckSettings& settings, const AfterDecision& after = {});

// The decision that answers the finding (an accept of its kind, in scope),
// counted as used; none when no decision does. `scopeNames` as ScopeNames
// (decision_scope.h) makes them.
const Decision* AcceptFor(Decisions& decisions, const Finding& finding,
                          const std::vector<std::string>& scopeNames);
