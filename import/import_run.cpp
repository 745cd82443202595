#include "import_run.h"

#include "code_table.h"
#include "csv_reader.h"
#include "import_error.h"
#include "input_file.h"
#include "native_files.h"
#include "row_text.h"
#include "temporary_output.h"

namespace {

// How many places of skipped rows the summary names, per reason.
constexpr std::size_t kPlacesShown = 5;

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

// The rows of all inputs, one after the other, into the table.
class RowWriter {
public:
    RowWriter(const ImportOptions& options, CodeTable& table, ImportSummary& summary)
        : options_(options), table_(table), summary_(summary) {}

    void ReadInput(InputFile& input, ImportProgress& progress,
                   std::optional<std::uint64_t> total) {
        std::optional<Columns> columns;
        ReadCsv(
            input, options_.delimiter,
            [&](const CsvRecord& record) {
                if (!columns) {
                    columns = FindColumns(record.fields, options_.columns,
                                          input.Where(record.line));
                } else {
                    Row(input, *columns, record);
                }
            },
            [&](std::size_t bytes) {
                bytesRead_ += bytes;
                progress.Reading(summary_.rowsRead, bytesRead_, total);
            });
        if (!columns) {
            throw ImportError(input.Name() + ": empty; its first line must name the columns");
        }
        progress.Reading(summary_.rowsRead, bytesRead_, total);
    }

    std::uint64_t GenericRows() const { return genericRows_; }

private:
    void Row(const InputFile& input, const Columns& columns, const CsvRecord& record) {
        ++summary_.rowsRead;
        if (record.fields.size() < columns.FieldsNeeded()) {
            return Skip(SkipReason::TooFewFields, input, record.line);
        }
        const std::string_view manufacturer = Trimmed(record.fields[columns.bus]);
        if (manufacturer.empty()) {
            return Skip(SkipReason::NoManufacturer, input, record.line);
        }
        code_ = Trimmed(record.fields[columns.code]);
        if (code_.empty()) {
            return Skip(SkipReason::NoCode, input, record.line);
        }
        UpperCaseAscii(code_);
        const std::string& definition = record.fields[columns.definition];

        const bool windowCanLookUp = WindowCanLookUp(code_);
        summary_.codesWindowCannotLookUp += !windowCanLookUp;
        summary_.notUtf8 +=
            !(IsValidUtf8(manufacturer) && IsValidUtf8(code_) && IsValidUtf8(definition));
        genericRows_ += options_.generic && manufacturer == *options_.generic;
        table_.Insert(manufacturer, code_, definition, windowCanLookUp);
        ++summary_.rowsWritten;
    }

    void Skip(SkipReason reason, const InputFile& input, std::size_t line) {
        SkippedRows& skipped = summary_.skipped[static_cast<std::size_t>(reason)];
        ++skipped.count;
        if (skipped.firstPlaces.size() < kPlacesShown) {
            skipped.firstPlaces.push_back(input.Where(line));
        }
    }

    const ImportOptions& options_;
    CodeTable& table_;
    ImportSummary& summary_;
    std::string code_;  // reused from row to row
    std::uint64_t bytesRead_ = 0;
    std::uint64_t genericRows_ = 0;
};

}  // namespace

ImportSummary Import(const ImportOptions& options, ImportProgress& progress) {
    // Every input opens before anything is written.
    std::vector<InputFile> inputs;
    inputs.reserve(options.inputs.size());
    for (const std::string& argument : options.inputs) {
        inputs.emplace_back(argument);
    }
    const auto total = TotalSize(inputs);

    ImportSummary summary;
    TemporaryOutput output(options.output, options.force);
    CodeTable table(output.Path(), TextOf(options.output), options.layout);
    RowWriter writer(options, table, summary);
    for (InputFile& input : inputs) {
        writer.ReadInput(input, progress, total);
    }

    progress.Step("indexing");
    table.Arrange();
    summary.duplicates = table.Duplicates();
    if (options.generic) {
        if (writer.GenericRows() == 0) {
            throw ImportError("--generic " + *options.generic + ": no row has the manufacturer \"" +
                              *options.generic + "\"");
        }
        progress.Step("copying the generic codes");
        summary.genericCopies = table.CopyGenericRows(*options.generic);
        summary.rowsWritten += summary.genericCopies;
    }
    summary.manufacturers = table.Manufacturers();
    summary.definitionsStored = table.Definitions();
    progress.Step("writing to the disk");
    table.Finish();
    output.Commit();
    summary.fileBytes = output.Size();
    return summary;
}
