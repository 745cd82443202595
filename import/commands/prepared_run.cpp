#include "import/commands/prepared_run.h"

#include "import/checks/find_findings.h"
#include "import/common/import_error.h"
#include "import/decisions/apply_decisions.h"
#include "import/decisions/decision_file.h"
#include "import/decisions/decision_verb.h"
#include "import/reading/row_reader.h"

namespace {

// A decision's group= names a group of the groups file, or for some verbs a
// make that is in none.
void RequireGroups(const Decisions& decisions, const BrandGroups& groups, bool haveGroups) {
    for (const Decision& decision : decisions.list) {
        if (decision.group && groups.Named(*decision.group) == nullptr &&
            !(decision.verb->groupMayBeALoneMake && groups.GroupOf(*decision.group) == nullptr)) {
            throw ImportError(decisions.name + ":" + std::to_string(decision.line) +
                              ": no such group: " + *decision.group +
                              (haveGroups ? "" : " (name the groups file with --groups)"));
        }
    }
}

}  // namespace

PreparedRun PrepareRun(const ImportOptions& options) {
    PreparedRun run;
    run.inputs = OpenInputs(options.inputs);
    run.inputNames = InputNames(run.inputs);
    if (options.groups) {
        run.groups = ReadBrandGroups(*options.groups);
    }
    if (options.decisions) {
        run.decisions = ReadDecisions(*options.decisions);
        RequireGroups(*run.decisions, run.groups, options.groups.has_value());
    }
    run.generic = options.generic;
    return run;
}

std::vector<Finding> FindingsAmong(const std::vector<SourceRow>& rows, const PreparedRun& run) {
    std::vector<const SourceRow*> checked;
    for (const SourceRow& row : rows) {
        if (!row.filled) {
            checked.push_back(&row);
        }
    }
    return FindSuspiciousRows(checked, run.Settings());
}

std::vector<SourceRow> DecidedRows(const ImportOptions& options, PreparedRun& run,
                                   ImportProgress& progress, ImportSummary& summary) {
    std::vector<SourceRow> rows = ReadAllRows(options, run.inputs, progress, summary);
    if (run.decisions) {
        progress.Step("applying the decisions");
        summary.decided = ApplyDecisions(*run.decisions, rows, run.Settings());
        summary.textsSqueezed += summary.decided->Take(kTextsSqueezed);
    }
    return rows;
}
