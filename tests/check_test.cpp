// vantrel-import --check: a small CSV file for each kind of finding, each
// reported as FILE:LINE: what, with status 1; clean input gives nothing and
// status 0. Then decisions that answer findings, and the gate of the default's
// build (data/make_default.sh) failing on a row that data/decisions.txt does
// not answer.

#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using ::PrintTo;

const std::string kImport = VANTREL_IMPORT;
const fs::path kData = VANTREL_DATA_FOLDER;
constexpr const char* kHeader = "Bus,ErrId,ErrInfo\n";

struct CheckCase {
    const char* name;
    std::map<std::string, std::string> files;  // name -> bytes, in the working folder
    std::vector<std::string> arguments;        // after --check
    std::string expected;                      // standard output
    int status = 1;
};

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, ReportsEachSuspiciousRowWithItsLine) {
    TempFolder folder;
    for (const auto& [name, bytes] : GetParam().files) {
        WriteBytes(folder / name, bytes);
    }
    std::vector<std::string> arguments{kImport, "--check"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = RunProgram(arguments, {.workingFolder = folder.path()});

    EXPECT_EQ(run.output, GetParam().expected);
    EXPECT_EQ(run.status, GetParam().status) << run.error;
    EXPECT_EQ(run.error, "");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, GetParam().files.size()) << "--check writes nothing";
}

const std::string kClean = kHeader + "Ford,P0420,Catalyst System Efficiency Below Threshold\n"s +
                           "Ford,P0421,Warm Up Catalyst Efficiency Below Threshold\n";

// Five codes of one manufacturer with one text.
const std::string kCatchAll = kHeader + "Acura,P1700,Automatic Transaxle\n"s +
                              "Acura,P1701,Automatic Transaxle\nAcura,P1702,Automatic Transaxle\n" +
                              "Acura,P1703,Automatic Transaxle\nAcura,P1704,Automatic Transaxle\n";

// Two groups (--groups), and a GM text under a Chrysler brand; spacing, case
// and punctuation aside.
const std::string kGroups =
    "GM: Chevrolet, Buick -- one maker\nChrysler: Dodge, Chrysler -- another\n";
const std::string kGroupRows = kHeader + "Buick,P1391,\"Wheel Speed Sensor 1, G-Sensor\"\n"s +
                               "Buick,P1400,EGR Valve Position\n"
                               "Dodge,P1390,Timing Belt Skipped\n"
                               "Chrysler,P1390,Timing Belt Skipped One Tooth\n"
                               "Chrysler,P1391,Wheel speed sensor 1 - G sensor\n";

// `count` lines, each `line(i)` for i from 0.
std::string Lines(int count, const std::function<std::string(int)>& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += line(i) + "\n";
    }
    return lines;
}

// GM's wording of P1137 under Chrysler, one word more ("System"); P1138 with
// another number is no copy. Each make has a code of its own besides.
const std::string kNearRows = kHeader + "Buick,P1137,HO2S Bank 1 Sensor 2 Lean Or Low Voltage\n"s +
                              "Buick,P1140,MAF Sensor Circuit\n"
                              "Chevrolet,P1137,HO2S Bank 1 Sensor 2 Lean or Low Voltage\n"
                              "Chevrolet,P1141,IAT Sensor Circuit\n"
                              "Chrysler,P1137,HO2S Bank 1 Sensor 2 Lean System or Low Voltage\n"
                              "Chrysler,P1138,HO2S Bank 1 Sensor 1 Lean System or Low Voltage\n"
                              "Buick,P1138,HO2S Bank 1 Sensor 2 Lean Or Low Voltage\n";

// One GM text under two GM brands and two Chrysler brands: each side vouches
// for its own, until Dodge's list is named GM's copy; then Chrysler's row has
// no witness in its group (Dodge's, Chrysler's still vouches for).
const std::string kCopyRows = kHeader + "Buick,P1391,Wheel Speed Sensor 1 G-Sensor Circuit\n"s +
                              "Buick,P1392,Wheel Speed Sensor 2 G-Sensor Circuit\n"
                              "Chevrolet,P1391,Wheel Speed Sensor 1 G-Sensor Circuit\n"
                              "Chevrolet,P1393,Brake Switch Circuit\n"
                              "Chrysler,P1391,Wheel Speed Sensor 1 G-Sensor Circuit\n"
                              "Chrysler,P1394,Intermittent Loss of CMP\n"
                              "Dodge,P1391,Wheel Speed Sensor 1 G-Sensor Circuit\n"
                              "Dodge,P1395,Timing Belt Skipped\n";

