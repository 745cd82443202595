#pragma once

// One import from start to end: reads every input in order as one stream of
// rows, normalises them, applies the decisions, writes the output file and
// counts what it met. The output appears under its name only when everything
// succeeded.

#include "import/commands/import_options.h"
#include "import/commands/import_summary.h"
#include "import/common/import_progress.h"

// Throws ImportError; nothing on disk has changed then.
ImportSummary Import(const ImportOptions& options, ImportProgress& progress);
