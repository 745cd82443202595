#pragma once

// The summary an import prints at its end.

#include "import/commands/import_options.h"
#include "import/commands/import_summary.h"

#include <string>

std::string SummaryText(const ImportSummary& summary, const ImportOptions& options);
