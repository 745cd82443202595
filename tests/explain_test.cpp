// vantrel-import --explain MAKE CODE: small CSV files, decisions and groups,
// and what it tells of one pair, from the rows to what the window shows; it
// writes nothing. Then its usage errors.

#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;

struct ExplainCase {
    const char* name;
    std::vector<std::string> arguments;  // after --explain; the files below lie in the working folder
    std::string expected;                // standard output
};

const std::string kA =
    "Bus,ErrId,ErrInfo\n"
    "Generic,P0420,Catalyst System Efficiency Below Threshold\n"  // 2
    "Generic,P1391,Glow Plug Circuit Low Input\n"                 // 3
    "Chrysler,P1391,\"Wheel Speed Sensor 1,\nG-Sensor\"\n"        // 4, 5
    "Chrysler,P1281,Engine Is Cold Too Long\n"                    // 6
    "Buick,P1391,Wheel Speed Sensor 1 G-Sensor\n"                 // 7
    "Dodge,P1391,Intermittent Loss of CMP or CKP\n"               // 8
    "Dodge,P1398,Misfire Adaptive Numerator\n"                    // 9
    "Ford,P0420,Catalyst Bank 1\n"                                // 10
    "Ford,P0420,Catalyst System Efficiency Below Threshold Bank 1\n"  // 11
    "Ford,B1318,Battery Voltage Low\n"                            // 12
    "Dodge,P1030,Ignition coil 2 secondary circuit low\n"         // 13
    "Dodge,P1031,Ignition coil 3 secondary circuit low\n"         // 14
    "Dodge,P1032,Ignition coil 4 secondary circuit low\n"         // 15
    "Chrysler,P1031,Variable Valve Timing Solenoid Low\n"         // 16
    "Chrysler,P1032,Variable Valve Timing Solenoid High\n";       // 17
const std::string kGroups = "Chrysler: Dodge, Chrysler -- one maker\nGM: Buick -- one maker\n";
const std::string kDecisions =
    "squeeze-spaces * -- one line\n"
    "leave-out a.csv make=Chrysler if=other-group -- GM's text\n"
    "fill * group=Chrysler -- one list\n"
    "accept a.csv make=Ford if=conflict -- the later row shows\n";
std::vector<std::string> Explain(const std::string& make, const std::string& code) {
    return {make, code, "--generic", "Generic", "--groups",   "groups.txt",
            "--decisions", "decisions.txt", "a.csv"};
}

