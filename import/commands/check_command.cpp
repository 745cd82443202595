#include "import/commands/check_command.h"

#include "import/commands/import_steps.h"
#include "import/commands/prepared_run.h"
#include "import/decisions/apply_decisions.h"
#include "import/decisions/decision_scope.h"

std::uint64_t Check(const ImportOptions& options, std::ostream& out) {
    PreparedRun run = PrepareRun(options);
    ImportSummary summary;
    NoProgress progress;
    const std::vector<SourceRow> rows = DecidedRows(options, run, progress, summary);
    const std::vector<std::string> scopeNames = ScopeNames(run.inputNames);

    std::uint64_t reported = 0;
    for (const Finding& finding : FindingsAmong(rows, run)) {
        if (run.decisions && AcceptFor(*run.decisions, finding, scopeNames) != nullptr) {
            continue;
        }
        out << run.inputNames[finding.input] << ':' << finding.line << ": " << finding.what
            << '\n';
        ++reported;
    }
    if (run.decisions) {
        for (const Decision& decision : run.decisions->list) {
            if (decision.uses == 0) {
                out << run.decisions->name << ':' << decision.line
                    << ": the decision changes no row and answers no finding\n";
                ++reported;
            }
        }
    }
    return reported;
}
