#include "import/reading/row_reader.h"

#include "common/utf8_text.h"
#include "import/common/import_error.h"
#include "import/reading/csv_reader.h"
#include "import/reading/input_file.h"
#include "import/text/definition_text.h"
#include "import/text/row_text.h"
#include "lookup/code_entry.h"

namespace {

std::optional<std::uint64_t> TotalSize(const std::vector<InputFile>& inputs) {
    std::uint64_t total = 0;
    for (const InputFile& input : inputs) {
        if (!input.Size()) {
            return std::nullopt;
        }
        total += *input.Size();
    }
    return total;
}

// How many places of skipped rows the summary names, per reason.
constexpr std::size_t kPlacesShown = 5;

}  // namespace

void RowReader::ReadInput(std::size_t index, InputFile& input, ImportProgress& progress,
                          std::optional<std::uint64_t> total) {
    std::optional<::Columns> columns;
    ReadCsv(
        input, options_.delimiter,
        [&](const CsvRecord& record) {
            if (!columns) {
                columns = FindColumns(record.fields, options_.columns, input.Where(record.line));
                return;
            }
            ++counts_.rowsRead;
            if (record.fields.size() < columns->FieldsNeeded()) {
                return Skip(SkipReason::TooFewFields, input, record.line);
            }
            const std::string_view manufacturer = Trimmed(record.fields[columns->bus]);
            if (manufacturer.empty()) {
                return Skip(SkipReason::NoManufacturer, input, record.line);
            }
            code_ = Trimmed(record.fields[columns->code]);
            if (code_.empty()) {
                return Skip(SkipReason::NoCode, input, record.line);
            }
            UpperCaseAscii(code_);
            std::string_view definition = record.fields[columns->definition];
            if (options_.squeezeSpaces) {
                definition_ = definition;
                counts_.textsSqueezed += SqueezeSpaces(definition_);
                definition = definition_;
            }

            const bool windowCanLookUp = JudgeCodeEntry(code_) == CodeEntryState::Complete;
            counts_.codesWindowCannotLookUp += !windowCanLookUp;
            counts_.notUtf8 += !(IsUtf8(manufacturer) && IsUtf8(code_) && IsUtf8(definition));
            genericRows_ += options_.generic && manufacturer == *options_.generic;
            sink_({index, record.line, manufacturer, code_, definition, windowCanLookUp});
        },
        [&](std::size_t bytes) {
            bytesRead_ += bytes;
            progress.Reading(counts_.rowsRead, bytesRead_, total);
        });
    if (!columns) {
        throw ImportError(input.Name() + ": empty; its first line must name the columns");
    }
    progress.Reading(counts_.rowsRead, bytesRead_, total);
}

void RowReader::Skip(SkipReason reason, const InputFile& input, std::size_t line) {
    SkippedRows& skipped = counts_.skipped[static_cast<std::size_t>(reason)];
    ++skipped.count;
    if (skipped.firstPlaces.size() < kPlacesShown) {
        skipped.firstPlaces.push_back(input.Where(line));
    }
}

SourceRow ReadRow::Kept() const {
    return {.input = input,
            .line = line,
            .make = std::string(make),
            .code = std::string(code),
            .text = std::string(text),
            .windowCanLookUp = windowCanLookUp};
}

void ReadInputs(const ReadOptions& options, std::vector<InputFile>& inputs,
                ImportProgress& progress, ReadCounts& counts, const RowReader::Sink& sink) {
    const auto total = TotalSize(inputs);
    RowReader reader(options, counts, sink);
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        reader.ReadInput(index, inputs[index], progress, total);
    }
    if (options.generic && reader.GenericRows() == 0) {
        throw ImportError("--generic " + *options.generic + ": no row has the manufacturer \"" +
                          *options.generic + "\"");
    }
}

std::vector<SourceRow> ReadAllRows(const ReadOptions& options, std::vector<InputFile>& inputs,
                                   ImportProgress& progress, ReadCounts& counts) {
    std::vector<SourceRow> rows;
    ReadInputs(options, inputs, progress, counts,
               [&](const ReadRow& row) { rows.push_back(row.Kept()); });
    return rows;
}
