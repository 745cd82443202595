#pragma once

// vantrel-import --check: reads the inputs as an import with the same options
// would, writes nothing, and reports each finding (checks/finding_kind.h).
// With a decisions file it applies its decisions first, as the import does,
// and then reports what they leave unanswered: findings that no decision
// accepts, and decisions that change no row and answer no finding.

#include "import/commands/import_options.h"

#include <cstdint>
#include <ostream>

// Prints one line per report, "FILE:LINE: what", and returns how many.
// Throws ImportError on input it cannot read, as an import does.
std::uint64_t Check(const ImportOptions& options, std::ostream& out);
