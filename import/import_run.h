#pragma once

// One import from start to end: reads every input in order as one stream of
// rows, normalises them, writes the output file and counts what it met. The
// output appears under its name only when everything succeeded.

#include "column_map.h"
#include "file_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImportOptions {
    std::filesystem::path output;
    std::vector<std::string> inputs;  // file names, "-" for standard input
    std::optional<std::string> generic;  // the manufacturer whose rows serve all others
    bool force = false;                  // replace an existing output
    Layout layout = Layout::Compact;
    std::optional<char> delimiter;       // otherwise each input's header line decides
    ColumnNames columns;
    bool squeezeSpaces = false;  // line breaks, tabs and runs of spaces in definitions: one space
    std::optional<std::filesystem::path> decisions;  // a decisions file (decisions.h)
};

enum class SkipReason { NoManufacturer, NoCode, TooFewFields };
inline constexpr std::size_t kSkipReasons = 3;

struct SkippedRows {
    std::uint64_t count = 0;
    std::vector<std::string> firstPlaces;  // "input:line" of the first few
};

struct ImportSummary {
    std::uint64_t rowsRead = 0;  // data rows, header lines not counted
    std::uint64_t rowsWritten = 0;  // rows of dtc, generic copies included
    std::uint64_t manufacturers = 0;
    std::uint64_t genericCopies = 0;
    std::uint64_t duplicates = 0;  // rows whose manufacturer and code an earlier row has
    std::array<SkippedRows, kSkipReasons> skipped;  // by SkipReason
    std::uint64_t codesWindowCannotLookUp = 0;
    std::uint64_t notUtf8 = 0;  // rows with bytes that are not UTF-8
    std::uint64_t textsSqueezed = 0;  // by --squeeze-spaces or a decision
    std::optional<std::uint64_t> leftOut;  // rows, by the decisions
    std::uint64_t mended = 0;              // texts, by the decisions
    std::uint64_t given = 0;               // rows a family's members got, by the decisions
    std::optional<std::uint64_t> definitionsStored;  // compact: each distinct one once
    std::uint64_t fileBytes = 0;                     // the size of the file written
};

// How far an import has come, for a progress display.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    // After every block read. `total` is the size of all inputs, when each has one.
    virtual void Reading(std::uint64_t rows, std::uint64_t bytes,
                         std::optional<std::uint64_t> total) = 0;
    // Once the inputs are read: what the import does next.
    virtual void Step(std::string_view what) = 0;
};

// Throws ImportError; nothing on disk has changed then.
ImportSummary Import(const ImportOptions& options, ImportProgress& progress);