// Groups with the terms of two groups' systems.
const std::string kTermGroups = kGroups + "Ford: Ford, Lincoln -- a third\n"
                                          "terms Mazda: metering oil pump -- rotary\n"
                                          "terms Ford: KOER -- self-test\n";
const std::string kTermRows = kHeader + "Ford,P1682,Metering Oil Pump Malfunction\n"s +
                              "Jaguar,P1100,MAF Sensor KOER Not Able To Complete\n"
                              "Generic,P1684,Metering Oil Pump Position Sensor\n"
                              "Lincoln,P1101,MAF Sensor Out Of KOER Range\n";

// Ten rows that spell "Voltage" and "Corrupted", and two texts cut short.
const std::string kCutRows =
    kHeader + Lines(10, [](int i) { return "Buick,P160" + std::to_string(i) + ",Driver " +
                                           std::to_string(i) + " High Voltage"; }) +
    Lines(10, [](int i) { return "Ford,U220" + std::to_string(i) + ",Memory " + std::to_string(i) +
                                 " Corrupted"; }) +
    "Saturn,P1694,Tachometer Circuit High Voltag\nMazda,U2051,Calibration Files Corrupt\n";

// Words that five and twenty rows have, and texts that run them together.
const std::string kRunRows =
    kHeader +
    Lines(5, [](int i) { return "Generic,P0D7" + std::to_string(i) + ",Module Internal Sensor " +
                                std::to_string(i) + " Temperature"; }) +
    Lines(20, [](int i) { return "Citroen,P14" + std::to_string(10 + i) + ",Fault " +
                                 std::to_string(i) + " of the pressure sensor"; }) +
    Lines(20, [](int i) { return "Honda,P15" + std::to_string(10 + i) + ",Inhibit " +
                                 std::to_string(i) + " or Solenoid"; }) +
    "Generic,P0D78,Compressor Module InternalTemperature Sensor A\n"
    "Citroen,P1799,Electrical faultof the sensor\n"
    "Honda,P1882,A/T Inhibitor Solenoid\n";

