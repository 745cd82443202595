// Fuzz target for vantrel-import's library: the bytes are one or two CSV
// inputs and the options, imported into an OUTPUT in a scratch folder.
//
// Layout of an input: one byte of options, then, when --generic is on, its
// name up to the first newline or NUL, then the CSV input; with two inputs, the
// first form feed divides them.
//   bits 0-1  --delimiter: none (the header line decides), comma, semicolon, tab
//   bit 2     two inputs
//   bit 3     --generic
//   bit 4     OUTPUT exists before the import
//   bit 5     --force
//   bit 6     --layout flat, otherwise compact
//   bit 7     --check, then --explain for a few pairs, instead of the import,
//             with the groups and decisions of kGroups and kDecisions: every
//             kind of finding and every verb over the input
//
// Checked after each import: only ImportError escapes; its message names an
// input and a line that input has (or the input that is empty, the --generic
// name, OUTPUT that exists without --force); a failure leaves the folder as
// it was; a success adds OUTPUT and nothing else, and OUTPUT holds exactly
// the rows and manufacturers the summary counts. After --check and
// --explain: the same of what escapes; the folder is as it was; each line
// --check prints names an input and a line it has, or a line of the
// decisions, and there are as many as it counts; a second --check prints the
// same; --explain tells the pair and an answer.

#include "import/commands/check_command.h"
#include "import/commands/explain_command.h"
#include "import/commands/import_command.h"
#include "import/common/import_error.h"
#include "import/common/import_progress.h"
#include "invariant.h"
#include "lookup/code_database.h"
#include "scratch_folder.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Groups with terms, and decisions of every verb, for --check and --explain.
constexpr std::string_view kGroups =
    "GM: Chevrolet, GM, Buick -- one maker\n"
    "Chrysler: Dodge, Chrysler, Jeep -- one maker\n"
    "Ford: Ford, Lincoln -- one maker\n"
    "terms GM: theft deterrent, TAC -- GM's systems\n"
    "terms Chrysler: SKIM -- Chrysler's immobilizer\n";
constexpr std::string_view kDecisions =
    "squeeze-spaces * -- blanks inside\n"
    "prefix input1.csv if=lower-case text=P -- a lost P\n"
    "replace * if=ocr-letters of=H02 text=H02 with=HO2 -- a zero for an O\n"
    "replace * text=faultof with=\"fault of\" -- a blank lost\n"
    "replace * if=ending-colon text=\":\" with=\"\" -- an ending colon\n"
    "copy-of input1.csv make=Dodge group=Ford -- Ford's list\n"
    "leave-out * make=Chrysler if=other-group of=GM -- GM's list\n"
    "leave-out * if=maker-term of=GM -- GM's term\n"
    "leave-out * if=doubled-word -- a word twice\n"
    "leave-out input2.csv:2-9 if=run-together -- words run together\n"
    "prefer-specific * -- a specific text over a catch-all\n"
    "give * make=Family to=Chrysler,Dodge -- one family\n"
    "fill * group=Chrysler -- one list\n"
    "fill * group=GM -- one list\n"
    "accept * if=cut-off of=Corrupt -- a word\n"
    "accept * make=Jeep if=other-group of=GM -- a share\n";
// The pairs --explain tells: a fill refused, a fill, a family's row given.
constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
    {"Chrysler", "P1030"}, {"Buick", "P1694"}, {"Chrysler", "P1391"}};

// Where the --generic name ends; a name on a command line holds no NUL.
constexpr std::string_view kNameEnds("\n\0", 2);

struct Input {
    std::string name;  // the path, as messages name it
    std::string_view bytes;
};

// How many lines the input has, as messages count them: a last line without
// its newline counts too.
std::size_t LineCount(std::string_view bytes) {
    const auto newlines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return newlines + (!bytes.empty() && bytes.back() != '\n');
}

