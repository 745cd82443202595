#include "import/commands/import_command.h"

#include "common/utf8_path.h"
#include "import/commands/prepared_run.h"
#include "import/platform/temporary_output.h"
#include "import/reading/row_reader.h"
#include "import/writing/code_table.h"

ImportSummary Import(const ImportOptions& options, ImportProgress& progress) {
    PreparedRun run = PrepareRun(options);

    ImportSummary summary;
    TemporaryOutput output(options.output, options.force);
    CodeTable table(output.Path(), TextOf(options.output), options.layout);
    if (!run.decisions) {
        // Straight through, without holding the rows.
        ReadInputs(options, run.inputs, progress, summary,
                   [&](std::size_t, std::size_t, std::string_view make, std::string_view code,
                       std::string_view text, bool windowCanLookUp) {
                       table.Insert(make, code, text, windowCanLookUp);
                       ++summary.rowsWritten;
                   });
    } else {
        // The decisions need every row at hand: they compare rows across inputs.
        for (const SourceRow& row : DecidedRows(options, run, progress, summary)) {
            table.Insert(row.make, row.code, row.text, row.windowCanLookUp);
            ++summary.rowsWritten;
        }
    }

    progress.Step("indexing");
    table.Arrange();
    summary.duplicates = table.Duplicates();
    if (options.generic) {
        progress.Step("copying the generic codes");
        summary.genericCopies = table.CopyGenericRows(*options.generic);
        summary.rowsWritten += summary.genericCopies;
    }
    summary.manufacturers = table.Manufacturers();
    summary.definitionsStored = table.Definitions();
    progress.Step("writing to the disk");
    table.Finish();
    output.Commit();
    summary.fileBytes = output.Size();
    return summary;
}
