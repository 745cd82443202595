#include "import/commands/import_steps.h"

#include "import/decisions/apply_decisions.h"
#include "import/reading/row_reader.h"

namespace {

// The decisions step: each decision in turn, over every row read.
void Decide(std::vector<SourceRow>& rows, PreparedRun& run, ImportProgress& progress,
            ImportSummary& summary, RowObserver* observer) {
    if (run.decisions) {
        progress.Step("applying the decisions");
        summary.decided = ApplyDecisions(*run.decisions, rows, run.Settings(), observer);
        summary.textsSqueezed += summary.decided->Take(kTextsSqueezed);
    }
    if (observer != nullptr) {
        observer->Decided(rows);
    }
}

}  // namespace

void ImportRows(CodeTable& table, const ImportOptions& options, PreparedRun& run,
                ImportProgress& progress, ImportSummary& summary, RowObserver* observer) {
    // The decisions compare rows across inputs, so they need every row at hand.
    const bool held = run.decisions || observer != nullptr;
    std::vector<SourceRow> rows;
    ReadInputs(options, run.inputs, progress, summary, [&](const ReadRow& row) {
        if (!held) {
            table.Insert(row.make, row.code, row.text, row.windowCanLookUp);
            ++summary.rowsWritten;
            return;
        }
        rows.push_back(row.Kept());
        if (observer != nullptr) {
            observer->Read(rows.back());
        }
    });
    if (held) {
        Decide(rows, run, progress, summary, observer);
        for (const SourceRow& row : rows) {
            table.Insert(row.make, row.code, row.text, row.windowCanLookUp);
            ++summary.rowsWritten;
            if (observer != nullptr) {
                observer->Written(row);
            }
        }
        std::vector<SourceRow>().swap(rows);
    }

    progress.Step("indexing");
    table.Arrange();
    summary.duplicates = table.Duplicates();
    if (options.generic) {
        progress.Step("copying the generic codes");
        summary.genericCopies = table.CopyGenericRows(*options.generic, observer);
        summary.rowsWritten += summary.genericCopies;
    }
    summary.manufacturers = table.Manufacturers();
    summary.definitionsStored = table.Definitions();
}

std::vector<SourceRow> DecidedRows(const ImportOptions& options, PreparedRun& run,
                                   ImportProgress& progress, ImportSummary& summary) {
    std::vector<SourceRow> rows = ReadAllRows(options, run.inputs, progress, summary);
    Decide(rows, run, progress, summary, nullptr);
    return rows;
}
