#include "import/cli/summary_text.h"

#include "common/utf8_path.h"
#include "import/text/number_text.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr int kLabelWidth = 34;
constexpr int kNumberWidth = 11;

constexpr std::array<const char*, kSkipReasons> kSkipReasonText = {
    "no manufacturer", "no code", "too few fields"};

void Line(std::ostringstream& out, const std::string& label, std::uint64_t number,
          const std::string& note = {}) {
    out << "  " << std::left << std::setw(kLabelWidth) << label << std::right
        << std::setw(kNumberWidth) << Grouped(number);
    if (!note.empty()) {
        out << "  " << note;
    }
    out << '\n';
}

std::string Joined(const std::vector<std::string>& places, std::uint64_t count) {
    std::string text;
    for (const std::string& place : places) {
        text += (text.empty() ? "" : ", ") + place;
    }
    return "(" + text + (count > places.size() ? ", ..." : "") + ")";
}

}  // namespace

std::string SummaryText(const ImportSummary& summary, const ImportOptions& options) {
    std::ostringstream out;
    out << "Wrote " << TextOf(options.output) << '\n';
    Line(out, "rows read", summary.rowsRead);
    Line(out, "rows written", summary.rowsWritten);
    Line(out, "manufacturers", summary.manufacturers);
    if (options.generic) {
        Line(out, "generic copies", summary.genericCopies,
             "(rows of \"" + *options.generic + "\" given to the others)");
    }
    Line(out, "duplicates", summary.duplicates,
         "(same manufacturer and code as an earlier row; the window shows the last)");
    std::uint64_t skipped = 0;
    for (const SkippedRows& reason : summary.skipped) {
        skipped += reason.count;
    }
    Line(out, "rows skipped", skipped);
    for (std::size_t reason = 0; reason < kSkipReasons; ++reason) {
        const SkippedRows& rows = summary.skipped[reason];
        if (rows.count > 0) {
            Line(out, std::string("  ") + kSkipReasonText[reason], rows.count,
                 Joined(rows.firstPlaces, rows.count));
        }
    }
    Line(out, "codes the window cannot look up", summary.codesWindowCannotLookUp,
         "(not \"P\" or \"U\" and four more characters)");
    Line(out, "rows not valid UTF-8", summary.notUtf8,
         "(the window shows them as Windows-1252)");
    if (options.squeezeSpaces || summary.textsSqueezed > 0) {
        Line(out, "texts squeezed", summary.textsSqueezed,
             "(line breaks, tabs and runs of spaces made one space)");
    }
    if (summary.decided) {
        for (const auto& [name, count] : summary.decided->All()) {
            Line(out, std::string(name), count, "(by the decisions)");
        }
    }
    if (summary.definitionsStored) {
        Line(out, "distinct definitions", *summary.definitionsStored, "(each stored once)");
    }
    Line(out, "file size", summary.fileBytes, "bytes");
    return out.str();
}
