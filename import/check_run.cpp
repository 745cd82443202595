#include "check_run.h"

#include "decisions.h"
#include "progress_line.h"
#include "row_check.h"
#include "row_reader.h"

#include <optional>

std::uint64_t Check(const ImportOptions& options, std::ostream& out) {
    std::vector<InputFile> inputs = OpenInputs(options);
    std::optional<Decisions> decisions;
    if (options.decisions) {
        decisions = ReadDecisions(*options.decisions);
    }
    ImportSummary summary;
    NoProgress progress;
    std::vector<SourceRow> rows = ReadAllRows(options, inputs, progress, summary);
    const std::vector<std::string> names = InputNames(inputs);
    if (decisions) {
        ApplyDecisions(*decisions, rows, names);
    }

    std::uint64_t reported = 0;
    for (const Finding& finding : FindSuspiciousRows(rows, names, options.generic)) {
        if (decisions && AcceptFor(*decisions, finding, names) != nullptr) {
            continue;
        }
        out << names[finding.input] << ':' << finding.line << ": " << finding.what << '\n';
        ++reported;
    }
    if (decisions) {
        for (const Decision& decision : decisions->list) {
            if (decision.uses == 0) {
                out << decisions->name << ':' << decision.line
                    << ": the decision changes no row and answers no finding\n";
                ++reported;
            }
        }
    }
    return reported;
}