// A joined word that a few rows have (four) is found; one that seven rows
// have is taken for a word of the data.
const std::string kJoinedInFewRows =
    kHeader +
    Lines(20, [](int i) { return "Citroen,P10" + std::to_string(10 + i) + ",Fault " +
                                 std::to_string(i) + " circuit to earth of the pump"; }) +
    Lines(4, [](int i) { return "Citroen,P11" + std::to_string(10 + i) + ",Short circuitto earth " +
                                std::to_string(i); }) +
    Lines(7, [](int i) { return "Citroen,P12" + std::to_string(10 + i) + ",Open circuitof pump " +
                                std::to_string(i); });

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTest,
    testing::Values(
        CheckCase{"Clean", {{"in.csv", kClean}}, {"in.csv"}, "", 0},
        CheckCase{"LineBreak",
                  {{"in.csv", kClean + "Audi,P1600,\"Power Supply (B+)\n   Terminal 15\"\n"}},
                  {"in.csv"},
                  "in.csv:4: Audi P1600: a line break in the definition\n"},
        CheckCase{"Tab",
                  {{"in.csv", kHeader + "Audi,P1600,\"Power Supply\tTerminal 15\"\n"s}},
                  {"in.csv"},
                  "in.csv:2: Audi P1600: a tab in the definition\n"},
        CheckCase{"RunOfSpaces",
                  {{"in.csv", kHeader + "Audi,P1600,Power Supply  Terminal 15\n"s}},
                  {"in.csv"},
                  "in.csv:2: Audi P1600: a run of spaces in the definition\n"},
        CheckCase{"SpacesSqueezedByTheOption",
                  {{"in.csv", kHeader + "Audi,P1600,\"Power Supply\n   Terminal  15 \"\n"s}},
                  {"--squeeze-spaces", "in.csv"},
                  "",
                  0},
        CheckCase{"LowerCaseFirstLetter",
                  {{"in.csv", kHeader + "BMW,P2122,edal Position Sensor\n"s}},
                  {"in.csv"},
                  "in.csv:2: BMW P2122: the definition begins with a lower-case letter: "
                  "\"edal Position Sensor\"\n"},
        CheckCase{"OnlyACode",
                  {{"in.csv", kHeader + "Generic,P1682,P1684\n"s}},
                  {"in.csv"},
                  "in.csv:2: Generic P1682: the definition is only a code: \"P1684\"\n"},
        CheckCase{"CatchAll",
                  {{"in.csv", kCatchAll}},
                  {"in.csv"},
                  "in.csv:2: Acura P1700: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:3: Acura P1701: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:4: Acura P1702: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:5: Acura P1703: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:6: Acura P1704: Acura gives \"Automatic Transaxle\" to 5 codes\n"},
        CheckCase{"FourCodesAreNoCatchAll",
                  {{"in.csv", kCatchAll.substr(0, kCatchAll.rfind("Acura,P1704"))}},
                  {"in.csv"},
                  "",
                  0},
        CheckCase{"Copy",
                  {{"in.csv", kHeader + "Honda,P1121,Throttle Position Lower\n"s +
                                  "Honda,P1122,Throttle Position Higher\n"
                                  "Infiniti,P1121,Throttle Position Lower\n"
                                  "Infiniti,P1122,Throttle Position Higher\n"
                                  "Infiniti,P1148,Closed Loop Control\n"}},
                  {"in.csv"},
                  "in.csv:4: Infiniti copies Honda (line 2): 2 of its 3 codes have Honda's "
                  "texts\n"},
        CheckCase{"HalfIsNoCopy",
                  {{"in.csv", kHeader + "Honda,P1121,Throttle Position Lower\n"s +
                                  "Infiniti,P1121,Throttle Position Lower\n"
                                  "Infiniti,P1148,Closed Loop Control\n"}},
                  {"in.csv"},
                  "",
                  0},
        CheckCase{"GenericIsCopiedByAll",
                  {{"in.csv", kHeader + "Generic,P0420,Catalyst\n"s + "Ford,P0420,Catalyst\n"}},
                  {"--generic", "Generic", "in.csv"},
                  "",
                  0},
        CheckCase{"ConflictAcrossInputs",
                  {{"a.csv", kHeader + "Ford,P0420,Catalyst Bank 1\n"s},
                   {"b.csv", kHeader + "Ford,P0420,Catalyst System Bank 1\n"s}},
                  {"a.csv", "b.csv"},
                  "b.csv:2: Ford P0420: \"Catalyst System Bank 1\" here, \"Catalyst Bank 1\" at "
                  "a.csv:2\n"},
        CheckCase{"RowsRepeatedAlikeAreNoConflict",
                  {{"a.csv", kClean}, {"b.csv", kClean}},
                  {"a.csv", "b.csv"},
                  "",
                  0},
        CheckCase{"LineIsWhereTheRowBegins",
                  {{"in.csv", kHeader + "Ford,P0420,\"Catalyst\nSystem\"\nBMW,P2122,edal\n"s}},
                  {"--delimiter", "comma", "in.csv"},
                  "in.csv:2: Ford P0420: a line break in the definition\n"
                  "in.csv:4: BMW P2122: the definition begins with a lower-case letter: "
                  "\"edal\"\n"},
        CheckCase{"OtherGroupsText",
                  {{"in.csv", kGroupRows}, {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:2: Buick P1391: the text of the Chrysler group (Chrysler at in.csv:6), "
                  "which no other make of the GM group gives: \"Wheel Speed Sensor 1, G-Sensor\"\n"
                  "in.csv:6: Chrysler P1391: the text of the GM group (Buick at in.csv:2), which "
                  "no other make of the Chrysler group gives: \"Wheel speed sensor 1 - G sensor\"\n"},
        // Chrysler's row is its group's text now; Buick's stays another group's.
        CheckCase{"OwnGroupGivesItToo",
                  {{"in.csv", kGroupRows + "Dodge,P1391,Wheel Speed Sensor 1 G-Sensor\n"},
                   {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:2: Buick P1391: the text of the Chrysler group (Chrysler at in.csv:6), "
                  "which no other make of the GM group gives: \"Wheel Speed Sensor 1, G-Sensor\"\n"},
        CheckCase{"GenericGivesIt",
                  {{"in.csv", kGroupRows + "Generic,P1391,Wheel Speed Sensor 1 G Sensor\n"},
                   {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "--generic", "Generic", "in.csv"},
                  "",
                  0},
        CheckCase{"NoGroupsNoOtherGroup", {{"in.csv", kGroupRows}}, {"in.csv"}, "", 0},
        CheckCase{"ListOfAnotherGroup",
                  {{"in.csv", kHeader + "Buick,P1404,EGR Closed Position\n"s +
                                  "Buick,P1406,EGR Position Sensor\n"
                                  "Buick,P1410,Fuel Tank Pressure Valve\n"
                                  "Buick,P1411,Secondary Air Injection\n"
                                  "Jaguar,P1404,EGR Closed Position\n"
                                  "Jaguar,P1406,EGR Position Sensor\n"
                                  "Jaguar,P1440,Purge Valve Stuck Open\n"},
                   {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:2: Buick P1404: the text of Jaguar (in.csv:6), which no other make of "
                  "the GM group gives: \"EGR Closed Position\"\n"
                  "in.csv:3: Buick P1406: the text of Jaguar (in.csv:7), which no other make of "
                  "the GM group gives: \"EGR Position Sensor\"\n"
                  "in.csv:6: Jaguar copies Buick (line 2): 2 of its 3 codes have Buick's texts\n"
                  "in.csv:6: Jaguar's list copies the GM group's: 2 of its 3 rows have its texts\n"
                  "in.csv:6: Jaguar P1404: the text of the GM group (Buick at in.csv:2): \"EGR "
                  "Closed Position\"\n"
                  "in.csv:7: Jaguar P1406: the text of the GM group (Buick at in.csv:3): \"EGR "
                  "Position Sensor\"\n"},
        // Once Chrysler's GM text is out, Buick's is no other group's either.
        CheckCase{"LeavingOutAnotherGroupsRowsAnswersBoth",
                  {{"in.csv", kGroupRows},
                   {"groups.txt", kGroups},
                   {"decisions.txt",
                    "leave-out in.csv make=Chrysler if=other-group -- GM's text\n"}},
                  {"--groups", "groups.txt", "--decisions", "decisions.txt", "in.csv"},
                  "",
                  0},
        CheckCase{"DecisionsAnswerFindings",
                  {{"in.csv", kCatchAll + "BMW,P2122,edal\nGeneric,P1682,P1684\n"},
                   {"decisions.txt",
                    "# answered\n"
                    "prefix in.csv if=lower-case text=P -- lost its P\n"
                    "leave-out * if=only-a-code -- another code\n"
                    "accept in.csv make=Acura if=catch-all -- the only text there is\n"}},
                  {"--decisions", "decisions.txt", "in.csv"},
                  "",
                  0},
        CheckCase{"DecisionsLeaveOthersUnanswered",
                  {{"in.csv", kCatchAll + "BMW,P2122,edal\n"},
                   {"decisions.txt", "accept in.csv make=BMW if=catch-all -- not Acura's\n"
                                     "leave-out in.csv:7 -- the BMW row\n"}},
                  {"--decisions", "decisions.txt", "in.csv"},
                  "in.csv:2: Acura P1700: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:3: Acura P1701: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:4: Acura P1702: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:5: Acura P1703: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "in.csv:6: Acura P1704: Acura gives \"Automatic Transaxle\" to 5 codes\n"
                  "decisions.txt:1: the decision changes no row and answers no finding\n"},
        CheckCase{"OtherGroupsNearCopy",
                  {{"in.csv", kNearRows}, {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:6: Chrysler P1137: the text of the GM group (Buick at in.csv:2, nearly: "
                  "\"HO2S Bank 1 Sensor 2 Lean Or Low Voltage\"), which no other make of the "
                  "Chrysler group gives: \"HO2S Bank 1 Sensor 2 Lean System or Low Voltage\"\n"},
        CheckCase{"CopiesOfOneListVouchForEachOther",
                  {{"in.csv", kCopyRows}, {"groups.txt", kGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "",
                  0},
        CheckCase{"ACopyListVouchesForNobody",
                  {{"in.csv", kCopyRows},
                   {"groups.txt", kGroups},
                   {"decisions.txt", "copy-of in.csv make=Dodge group=GM -- Dodge's list is GM's\n"}},
                  {"--groups", "groups.txt", "--decisions", "decisions.txt", "in.csv"},
                  "in.csv:6: Chrysler P1391: the text of the GM group (Buick at in.csv:2), which "
                  "no other make of the Chrysler group gives: \"Wheel Speed Sensor 1 G-Sensor "
                  "Circuit\"\n"},
        CheckCase{"MakerTerm",
                  {{"in.csv", kTermRows}, {"groups.txt", kTermGroups}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:2: Ford P1682: Mazda's term \"metering oil pump\" (groups.txt:4): "
                  "\"Metering Oil Pump Malfunction\"\n"
                  "in.csv:3: Jaguar P1100: Ford's term \"KOER\" (groups.txt:5): \"MAF Sensor KOER "
                  "Not Able To Complete\"\n"
                  "in.csv:4: Generic P1684: Mazda's term \"metering oil pump\" (groups.txt:4): "
                  "\"Metering Oil Pump Position Sensor\"\n"},
        // Jaguar shares Ford's terms; an accept of another group's terms
        // answers nothing.
        CheckCase{"MakerTermOfASharedGroup",
                  {{"in.csv", kTermRows},
                   {"groups.txt", kTermGroups},
                   {"decisions.txt",
                    "accept in.csv make=Jaguar if=maker-term of=Ford -- on Ford's computers\n"
                    "accept in.csv make=Ford if=maker-term of=GM -- the wrong group\n"
                    "leave-out in.csv make=Generic if=maker-term of=Mazda -- Mazda's\n"}},
                  {"--groups", "groups.txt", "--decisions", "decisions.txt", "in.csv"},
                  "in.csv:2: Ford P1682: Mazda's term \"metering oil pump\" (groups.txt:4): "
                  "\"Metering Oil Pump Malfunction\"\n"
                  "decisions.txt:2: the decision changes no row and answers no finding\n"},
        CheckCase{"OcrLetters",
                  {{"in.csv", kHeader + "BMW,P3401,Cylinder 1 Deactivation/lntake Valve\n"s +
                                  "Isuzu,P1133,H02S Insufficient Switching\n"
                                  "Hyundai,P1511,Idle air control {IAC) valve\n"
                                  "Dodge,P1695,No CCD/J185O Message From BCM\n"
                                  "Audi,P1178,Linear 02 Sensor / Pump Current\n"
                                  "Ford,P1000,OBD Llama Readiness 2O4\n"}},
                  {"in.csv"},
                  "in.csv:2: BMW P3401: \"lntake\", a letter read for another (l for I, 0 for O, O "
                  "for 0, a brace for a parenthesis): \"Cylinder 1 Deactivation/lntake Valve\"\n"
                  "in.csv:3: Isuzu P1133: \"H02\", a letter read for another (l for I, 0 for O, O "
                  "for 0, a brace for a parenthesis): \"H02S Insufficient Switching\"\n"
                  "in.csv:4: Hyundai P1511: \"{\", a letter read for another (l for I, 0 for O, O "
                  "for 0, a brace for a parenthesis): \"Idle air control {IAC) valve\"\n"
                  "in.csv:5: Dodge P1695: \"J185O\", a letter read for another (l for I, 0 for O, "
                  "O for 0, a brace for a parenthesis): \"No CCD/J185O Message From BCM\"\n"
                  "in.csv:6: Audi P1178: \"02\", a letter read for another (l for I, 0 for O, O "
                  "for 0, a brace for a parenthesis): \"Linear 02 Sensor / Pump Current\"\n"
                  "in.csv:7: Ford P1000: \"2O\", a letter read for another (l for I, 0 for O, O "
                  "for 0, a brace for a parenthesis): \"OBD Llama Readiness 2O4\"\n"},
        CheckCase{"DoubledWord",
                  {{"in.csv", kHeader + "Generic,P2B71,Temperature Sensor Circuit Circuit Range\n"s +
                                  "Generic,P1195,O2 Sensor 1/1 Slow\n"
                                  "Kia,P1496,EGR Stepper Motor Circuit 1 1.8L\n"}},
                  {"in.csv"},
                  "in.csv:2: Generic P2B71: the word \"Circuit\" twice: \"Temperature Sensor "
                  "Circuit Circuit Range\"\n"},
        CheckCase{"EndingColon",
                  {{"in.csv", kHeader + "Infiniti,P1065,PCM Backup Circuit Malfunction:\n"s +
                                  "Citroen,P1162,EGR valve : Valve jammed open\n"}},
                  {"in.csv"},
                  "in.csv:2: Infiniti P1065: the definition ends with a colon: \"PCM Backup "
                  "Circuit Malfunction:\"\n"},
        CheckCase{"CutOff",
                  {{"in.csv", kCutRows}},
                  {"in.csv"},
                  "in.csv:22: Saturn P1694: the definition is cut off: \"Voltag\" is no word of "
                  "the data, but begins \"voltage\": \"Tachometer Circuit High Voltag\"\n"
                  "in.csv:23: Mazda U2051: the definition is cut off: \"Corrupt\" is no word of "
                  "the data, but begins \"corrupted\": \"Calibration Files Corrupt\"\n"},
        CheckCase{"CutOffWordAccepted",
                  {{"in.csv", kCutRows},
                   {"decisions.txt", "accept * if=cut-off of=Corrupt -- a word\n"}},
                  {"--decisions", "decisions.txt", "in.csv"},
                  "in.csv:22: Saturn P1694: the definition is cut off: \"Voltag\" is no word of "
                  "the data, but begins \"voltage\": \"Tachometer Circuit High Voltag\"\n"},
        CheckCase{"WebResidue",
                  {{"in.csv", kHeader + "Chrysler,P1260,Last Test Failed SCC ENTER:More Info.\n"s +
                                  "Audi,P3400,Faulty Cylinder Deactivation System/td>\n"
                                  "Ford,P1000,OBD <br>Readiness\n"
                                  "Audi,P1600,Power Supply (B+) Terminal 15 & 30 > 12 V\n"}},
                  {"in.csv"},
                  "in.csv:2: Chrysler P1260: a web page's residue, \"More Info\": \"Last Test "
                  "Failed SCC ENTER:More Info.\"\n"
                  "in.csv:3: Audi P3400: a web page's residue, \"/td>\": \"Faulty Cylinder "
                  "Deactivation System/td>\"\n"
                  "in.csv:4: Ford P1000: a web page's residue, \"<br>\": \"OBD <br>Readiness\"\n"},
        CheckCase{"PageNumber",
                  {{"in.csv", kHeader +
                                  "Dodge,P1809,Transmission 4-Wheel Drive Low Indicator Open 42\n"s +
                                  "Jaguar,P1809,Transmission 4-Wheel Drive Low Indicator Open\n"
                                  "BMW,P1360,Misfire During Start Cylinder 10\n"
                                  "Audi,P1360,Misfire During Start Cylinder\n"}},
                  {"in.csv"},
                  "in.csv:2: Dodge P1809: a page number, 42, at the end; in.csv:3 gives the text "
                  "without it: \"Transmission 4-Wheel Drive Low Indicator Open 42\"\n"
                  "in.csv:4: BMW P1360: a page number, 10, at the end; in.csv:5 gives the text "
                  "without it: \"Misfire During Start Cylinder 10\"\n"},
        CheckCase{"OtherCode",
                  {{"in.csv", kHeader + "Citroen,P1703,Value received incorrect906 P1727 Fault\n"s +
                                  "Generic,P0300,Random Misfire (P0300)\n"
                                  "Generic,P1682,P1684\n"}},
                  {"in.csv"},
                  "in.csv:2: Citroen P1703: the definition names another code, P1727: \"Value "
                  "received incorrect906 P1727 Fault\"\n"
                  "in.csv:4: Generic P1682: the definition is only a code: \"P1684\"\n"},
        CheckCase{"Terse",
                  {{"in.csv", kHeader + "Toyota,P1633,ECM\n"s +
                                  "Lexus,P1633,ECM Malfunction (ETCS Circuit)\n"
                                  "Toyota,P1634,PCM\n"
                                  "Lexus,P1634,Engine Control Module Fault\n"
                                  "Nissan,U1263,USB\n"
                                  "Honda,U1263,USB Port Fault\n"},
                   {"groups.txt", "Toyota: Toyota, Lexus -- one maker\n"}},
                  {"--groups", "groups.txt", "in.csv"},
                  "in.csv:2: Toyota P1633: one word, where Lexus at in.csv:3 gives \"ECM "
                  "Malfunction (ETCS Circuit)\": \"ECM\"\n"},
        CheckCase{"RunTogether",
                  {{"in.csv", kRunRows}},
                  {"in.csv"},
                  "in.csv:47: Generic P0D78: words run together, \"InternalTemperature\": "
                  "\"Compressor Module InternalTemperature Sensor A\"\n"
                  "in.csv:48: Citroen P1799: words run together, \"faultof\": \"Electrical faultof "
                  "the sensor\"\n"
                  "in.csv:49: Honda P1882: words run together, \"Inhibitor\": \"A/T Inhibitor "
                  "Solenoid\"\n"},
        CheckCase{"RunTogetherInAFewRows",
                  {{"in.csv", kJoinedInFewRows}},
                  {"in.csv"},
                  "in.csv:22: Citroen P1110: words run together, \"circuitto\": \"Short "
                  "circuitto earth 0\"\n"
                  "in.csv:23: Citroen P1111: words run together, \"circuitto\": \"Short "
                  "circuitto earth 1\"\n"
                  "in.csv:24: Citroen P1112: words run together, \"circuitto\": \"Short "
                  "circuitto earth 2\"\n"
                  "in.csv:25: Citroen P1113: words run together, \"circuitto\": \"Short "
                  "circuitto earth 3\"\n"},
        CheckCase{"RunTogetherMendedAndAWordAccepted",
                  {{"in.csv", kRunRows},
                   {"decisions.txt",
                    "replace * if=run-together of=faultof text=faultof with=\"fault of\" -- a "
                    "blank lost\n"
                    "replace * text=InternalTemperature with=\"Internal Temperature\" -- a "
                    "blank lost\n"
                    "accept * if=run-together of=Inhibitor -- a word\n"}},
                  {"--decisions", "decisions.txt", "in.csv"},
                  "",
                  0}),
    kCaseName);

TEST(CheckErrors, UsageAndUnreadableInputStayAsForAnImport) {
    TempFolder folder;
    const ProgramRun usage = RunProgram({kImport, "--check"}, {.workingFolder = folder.path()});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.error.find("OUTPUT is required"), std::string::npos) << usage.error;

    const ProgramRun missing =
        RunProgram({kImport, "--check", "missing.csv"}, {.workingFolder = folder.path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "");
    EXPECT_EQ(missing.error,
              "vantrel-import: missing.csv: cannot open: No such file or directory\n");

    WriteBytes(folder / "in.csv", kClean);
    WriteBytes(folder / "decisions.txt", "leave-out in.csv make=Ford\n");
    const ProgramRun noReason = RunProgram(
        {kImport, "--check", "--decisions", "decisions.txt", "in.csv"},
        {.workingFolder = folder.path()});
    EXPECT_EQ(noReason.status, 1);
    EXPECT_EQ(noReason.error,
              "vantrel-import: decisions.txt:1: a decision ends with -- and its reason\n");
}

// The build's gate over a copy of data/: passes as it is, fails on one row
// planted in the first data set that no decision answers, with its line.
TEST(DefaultDataGate, FailsOnARowTheDecisionsDoNotAnswer) {
    TempFolder folder;
    for (const char* name :
         {"dtc-makes-a.csv", "dtc-makes-b.csv", "dtc-makes-c.csv", "groups.txt", "decisions.txt"}) {
        fs::copy_file(kData / name, folder / name);
    }
    const std::vector<std::string> gate = {"sh", (kData / "make_default.sh").string(), kImport,
                                           (folder / "bus.db").string(), folder.path().string()};
    const ProgramRun clean = RunProgram(gate);
    ASSERT_EQ(clean.status, 0) << clean.output << clean.error;
    fs::remove(folder / "bus.db");

    const std::string a = ReadBytes(folder / "dtc-makes-a.csv");
    const auto lines = std::count(a.begin(), a.end(), '\n');
    WriteBytes(folder / "dtc-makes-a.csv", a + "Ford,P1999,edal Position Sensor\n");
    const ProgramRun planted = RunProgram(gate);
    EXPECT_NE(planted.status, 0);
    EXPECT_EQ(planted.output,
              (folder / "dtc-makes-a.csv").string() + ":" + std::to_string(lines + 1) +
                  ": Ford P1999: the definition begins with a lower-case letter: "
                  "\"edal Position Sensor\"\n");
    EXPECT_NE(planted.error.find("not answered in decisions.txt"), std::string::npos)
        << planted.error;
    EXPECT_FALSE(fs::exists(folder / "bus.db")) << "nothing is written";

    // GM's text under Honda's brand, which no decision answers.
    WriteBytes(folder / "dtc-makes-a.csv",
               a + "Acura,P1391,\"Wheel Speed Sensor 1, G-Sensor Circuit Performance\"\n");
    const ProgramRun wrongGroup = RunProgram(gate);
    EXPECT_NE(wrongGroup.status, 0);
    EXPECT_EQ(wrongGroup.output,
              (folder / "dtc-makes-a.csv").string() + ":" + std::to_string(lines + 1) +
                  ": Acura P1391: the text of the GM group (Buick at " +
                  (folder / "dtc-makes-a.csv").string() +
                  ":918), which no other make of the Honda group gives: \"Wheel Speed Sensor 1, "
                  "G-Sensor Circuit Performance\"\n");
    EXPECT_FALSE(fs::exists(folder / "bus.db"));

    // Mazda's term, GM's wording nearly, a word twice, an OCR letter and an
    // ending colon, each on its line.
    WriteBytes(folder / "dtc-makes-a.csv",
               a + "Acura,P1998,Metering Oil Pump Control Circuit\n"
                   "Acura,P1137,HO2S Bank 1 Sensor 2 Lean System or Low Voltage\n"
                   "Ford,P1996,Fuel Pump Relay Relay Open\n"
                   "Ford,P1995,Fuel Pump Relay lntake:\n");
    const ProgramRun broken = RunProgram(gate);
    EXPECT_NE(broken.status, 0);
    const std::string file = (folder / "dtc-makes-a.csv").string() + ":";
    const auto at = [&](int more) { return file + std::to_string(lines + more) + ": "; };
    EXPECT_EQ(broken.output,
              at(1) + "Acura P1998: Mazda's term \"metering oil pump\" (" +
                  (folder / "groups.txt").string() + ":23): \"Metering Oil Pump Control Circuit\"\n" +
                  at(2) + "Acura P1137: the text of the GM group (Buick at " + file +
                  "804, nearly: \"HO2S Bank 1 Sensor 2 Lean Or Low Voltage\"), which no other make "
                  "of the Honda group gives: \"HO2S Bank 1 Sensor 2 Lean System or Low Voltage\"\n" +
                  at(3) + "Ford P1996: the word \"Relay\" twice: \"Fuel Pump Relay Relay Open\"\n" +
                  at(4) + "Ford P1995: \"lntake\", a letter read for another (l for I, 0 for O, O for 0, "
                  "a brace for a parenthesis): \"Fuel Pump Relay lntake:\"\n" +
                  at(4) + "Ford P1995: the definition ends with a colon: \"Fuel Pump Relay lntake:\"\n");
    EXPECT_FALSE(fs::exists(folder / "bus.db"));
}

}  // namespace