// Nothing but line ends, after a byte-order mark: no record at all.
bool HoldsNoRecord(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return bytes.find_first_not_of("\r\n") == std::string_view::npos;
}

// "<input>:<line>: ..." with a line that the input has, or one of the
// messages that name no line.
bool NamesAPlaceThatExists(std::string_view message, const std::vector<Input>& inputs,
                           const ImportOptions& options, bool outputExisted) {
    for (const Input& input : inputs) {
        if (!message.starts_with(input.name + ":")) {
            continue;
        }
        const std::string_view rest = message.substr(input.name.size() + 1);
        if (rest.starts_with(" empty;")) {
            return HoldsNoRecord(input.bytes);
        }
        std::size_t line = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
        const std::string_view after = rest.substr(static_cast<std::size_t>(end - rest.data()));
        return error == std::errc() && after.starts_with(": ") && line >= 1 &&
               line <= LineCount(input.bytes);
    }
    if (options.generic && message.starts_with("--generic " + *options.generic + ": ")) {
        return true;
    }
    return outputExisted && !options.force &&
           message.starts_with(options.output.string() + ": exists;");
}

std::uint64_t RowsIn(const fs::path& file) {
    sqlite3* connection = nullptr;
    std::int64_t rows = -1;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(connection, "select count(*) from dtc", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            rows = sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
    }
    sqlite3_close(connection);
    Require(rows >= 0, "OUTPUT can be read back");
    return static_cast<std::uint64_t>(rows);
}

void CheckSummary(const ImportSummary& summary, const fs::path& output) {
    std::uint64_t skipped = 0;
    for (const SkippedRows& reason : summary.skipped) {
        skipped += reason.count;
        Require(reason.firstPlaces.size() <= reason.count, "no more places than skipped rows");
    }
    Require(summary.rowsWritten == summary.rowsRead - skipped + summary.genericCopies,
            "every row read is written or skipped");
    Require(RowsIn(output) == summary.rowsWritten, "OUTPUT holds the rows the summary counts");
    Require(CodeDatabase(output).Manufacturers().size() == summary.manufacturers,
            "OUTPUT lists the manufacturers the summary counts");
}

