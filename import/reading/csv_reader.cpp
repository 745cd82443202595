#include "import/reading/csv_reader.h"

#include "import/common/import_error.h"
#include "import/reading/input_file.h"

#include <csv.h>

#include <array>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnds = "\r\n";

// libcsv trims spaces and tabs around unquoted fields unless no byte counts
// as a space; fields are kept as written.
int NoSpaces(unsigned char) { return 0; }

// Strict: a stray quote or an unterminated quoted field is an error, not a
// guess at what was meant.
class Parser {
public:
    explicit Parser(char delimiter) {
        if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) {
            throw std::bad_alloc();
        }
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        csv_set_space_func(&parser_, NoSpaces);
    }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    csv_parser* get() { return &parser_; }

private:
    csv_parser parser_{};
};

// What libcsv's callbacks share. libcsv is C, so no exception may pass
// through it: one thrown by a handler waits here until the parse call returns.
struct Reading {
    const RecordHandler& onRecord;
    std::vector<std::string> fields{};  // reused from record to record
    std::size_t fieldCount = 0;
    std::size_t line = 1;        // of the next byte fed
    std::size_t recordLine = 0;  // where the record being read began
    bool inRecord = false;
    std::exception_ptr failure{};
};

void OnField(void* data, std::size_t size, void* state) {
    auto& reading = *static_cast<Reading*>(state);
    try {
        if (reading.fieldCount == reading.fields.size()) {
            reading.fields.emplace_back();
        }
        std::string& field = reading.fields[reading.fieldCount++];
        field.assign(size == 0 ? "" : static_cast<const char*>(data), size);
    } catch (...) {
        reading.failure = std::current_exception();
    }
}

void OnRecordEnd(int, void* state) {
    auto& reading = *static_cast<Reading*>(state);
    const std::size_t count = std::exchange(reading.fieldCount, 0);
    reading.inRecord = false;
    if (reading.failure) {
        return;
    }
    try {
        reading.onRecord(CsvRecord{std::span(reading.fields.data(), count), reading.recordLine});
    } catch (...) {
        reading.failure = std::current_exception();
    }
}

std::string ParseProblem(int error) {
    switch (error) {
    case CSV_EPARSE:
        return "malformed quoting: a quote inside an unquoted field, or text after a closing "
               "quote (a quote in a field is written twice, and the field put in quotes)";
    case CSV_ENOMEM:
    case CSV_ETOOBIG:
        return "a field too large to hold in memory";
    default:
        return csv_strerror(error);
    }
}

// Feeds the bytes one line at a time, so that every record knows its line.
void Feed(Parser& parser, Reading& reading, const InputFile& input, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view piece =
            bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
        if (!reading.inRecord && piece.find_first_not_of(kLineEnds) != std::string_view::npos) {
            reading.inRecord = true;
            reading.recordLine = reading.line;
        }
        if (csv_parse(parser.get(), piece.data(), piece.size(), OnField, OnRecordEnd, &reading) !=
            piece.size()) {
            throw ImportError(input.Where(reading.line) + ": " +
                              ParseProblem(csv_error(parser.get())));
        }
        if (reading.failure) {
            std::rethrow_exception(reading.failure);
        }
        if (end != std::string_view::npos) {
            ++reading.line;
        }
        bytes.remove_prefix(piece.size());
    }
}

}  // namespace

char DetectDelimiter(std::string_view headerLine) {
    std::array<std::size_t, 3> counts{};  // comma, semicolon, tab
    bool quoted = false;
    for (const char c : headerLine) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            counts[0] += c == ',';
            counts[1] += c == ';';
            counts[2] += c == '\t';
        }
    }
    if (counts[1] > counts[0] && counts[1] >= counts[2]) {
        return ';';
    }
    return counts[2] > counts[0] && counts[2] > counts[1] ? '\t' : ',';
}

void ReadCsv(InputFile& input, std::optional<char> delimiter, const RecordHandler& onRecord,
             const BytesHandler& onBytes) {
    std::vector<char> block(kBlockSize);
    const auto readBlock = [&]() {
        const std::size_t size = input.Read(block.data(), block.size());
        if (size > 0) {
            onBytes(size);
        }
        return std::string_view(block.data(), size);
    };

    // The whole first line before parsing starts: it decides the delimiter.
    std::string start;
    bool ended = false;
    while (start.find_first_of(kLineEnds) == std::string::npos) {
        const std::string_view bytes = readBlock();
        if (bytes.empty()) {
            ended = true;
            break;
        }
        start += bytes;
    }
    std::string_view head = start;
    if (head.starts_with(kByteOrderMark)) {
        head.remove_prefix(kByteOrderMark.size());
    }

    Parser parser(delimiter.value_or(DetectDelimiter(head.substr(0, head.find_first_of(kLineEnds)))));
    Reading reading{onRecord};
    Feed(parser, reading, input, head);
    while (!ended) {
        const std::string_view bytes = readBlock();
        ended = bytes.empty();
        Feed(parser, reading, input, bytes);
    }
    if (csv_fini(parser.get(), OnField, OnRecordEnd, &reading) != 0) {
        throw ImportError(input.Where(reading.recordLine) +
                          ": a quoted field in the record that begins on this line never ends "
                          "(no closing quote before the end of the input)");
    }
    if (reading.failure) {
        std::rethrow_exception(reading.failure);
    }
}
