// vantrel-import --decisions and --squeeze-spaces: small CSV files and a
// decisions file, imported, and the rows the file then holds, one case for
// each verb; and decisions files it refuses, with the line it refuses.

#include "support/fixture_files.h"
#include "support/imported_file.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <map>

using namespace std::string_literals;

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;
constexpr const char* kHeader = "Bus,ErrId,ErrInfo\n";

struct DecisionCase {
    const char* name;
    std::string decisions;  // the file's text; none when empty
    std::vector<std::string> options;
    std::vector<CodeRow> expected;  // in input order
    std::map<std::string, std::uint64_t> counts{};  // summary label -> number
    std::string groups{};  // a groups file's text, for --groups; none when empty
    std::string c{};       // a third input, c.csv, read after the others; none when empty
};

// Two inputs: a.csv, then b.csv.
const std::string kA = kHeader +
                       "Honda,P1705,TCM A/T Gear Position Switch Circuit Shorted\n"s +
                       "Audi,P0300,\"Worn out spark plugs,\n  ignition wires\"\n"
                       "Generic,P1682,P1684\n"
                       "Chrysler,P1281,Engine Is Cold Too Long\n";
const std::string kB = kHeader +
                       "Honda,P1705,Automatic Transaxle\nHonda,P1706,Automatic Transaxle\n"s +
                       "Honda,P1707,Automatic Transaxle\nHonda,P1708,Automatic Transaxle\n"
                       "Honda,P1709,Automatic Transaxle\n"
                       "Audi,P1600,ower Supply  (B+)\n"
                       "Dodge / Chrysler / Jeep,P1281,Engine is cold too long\n"
                       "Dodge / Chrysler / Jeep,P1282,Fuel pump relay control circuit\n";

class DecisionTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionTest, ImportsTheRowsAsDecided) {
    TempFolder folder;
    WriteBytes(folder / "a.csv", kA);
    WriteBytes(folder / "b.csv", kB);
    std::vector<std::string> arguments{kImport};
    if (!GetParam().decisions.empty()) {
        WriteBytes(folder / "decisions.txt", GetParam().decisions);
        arguments.insert(arguments.end(), {"--decisions", "decisions.txt"});
    }
    if (!GetParam().groups.empty()) {
        WriteBytes(folder / "groups.txt", GetParam().groups);
        arguments.insert(arguments.end(), {"--groups", "groups.txt"});
    }
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    arguments.insert(arguments.end(), {"bus.db", "a.csv", "b.csv"});
    if (!GetParam().c.empty()) {
        WriteBytes(folder / "c.csv", GetParam().c);
        arguments.push_back("c.csv");
    }
    const ProgramRun run = RunProgram(arguments, {.workingFolder = folder.path()});

    ASSERT_EQ(run.status, 0) << run.error;
    std::vector<CodeRow> rows = RowsOf(folder / "bus.db");
    // Only the rows the case is about: Honda's catch-alls are the same in all.
    std::erase_if(rows, [](const CodeRow& row) { return row.code > "P1705" && row.bus == "Honda"; });
    EXPECT_EQ(rows, InKeyOrder(GetParam().expected));
    for (const auto& [label, number] : GetParam().counts) {
        EXPECT_EQ(SummaryCount(run.output, label), number) << label << " in\n" << run.output;
    }
}

const std::vector<CodeRow> kAsTheyCome = {
    {"Honda", "P1705", "TCM A/T Gear Position Switch Circuit Shorted"},
    {"Audi", "P0300", "Worn out spark plugs,\n  ignition wires"},
    {"Generic", "P1682", "P1684"},
    {"Chrysler", "P1281", "Engine Is Cold Too Long"},
    {"Honda", "P1705", "Automatic Transaxle"},
    {"Audi", "P1600", "ower Supply  (B+)"},
    {"Dodge / Chrysler / Jeep", "P1281", "Engine is cold too long"},
    {"Dodge / Chrysler / Jeep", "P1282", "Fuel pump relay control circuit"},
};

std::vector<CodeRow> With(std::vector<CodeRow> rows, std::size_t index, CodeRow row) {
    rows[index] = std::move(row);
    return rows;
}

