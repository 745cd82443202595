#pragma once

// What an import met and wrote, for the summary it prints (cli/summary_text.h).

#include "import/decisions/decision_tallies.h"
#include "import/reading/read_counts.h"

#include <cstdint>
#include <optional>

struct ImportSummary : ReadCounts {
    std::uint64_t rowsWritten = 0;  // rows of dtc, generic copies included
    std::uint64_t manufacturers = 0;
    std::uint64_t genericCopies = 0;
    std::uint64_t duplicates = 0;  // rows whose manufacturer and code an earlier row has
    std::optional<DecisionTallies> decided;  // what the decisions did, when there were any
    std::optional<std::uint64_t> definitionsStored;  // compact: each distinct one once
    std::uint64_t fileBytes = 0;                     // the size of the file written
};
