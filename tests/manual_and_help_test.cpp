// vantrel-import(1)'s lists and --help are made from the registries of kinds,
// verbs and options: the committed page, with its lists written, names every
// entry with its text, and --help every kind and verb with its summary; a page
// that names a list that does not exist, or lacks one, fails the build.

#include "import/checks/finding_kind.h"
#include "import/cli/command_options.h"
#include "import/cli/help_text.h"
#include "import/cli/manual_lists.h"
#include "import/decisions/decision_verb.h"
#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;
const std::string kWriteManual = VANTREL_WRITE_MANUAL;

// How the page's lists begin an entry: the term, then its summary.
std::string EntryOf(std::string_view term, std::string_view summary) {
    return "\n" + std::string(term) + "\n\t" + std::string(summary) + ".";
}

TEST(Manual, NamesEveryKindVerbAndOptionWithItsText) {
    const std::string page = WithLists(ReadBytes(VANTREL_MANUAL_PAGE));
    for (const FindingKind* kind : FindingKinds()) {
        std::string entry = EntryOf("*" + std::string(kind->name) + "*", kind->summary);
        if (!kind->description.empty()) {
            entry += " " + std::string(kind->description);
        }
        EXPECT_NE(page.find(entry), std::string::npos) << kind->name;
    }
    for (const DecisionVerb* verb : DecisionVerbs()) {
        EXPECT_NE(page.find(EntryOf("*" + std::string(verb->name) + "*", verb->summary)),
                  std::string::npos)
            << verb->name;
    }
    for (const CommandOption* option : kCommandOptions) {
        const std::string_view last = option->names.substr(option->names.rfind(',') + 1);
        const bool listed = page.find("*" + std::string(last) + "*") != std::string::npos &&
                            page.find("\t" + std::string(option->summary) + ".") !=
                                std::string::npos;
        EXPECT_EQ(listed, !option->IsPositional()) << option->names;
    }
    EXPECT_NE(page.find("finding (*CHECK*):\n*spaces*, *lower-case*, "), std::string::npos);
    EXPECT_EQ(page.find("; @"), std::string::npos);
}

struct BadPageCase {
    const char* name;
    std::string page;
    std::string error;  // after "PAGE: "
};

const std::string kAllLists = "; @options\n; @finding-kinds\n; @if-kinds\n; @verbs\n";

class BadPageTest : public testing::TestWithParam<BadPageCase> {};

TEST_P(BadPageTest, FailsNamingWhatIsWrong) {
    TempFolder folder;
    WriteBytes(folder / "page.scd", GetParam().page);
    const ProgramRun run = RunProgram(
        {kWriteManual, (folder / "page.scd").string(), (folder / "written.scd").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.error, (folder / "page.scd").string() + ": " + GetParam().error + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "written.scd"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPageTest,
    testing::Values(
        BadPageCase{"NoSuchList", "x(1)\n\n" + kAllLists + "; @colours\n",
                    "line 7: no such list: colours"},
        BadPageCase{"AListMissing", "; @options\n; @finding-kinds\n; @if-kinds\n",
                    "the page has no list verbs (; @verbs)"}),
    kCaseName);

TEST(Manual, KeepsTheRestOfThePageAsItIs) {
    TempFolder folder;
    const std::string rest = "x(1)\n\n# NAME\n\nx - y\n\n; a comment of the page's own\n";
    WriteBytes(folder / "page.scd", rest + kAllLists + "\n# END\n");
    const ProgramRun run = RunProgram(
        {kWriteManual, (folder / "page.scd").string(), (folder / "written.scd").string()});
    ASSERT_EQ(run.status, 0) << run.error;
    const std::string written = ReadBytes(folder / "written.scd");
    EXPECT_TRUE(written.starts_with(rest + "*--generic* _NAME_\n\t")) << written;
    EXPECT_TRUE(written.ends_with("\n\n# END\n")) << written;
}

TEST(Help, ListsEveryKindAndVerbWithItsSummary) {
    const ProgramRun run = RunProgram({kImport, "--help"});
    EXPECT_EQ(run.status, 0);
    for (const FindingKind* kind : FindingKinds()) {
        EXPECT_NE(run.output.find("\n  " + std::string(kind->name) + " "), std::string::npos)
            << kind->name;
        EXPECT_NE(run.output.find(" " + PlainText(kind->summary) + "\n"), std::string::npos)
            << kind->name;
    }
    for (const DecisionVerb* verb : DecisionVerbs()) {
        EXPECT_NE(run.output.find("\n  " + std::string(verb->name) + " "), std::string::npos)
            << verb->name;
        EXPECT_NE(run.output.find(" " + PlainText(verb->summary) + "\n"), std::string::npos)
            << verb->name;
    }
    EXPECT_NE(run.output.find("  --layout compact|flat       How OUTPUT holds the rows: compact, "),
              std::string::npos)
        << run.output;
}

struct PlainCase {
    const char* name;
    std::string markup;
    std::string plain;
};

class PlainTextTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, DropsTheMarks) { EXPECT_EQ(PlainText(GetParam().markup), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextTest,
    testing::Values(PlainCase{"Bold", "with *--groups*, a row", "with --groups, a row"},
                    PlainCase{"Underlined", "_INPUT_:_LINE_: what", "INPUT:LINE: what"},
                    PlainCase{"Escaped", "scope \\* or _FILE_", "scope * or FILE"},
                    PlainCase{"Plain", "\"P1684\"", "\"P1684\""}),
    kCaseName);

}  // namespace
