#pragma once

// What every command does first: every input opens and the decisions and
// groups are read before anything is written or reported, so a wrong name or
// a bad decision stops the command at once. The steps that follow are in
// import_steps.h.

#include "import/checks/finding_kind.h"
#include "import/commands/import_options.h"
#include "import/common/source_row.h"
#include "import/decisions/decision.h"
#include "import/groups/brand_groups.h"
#include "import/reading/input_file.h"

#include <optional>
#include <string>
#include <vector>

struct PreparedRun {
    std::vector<InputFile> inputs;
    std::vector<std::string> inputNames;  // as messages name them
    std::optional<Decisions> decisions;
    BrandGroups groups;  // none without --groups
    std::optional<std::string> generic;
    mutable LooseWordsCache looseWords;  // for every check and decision of the run

    // What the checks and decisions know besides the rows.
    CheckSettings Settings() const { return {inputNames, generic, groups, &looseWords}; }
};

// Throws ImportError.
PreparedRun PrepareRun(const ImportOptions& options);

// The findings of --check among the decided rows; a row a fill made is its
// sibling's, checked already.
std::vector<Finding> FindingsAmong(const std::vector<SourceRow>& rows, const PreparedRun& run);