class ExplainTest : public testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainTest, TellsHowTheAnswerComesAbout) {
    TempFolder folder;
    WriteBytes(folder / "a.csv", kA);
    WriteBytes(folder / "groups.txt", kGroups);
    WriteBytes(folder / "decisions.txt", kDecisions);
    WriteBytes(folder / "b.csv", "Bus,ErrId,ErrInfo\nGeneric,P0420,Catalyst Efficiency\n");
    std::vector<std::string> arguments{kImport, "--explain"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = RunProgram(arguments, {.workingFolder = folder.path()});

    EXPECT_EQ(run.output, GetParam().expected);
    EXPECT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(run.error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplainTest,
    testing::Values(
        // Chrysler's GM text goes, and its sibling's text fills the code.
        ExplainCase{"FilledFromASibling",
                    Explain("Chrysler", "p1391"),
                    "Chrysler P1391\n"
                    "Rows:\n"
                    "  a.csv:4: \"Wheel Speed Sensor 1,\\nG-Sensor\"\n"
                    "Decisions:\n"
                    "  decisions.txt:1: squeeze-spaces * -- one line\n"
                    "    makes a.csv:4 \"Wheel Speed Sensor 1, G-Sensor\"\n"
                    "  decisions.txt:2: leave-out a.csv make=Chrysler if=other-group -- GM's "
                    "text\n"
                    "    leaves out a.csv:4\n"
                    "  decisions.txt:3: fill * group=Chrysler -- one list\n"
                    "    fills from a.csv:8, Dodge's row: \"Intermittent Loss of CMP or CKP\"\n"
                    "Answer:\n"
                    "  \"Intermittent Loss of CMP or CKP\"\n"
                    "    from a.csv:8, Dodge's row, filled by decisions.txt:3\n"},
        // Chrysler's own P1031 and P1032 say otherwise than Dodge's: Dodge's
        // list is another there, and no text is left for P1030.
        ExplainCase{"AFillRefused",
                    Explain("Chrysler", "P1030"),
                    "Chrysler P1030\n"
                    "Rows:\n"
                    "  none\n"
                    "Decisions:\n"
                    "  decisions.txt:3: fill * group=Chrysler -- one list\n"
                    "    refuses a.csv:13, Dodge's row: in P103_, Chrysler's own rows and Dodge's "
                    "differ on P1031 and P1032 and agree on none\n"
                    "Answer:\n"
                    "  none: the window shows \"No Definition Available\"\n"},
        ExplainCase{"TheLastOfTwoRowsAndItsFinding",
                    Explain("Ford", "P0420"),
                    "Ford P0420\n"
                    "Rows:\n"
                    "  a.csv:10: \"Catalyst Bank 1\"\n"
                    "  a.csv:11: \"Catalyst System Efficiency Below Threshold Bank 1\"\n"
                    "Findings:\n"
                    "  a.csv:11: Ford P0420: \"Catalyst System Efficiency Below Threshold Bank "
                    "1\" here, \"Catalyst Bank 1\" at a.csv:10\n"
                    "    accepted by decisions.txt:4: accept a.csv make=Ford if=conflict -- the "
                    "later row shows\n"
                    "Answer:\n"
                    "  \"Catalyst System Efficiency Below Threshold Bank 1\"\n"
                    "    from a.csv:11; the last of the pair's 2 rows\n"},
        ExplainCase{"TheGenericOne",
                    Explain("Buick", "P0420"),
                    "Buick P0420\nRows:\n  none\nAnswer:\n"
                    "  \"Catalyst System Efficiency Below Threshold\"\n"
                    "    from a.csv:2, the generic manufacturer's (--generic Generic): Buick has "
                    "no row of its own for P0420\n"},
        // A flat file copies every generic row; the window shows the last.
        ExplainCase{"TheGenericOneInAFlatFile",
                    {"Buick", "P0420", "--layout", "flat", "--generic", "Generic", "a.csv",
                     "b.csv"},
                    "Buick P0420\nRows:\n  none\nAnswer:\n"
                    "  \"Catalyst Efficiency\"\n"
                    "    from b.csv:2, the generic manufacturer's (--generic Generic): Buick has "
                    "no row of its own for P0420\n"},
        ExplainCase{"None",
                    Explain("Buick", "P0300"),
                    "Buick P0300\nRows:\n  none\nAnswer:\n"
                    "  none: the window shows \"No Definition Available\"\n"},
        ExplainCase{"NotInTheList",
                    Explain("Toyota", "P0420"),
                    "Toyota P0420\nRows:\n  none\nAnswer:\n"
                    "  none: Toyota is not in the window's list (no row has it)\n"},
        ExplainCase{"ACodeTheWindowCannotLookUp",
                    Explain("Ford", "B1318"),
                    "Ford B1318\nRows:\n  a.csv:12: \"Battery Voltage Low\"\nAnswer:\n"
                    "  none: the window cannot look up B1318 (not \"P\" or \"U\" and four more "
                    "characters)\n"},
        // Without the decisions: the rows as they are.
        ExplainCase{"WithoutDecisions",
                    {"Chrysler", "P1391", "a.csv"},
                    "Chrysler P1391\nRows:\n  a.csv:4: \"Wheel Speed Sensor 1,\\nG-Sensor\"\n"
                    "Findings:\n  a.csv:4: Chrysler P1391: a line break in the definition\n"
                    "    answered by no decision\n"
                    "Answer:\n  \"Wheel Speed Sensor 1,\\nG-Sensor\"\n    from a.csv:4\n"}),
    kCaseName);

TEST(ExplainErrors, UsageAndUnreadableInput) {
    TempFolder folder;
    WriteBytes(folder / "a.csv", kA);
    const ProgramRun oneWord =
        RunProgram({kImport, "--explain", "Ford"}, {.workingFolder = folder.path()});
    EXPECT_EQ(oneWord.status, 2);
    EXPECT_NE(oneWord.error.find("--explain"), std::string::npos) << oneWord.error;

    const ProgramRun withCheck = RunProgram({kImport, "--check", "--explain", "Ford", "P0420", "a.csv"},
                                            {.workingFolder = folder.path()});
    EXPECT_EQ(withCheck.status, 2);
    EXPECT_NE(withCheck.error.find("excludes"), std::string::npos) << withCheck.error;

    const ProgramRun missing = RunProgram({kImport, "--explain", "Ford", "P0420", "missing.csv"},
                                          {.workingFolder = folder.path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.error, "vantrel-import: missing.csv: cannot open: No such file or directory\n");
}

}  // namespace