// Each line "<file>:<line>: ..." with a line that an input or the decisions
// file has.
void CheckReports(std::string_view printed, std::uint64_t reported,
                  const std::vector<Input>& inputs, const Input& decisions) {
    std::uint64_t lines = 0;
    while (!printed.empty()) {
        const std::size_t end = printed.find('\n');
        Require(end != std::string_view::npos, "each report ends its line");
        const std::string_view report = printed.substr(0, end);
        printed.remove_prefix(end + 1);
        ++lines;
        bool named = false;
        std::vector<Input> files = inputs;
        files.push_back(decisions);
        for (const Input& file : files) {
            if (!report.starts_with(file.name + ":")) {
                continue;
            }
            const std::string_view rest = report.substr(file.name.size() + 1);
            std::size_t line = 0;
            const auto [at, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
            const std::string_view after = rest.substr(static_cast<std::size_t>(at - rest.data()));
            named = named || (error == std::errc() && after.starts_with(": ") && line >= 1 &&
                              line <= LineCount(file.bytes));
        }
        Require(named, "a report names an input or the decisions and a line it has: " +
                           std::string(report));
    }
    Require(lines == reported, "--check prints as many reports as it counts");
}

// --check twice, then --explain: writes nothing, reports places that exist.
void CheckAndExplain(ImportOptions& options, const ScratchFolder& folder,
                     const std::vector<Input>& inputs) {
    const Input groups{(folder.Path() / "groups.txt").string(), kGroups};
    const Input decisions{(folder.Path() / "decisions.txt").string(), kDecisions};
    WriteFile(groups.name, groups.bytes);
    WriteFile(decisions.name, decisions.bytes);
    options.groups = groups.name;
    options.decisions = decisions.name;
    const FolderContents before = ContentsOf(folder.Path());

    std::ostringstream printed;
    std::uint64_t reported = 0;
    try {
        reported = Check(options, printed);
    } catch (const ImportError& error) {
        Require(NamesAPlaceThatExists(error.what(), inputs, options, false),
                std::string("the message names an input and a line it has: ") + error.what());
        Require(ContentsOf(folder.Path()) == before, "a failed check leaves the folder as it was");
        return;
    } catch (const std::exception& error) {
        Require(false, std::string("only ImportError escapes --check, not: ") + error.what());
    }
    Require(ContentsOf(folder.Path()) == before, "--check writes nothing");
    CheckReports(printed.str(), reported, inputs, decisions);
    std::ostringstream again;
    Require(Check(options, again) == reported && again.str() == printed.str(),
            "a second --check prints the same");

    for (const auto& [make, code] : kPairs) {
        std::ostringstream told;
        try {
            Explain(options, make, code, told);
        } catch (const std::exception& error) {
            Require(false, std::string("--explain fails where --check did not: ") + error.what());
        }
        const std::string text = told.str();
        Require(text.starts_with(std::string(make) + " " + std::string(code) + "\nRows:\n") &&
                    text.find("\nAnswer:\n  ") != std::string::npos,
                "--explain tells the pair and an answer");
    }
    Require(ContentsOf(folder.Path()) == before, "--explain writes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    ScratchFolder folder;
    ImportOptions options;
    options.output = folder.Path() / "bus.db";
    constexpr char kDelimiters[] = {',', ';', '\t'};
    if ((flags & 3) != 0) {
        options.delimiter = kDelimiters[(flags & 3) - 1];
    }
    if ((flags & 8) != 0) {
        // As on the command line, an empty name is none.
        const std::size_t end = std::min(rest.find_first_of(kNameEnds), rest.size());
        if (end > 0) {
            options.generic = std::string(rest.substr(0, end));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const bool outputExisted = (flags & 16) != 0;
    options.force = (flags & 32) != 0;
    options.layout = (flags & 64) != 0 ? Layout::Flat : Layout::Compact;

    std::vector<std::string_view> parts;
    if ((flags & 4) != 0) {
        const std::size_t end = std::min(rest.find('\f'), rest.size());
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    parts.push_back(rest);
    std::vector<Input> inputs;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = "input" + std::to_string(i + 1) + ".csv";
        inputs.push_back({(folder.Path() / name).string(), parts[i]});
    }
    for (const Input& input : inputs) {
        WriteFile(input.name, input.bytes);
        options.inputs.push_back(input.name);
    }
    if ((flags & 128) != 0) {
        CheckAndExplain(options, folder, inputs);
        return 0;
    }
    if (outputExisted) {
        WriteFile(options.output, "an earlier OUTPUT");
    }
    const FolderContents before = ContentsOf(folder.Path());

    NoProgress progress;
    ImportSummary summary;
    try {
        summary = Import(options, progress);
    } catch (const ImportError& error) {
        Require(NamesAPlaceThatExists(error.what(), inputs, options, outputExisted),
                std::string("the message names an input and a line it has: ") + error.what());
        Require(ContentsOf(folder.Path()) == before, "a failed import leaves the folder as it was");
        return 0;
    } catch (const std::exception& error) {
        Require(false, std::string("only ImportError escapes, not: ") + error.what());
    }

    FolderContents after = ContentsOf(folder.Path());
    Require(after.contains("bus.db"), "a successful import leaves OUTPUT");
    after.erase("bus.db");
    FolderContents inputsOnly = before;
    inputsOnly.erase("bus.db");
    Require(after == inputsOnly, "a successful import adds OUTPUT and nothing else");
    CheckSummary(summary, options.output);
    Require(ContentsOf(folder.Path()).size() == inputs.size() + 1,
            "reading OUTPUT back leaves nothing beside it");
    return 0;
}
