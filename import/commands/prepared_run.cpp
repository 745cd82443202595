#include "import/commands/prepared_run.h"

#include "import/checks/find_findings.h"
#include "import/decisions/decision_file.h"

PreparedRun PrepareRun(const ImportOptions& options) {
    PreparedRun run;
    run.inputs = OpenInputs(options.inputs);
    run.inputNames = InputNames(run.inputs);
    if (options.groups) {
        run.groups = ReadBrandGroups(*options.groups);
    }
    if (options.decisions) {
        run.decisions = ReadDecisions(*options.decisions, options.groups ? &run.groups : nullptr);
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
