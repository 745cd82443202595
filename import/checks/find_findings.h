#pragma once

// `vantrel-import --check`'s search: every kind of finding (finding_kind.h)
// over every row.

#include "import/checks/finding_kind.h"

#include <vector>

// Every finding, in the order of inputs and lines, and on one row in the order
// of the kinds.
std::vector<Finding> FindSuspiciousRows(CheckedRows rows, const CheckSettings& settings);
