#pragma once

// The rows of an import's inputs, read in order and normalised as every import
// does (manufacturers and codes trimmed, codes upper-cased, and with
// --squeeze-spaces the definitions squeezed), handed one by one to a sink.
// Rows without a manufacturer or a code are skipped and counted; the counts
// also say how many codes the window cannot look up and how many rows hold
// bytes that are not UTF-8.

#include "import/common/import_progress.h"
#include "import/common/source_row.h"
#include "import/reading/input_file.h"
#include "import/reading/read_counts.h"
#include "import/reading/read_options.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A row as the reader hands it over; the views are valid during the call only.
struct ReadRow {
    std::size_t input;
    std::size_t line;
    std::string_view make;
    std::string_view code;
    std::string_view text;
    bool windowCanLookUp;

    // The row, kept.
    SourceRow Kept() const;
};

class RowReader {
public:
    using Sink = std::function<void(const ReadRow& row)>;

    RowReader(const ReadOptions& options, ReadCounts& counts, Sink sink)
        : options_(options), counts_(counts), sink_(std::move(sink)) {}

    // Throws ImportError (input and line) on bad input.
    void ReadInput(std::size_t index, InputFile& input, ImportProgress& progress,
                   std::optional<std::uint64_t> total);

    std::uint64_t GenericRows() const { return genericRows_; }

private:
    void Skip(SkipReason reason, const InputFile& input, std::size_t line);

    const ReadOptions& options_;
    ReadCounts& counts_;
    Sink sink_;
    std::string code_;        // reused from row to row
    std::string definition_;  // reused when squeezed
    std::uint64_t bytesRead_ = 0;
    std::uint64_t genericRows_ = 0;
};

// Reads every input in order into the sink. Throws ImportError on bad input,
// and when --generic names a manufacturer that no row has.
void ReadInputs(const ReadOptions& options, std::vector<InputFile>& inputs,
                ImportProgress& progress, ReadCounts& counts, const RowReader::Sink& sink);

// Every row of the inputs, kept.
std::vector<SourceRow> ReadAllRows(const ReadOptions& options, std::vector<InputFile>& inputs,
                                   ImportProgress& progress, ReadCounts& counts);
