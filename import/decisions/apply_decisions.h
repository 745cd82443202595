#pragma once

// Applies a decisions file to the rows read (decision_rows.h), and finds the
// decision that answers a finding of the check.

#include "import/checks/finding_kind.h"
#include "import/common/row_observer.h"
#include "import/common/source_row.h"
#include "import/decisions/decision.h"
#include "import/decisions/decision_tallies.h"

#include <string>
#include <vector>

// Applies every decision that changes rows, in order, and counts their uses;
// returns what they counted. What each does to a row goes to the observer,
// when there is one.
DecisionTallies ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                               const CheckSettings& settings, RowObserver* observer = nullptr);

// The decision that answers the finding (an accept of its kind, in scope),
// counted as used; none when no decision does. `scopeNames` as ScopeNames
// (decision_scope.h) makes them.
const Decision* AcceptFor(Decisions& decisions, const Finding& finding,
                          const std::vector<std::string>& scopeNames);
