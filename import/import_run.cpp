#include "import_run.h"

#include "code_table.h"
#include "decisions.h"
#include "input_file.h"
#include "native_files.h"
#include "row_reader.h"
#include "temporary_output.h"

ImportSummary Import(const ImportOptions& options, ImportProgress& progress) {
    // Every input opens, and the decisions are read, before anything is written.
    std::vector<InputFile> inputs = OpenInputs(options);
    std::optional<Decisions> decisions;
    if (options.decisions) {
        decisions = ReadDecisions(*options.decisions);
    }

    ImportSummary summary;
    TemporaryOutput output(options.output, options.force);
    CodeTable table(output.Path(), TextOf(options.output), options.layout);
    if (!decisions) {
        ReadInputs(options, inputs, progress, summary,
                   [&](std::size_t, std::size_t, std::string_view make, std::string_view code,
                       std::string_view text, bool windowCanLookUp) {
                       table.Insert(make, code, text, windowCanLookUp);
                       ++summary.rowsWritten;
                   });
    } else {
        // The decisions need every row at hand: they compare rows across inputs.
        std::vector<SourceRow> rows = ReadAllRows(options, inputs, progress, summary);
        progress.Step("applying the decisions");
        const DecisionCounts counts = ApplyDecisions(*decisions, rows, InputNames(inputs));
        summary.leftOut = counts.leftOut;
        summary.mended = counts.mended;
        summary.given = counts.given;
        summary.textsSqueezed += counts.squeezed;
        for (const SourceRow& row : rows) {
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