std::vector<CodeRow> Without(std::vector<CodeRow> rows, std::size_t index) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionTest,
    testing::Values(
        DecisionCase{"NoDecisions", "", {}, kAsTheyCome},
        DecisionCase{"SqueezeSpacesOption",
                     "",
                     {"--squeeze-spaces"},
                     With(With(kAsTheyCome, 1, {"Audi", "P0300", "Worn out spark plugs, ignition wires"}),
                          5, {"Audi", "P1600", "ower Supply (B+)"}),
                     {{"texts squeezed", 2}}},
        DecisionCase{"SqueezeSpacesInOneFile",
                     "squeeze-spaces b.csv -- b's layout\n",
                     {},
                     With(kAsTheyCome, 5, {"Audi", "P1600", "ower Supply (B+)"}),
                     {{"texts squeezed", 1}}},
        DecisionCase{"LeaveOutAMakeOfOneFile",
                     "# comments and blank lines\n\nleave-out a.csv make=Audi -- cause lists\n",
                     {},
                     Without(kAsTheyCome, 1),
                     {{"rows left out", 1}}},
        DecisionCase{"LeaveOutOnlyACode",
                     "leave-out * if=only-a-code -- another code\n",
                     {},
                     Without(kAsTheyCome, 2)},
        DecisionCase{"LeaveOutOneRow",
                     "leave-out b.csv:7 -- this row\n",
                     {},
                     Without(kAsTheyCome, 5)},
        DecisionCase{"LeaveOutARangeOfLines",
                     "leave-out b.csv:7-8 -- these rows\n",
                     {},
                     Without(Without(kAsTheyCome, 6), 5)},
        DecisionCase{"PrefixTheRowFirstThenTheRule",
                     "prefix b.csv:7 text=\"P \" -- a word of its own\n"
                     "prefix b.csv if=lower-case text=P -- lost P\n",
                     {},
                     With(kAsTheyCome, 5, {"Audi", "P1600", "P ower Supply  (B+)"}),
                     {{"texts mended", 1}}},
        DecisionCase{"PrefixLowerCase",
                     "prefix * if=lower-case text=P -- lost P\n",
                     {},
                     With(kAsTheyCome, 5, {"Audi", "P1600", "Power Supply  (B+)"})},
        DecisionCase{"PreferSpecific",
                     "prefer-specific * -- the specific text shows\n",
                     {},
                     Without(kAsTheyCome, 4),
                     {{"rows left out", 1}}},
        DecisionCase{"GiveAFamilysRowsToItsMembers",
                     "give * make=\"Dodge / Chrysler / Jeep\" to=Chrysler,Dodge,Jeep -- one family\n",
                     {},
                     {{"Honda", "P1705", "TCM A/T Gear Position Switch Circuit Shorted"},
                      {"Audi", "P0300", "Worn out spark plugs,\n  ignition wires"},
                      {"Generic", "P1682", "P1684"},
                      {"Chrysler", "P1281", "Engine Is Cold Too Long"},
                      {"Honda", "P1705", "Automatic Transaxle"},
                      {"Audi", "P1600", "ower Supply  (B+)"},
                      {"Dodge", "P1281", "Engine is cold too long"},
                      {"Jeep", "P1281", "Engine is cold too long"},
                      {"Chrysler", "P1282", "Fuel pump relay control circuit"},
                      {"Dodge", "P1282", "Fuel pump relay control circuit"},
                      {"Jeep", "P1282", "Fuel pump relay control circuit"}},
                     {{"rows given to family members", 5}, {"rows left out", 2}}},
        DecisionCase{"ByteOrderMarkFirst",
                     "\xEF\xBB\xBF# Notepad begins a file with a mark\nleave-out a.csv make=Audi -- cause lists\n",
                     {},
                     Without(kAsTheyCome, 1),
                     {{"rows left out", 1}}},
        // Each brand with rows gets its siblings' texts for the codes it lacks,
        // the first sibling's where they differ (P1281); Acura, without rows,
        // stays out of the list.
        DecisionCase{"FillGroupsInSiblingOrder",
                     "fill * group=One -- one maker\nfill * group=Honda -- one maker\n",
                     {},
                     [] {
                         std::vector<CodeRow> rows = kAsTheyCome;
                         rows.insert(rows.end(),
                                     {{"Chrysler", "P0300", "Worn out spark plugs,\n  ignition wires"},
                                      {"Chrysler", "P1600", "ower Supply  (B+)"},
                                      {"Chrysler", "P1282", "Fuel pump relay control circuit"},
                                      {"Dodge / Chrysler / Jeep", "P0300",
                                       "Worn out spark plugs,\n  ignition wires"},
                                      {"Dodge / Chrysler / Jeep", "P1600", "ower Supply  (B+)"},
                                      {"Audi", "P1281", "Engine Is Cold Too Long"},
                                      {"Audi", "P1282", "Fuel pump relay control circuit"}});
                         return rows;
                     }(),
                     {{"rows filled from a sibling", 7}, {"fills the sibling order decided", 1}},
                     "One: Chrysler, Dodge / Chrysler / Jeep, Audi -- planted\n"
                     "Honda: Acura, Honda -- one maker\n"},
        DecisionCase{"ReplaceAPartAndAWholeText",
                     "replace b.csv make=Audi text=ower with=Power -- a lost P\n"
                     "replace a.csv:6 text=\"Engine Is Cold Too Long\" with=\"Engine Cold Too Long\" "
                     "-- one row's whole text\n"
                     "replace * text=\" too long\" with=\"\" -- a part taken away\n",
                     {},
                     With(With(With(kAsTheyCome, 3, {"Chrysler", "P1281", "Engine Cold Too Long"}), 5,
                               {"Audi", "P1600", "Power Supply  (B+)"}),
                          6, {"Dodge / Chrysler / Jeep", "P1281", "Engine is cold"}),
                     {{"texts mended", 3}}},
        // The family's text is another group's for Chrysler's row, and the
        // other way round; of= takes only the findings about the group named.
        DecisionCase{"LeaveOutTheFindingsAboutOneGroup",
                     "leave-out a.csv if=other-group of=Two -- the family's text\n"
                     "leave-out b.csv if=other-group of=Three -- no such share\n",
                     {},
                     Without(kAsTheyCome, 3),
                     {{"rows left out", 1}},
                     "One: Chrysler -- planted\nTwo: Dodge / Chrysler / Jeep -- planted\n"},
        // Chrysler's own P1031 and P1032 differ from Dodge's, so Dodge's
        // P1030 fills no Chrysler: Jeep's does; Jeep, whose one code of the
        // block differs, takes Dodge's.
        DecisionCase{"FillRefusesASiblingWhoseBlockDiffers",
                     "fill c.csv group=Chrysler -- one list\n",
                     {},
                     [] {
                         std::vector<CodeRow> rows = kAsTheyCome;
                         rows.insert(rows.end(),
                                     {{"Dodge", "P1030", "Ignition coil 2 secondary circuit low"},
                                      {"Dodge", "P1031", "Ignition coil 3 secondary circuit low"},
                                      {"Dodge", "P1032", "Ignition coil 4 secondary circuit low"},
                                      {"Jeep", "P1030", "Intake Manifold Tuning Valve Stuck"},
                                      {"Chrysler", "P1031", "Variable Valve Timing Solenoid Low"},
                                      {"Chrysler", "P1032", "Variable Valve Timing Solenoid High"},
                                      {"Chrysler", "P1030", "Intake Manifold Tuning Valve Stuck"},
                                      {"Jeep", "P1031", "Ignition coil 3 secondary circuit low"},
                                      {"Jeep", "P1032", "Ignition coil 4 secondary circuit low"}});
                         return rows;
                     }(),
                     {{"rows filled from a sibling", 3},
                      {"fills the sibling order decided", 2},
                      {"fills refused: own rows differ", 1}},
                     "Chrysler: Dodge, Jeep, Chrysler -- one maker\n",
                     kHeader + "Dodge,P1030,Ignition coil 2 secondary circuit low\n"s +
                         "Dodge,P1031,Ignition coil 3 secondary circuit low\n"
                         "Dodge,P1032,Ignition coil 4 secondary circuit low\n"
                         "Jeep,P1030,Intake Manifold Tuning Valve Stuck\n"
                         "Chrysler,P1031,Variable Valve Timing Solenoid Low\n"
                         "Chrysler,P1032,Variable Valve Timing Solenoid High\n"},
        DecisionCase{"AcceptChangesNothing",
                     "accept * if=conflict -- the later row shows\n",
                     {},
                     kAsTheyCome,
                     {{"rows left out", 0}}}),
    kCaseName);

