#pragma once

// The steps of an import, from its inputs to its table, for every command
// that reads the rows: read, the decisions (each in turn, fill among them),
// write and the generic copies. What each step does to a row goes to an
// observer (row_observer.h) when there is one: --explain's, which follows one
// pair through them; an import passes none.

#include "import/commands/import_options.h"
#include "import/commands/import_summary.h"
#include "import/commands/prepared_run.h"
#include "import/common/import_progress.h"
#include "import/common/row_observer.h"
#include "import/common/source_row.h"
#include "import/writing/code_table.h"

#include <vector>

// Every row of the inputs into the table, then the table arranged and given
// the generic copies; the summary counts what each step did. The rows go
// straight from the inputs into the table, unless the decisions or an
// observer need them all at hand. Throws ImportError.
void ImportRows(CodeTable& table, const ImportOptions& options, PreparedRun& run,
                ImportProgress& progress, ImportSummary& summary,
                RowObserver* observer = nullptr);

// Every row of the inputs, read as an import reads them, with the decisions
// applied (what they did goes into the summary): what --check looks at.
// Throws ImportError.
std::vector<SourceRow> DecidedRows(const ImportOptions& options, PreparedRun& run,
                                   ImportProgress& progress, ImportSummary& summary);
