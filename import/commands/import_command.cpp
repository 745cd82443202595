#include "import/commands/import_command.h"

#include "common/utf8_path.h"
#include "import/commands/import_steps.h"
#include "import/commands/prepared_run.h"
#include "import/platform/temporary_output.h"
#include "import/writing/code_table.h"

ImportSummary Import(const ImportOptions& options, ImportProgress& progress) {
    PreparedRun run = PrepareRun(options);
    TemporaryOutput output(options.output, options.force);
    const std::unique_ptr<CodeTable> table =
        OpenCodeTable(output.Path(), TextOf(options.output), options.layout);
    ImportSummary summary;
    ImportRows(*table, options, run, progress, summary);
    progress.Step("writing to the disk");
    table->Finish();
    output.Commit();
    summary.fileBytes = output.Size();
    return summary;
}