struct RefusedCase {
    const char* name;
    std::string decisions;
    std::string message;  // after "vantrel-import: decisions.txt:"
};

// The import of a.csv with `file` given as `option`: refused with `message`
// after "vantrel-import: FILE:", and nothing written.
void ExpectRefused(const char* option, const char* file, const std::string& text,
                   const std::string& message) {
    TempFolder folder;
    WriteBytes(folder / "a.csv", kA);
    WriteBytes(folder / file, text);
    const ProgramRun run =
        RunProgram({kImport, option, file, "bus.db", "a.csv"}, {.workingFolder = folder.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.error, "vantrel-import: " + std::string(file) + ":" + message +
                             "\nvantrel-import: nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "bus.db"));
}

class RefusedDecisionTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDecisionTest, NamesTheLineAndWritesNothing) {
    ExpectRefused("--decisions", "decisions.txt", GetParam().decisions, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDecisionTest,
    testing::Values(
        RefusedCase{"NoReason", "# first\nleave-out a.csv make=Audi\n",
                    "2: a decision ends with -- and its reason"},
        RefusedCase{"EmptyReason", "leave-out a.csv --\n", "1: a decision ends with -- and its reason"},
        RefusedCase{"NoScope", "leave-out -- why\n",
                    "1: a decision begins with a verb and a scope (*, FILE, FILE:LINE or "
                    "FILE:FIRST-LAST)"},
        RefusedCase{"LineTooLarge", "leave-out a.csv:99999999999999999999999 -- why\n",
                    "1: no such line: 99999999999999999999999"},
        RefusedCase{"UnknownGroup", "fill * group=GM -- why\n",
                    "1: no such group: GM (name the groups file with --groups)"},
        RefusedCase{"FillWithoutGroup", "fill * -- why\n", "1: fill takes group="},
        RefusedCase{"LinesBackwards", "leave-out a.csv:9-3 -- why\n", "1: no such line: 9-3"},
        RefusedCase{"UnknownVerb", "drop a.csv -- why\n", "1: no such verb: drop"},
        RefusedCase{"UnknownWord", "leave-out a.csv maker=Audi -- why\n",
                    "1: not a word a decision takes: maker=Audi (make=, if=, of=, text=, with=, to= "
                    "or group=)"},
        RefusedCase{"OfWithoutIf", "leave-out a.csv of=GM -- why\n",
                    "1: of= says what a finding of if= is about: it goes with if="},
        RefusedCase{"ReplaceWithoutWith", "replace a.csv text=lntake -- why\n",
                    "1: replace takes text= and with="},
        RefusedCase{"CopyOfWithoutGroup", "copy-of a.csv make=Chrysler -- why\n",
                    "1: copy-of takes make= and group="},
        RefusedCase{"UnknownFinding", "accept a.csv if=typo -- why\n", "1: no such finding: typo"},
        RefusedCase{"AcceptWithoutKind", "accept a.csv -- why\n",
                    "1: accept names the finding it accepts with if="},
        RefusedCase{"LeaveOutCopies", "leave-out a.csv if=copy -- why\n",
                    "1: only accept takes if=copy or if=conflict"},
        RefusedCase{"PrefixWithoutText", "prefix a.csv -- why\n", "1: prefix takes text="},
        RefusedCase{"GiveWithoutMembers", "give * make=X -- why\n", "1: give takes make= and to="}),
    kCaseName);

// A groups file (--groups) it refuses, with the line.
struct RefusedGroupsCase {
    const char* name;
    std::string groups;
    std::string message;  // after "vantrel-import: groups.txt:"
};

class RefusedGroupsTest : public testing::TestWithParam<RefusedGroupsCase> {};

TEST_P(RefusedGroupsTest, NamesTheLineAndWritesNothing) {
    ExpectRefused("--groups", "groups.txt", GetParam().groups, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedGroupsTest,
    testing::Values(
        RefusedGroupsCase{"NoReason", "# GM's brands\nGM: Chevrolet, Buick\n",
                          "2: a group ends with -- and its reason"},
        RefusedGroupsCase{"NoName", "Chevrolet, Buick -- one maker\n",
                          "1: a group begins with its name and a colon: NAME: MEMBER, MEMBER, ..."},
        RefusedGroupsCase{"EmptyMember", "GM: Chevrolet, , Buick -- one maker\n",
                          "1: a group's members are names, one between each two commas"},
        RefusedGroupsCase{"NameTwice", "GM: Chevrolet -- one\nGM: Buick -- two\n",
                          "2: the group GM is named on line 1 already"},
        RefusedGroupsCase{"TermsWithoutReason", "terms Mazda: metering oil pump\n",
                          "1: a group's terms end with -- and their reason"},
        RefusedGroupsCase{"TermsWithoutName", "terms metering oil pump -- rotary\n",
                          "1: a group's terms begin with its name and a colon: terms NAME: TERM, "
                          "TERM, ..."},
        RefusedGroupsCase{"EmptyTerm", "terms Mazda: split air, , port air -- rotary\n",
                          "1: a group's terms are words, one between each two commas"},
        RefusedGroupsCase{"TermsTwice", "terms Ford: KOER -- one\nterms Ford: KOEO -- two\n",
                          "2: the terms of Ford are named on line 1 already"},
        RefusedGroupsCase{"MakeInTwoGroups",
                          "GM: Chevrolet, Saab -- one maker\nSaab: Saab -- its own\n",
                          "2: Saab is in the group GM already"}),
    kCaseName);

}  // namespace
