#include "lookup/code_database.h"
#include "lookup/lookup_rules.h"
#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::PrintTo;

struct JudgeCase {
    const char* name;
    std::string code;
    CodeEntryState expected;
};

class JudgeCodeEntryTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeCodeEntryTest, JudgesOnlyFirstLetterAndLength) {
    EXPECT_EQ(JudgeCodeEntry(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeCodeEntryTest,
    testing::Values(JudgeCase{"Empty", "", CodeEntryState::Incomplete},
                    JudgeCase{"LoneP", "P", CodeEntryState::Incomplete},
                    JudgeCase{"FourOfU", "U010", CodeEntryState::Incomplete},
                    JudgeCase{"CompleteP", "P0420", CodeEntryState::Complete},
                    JudgeCase{"CompleteU", "U0100", CodeEntryState::Complete},
                    JudgeCase{"RestNeedNotBeDigits", "PA-?Z", CodeEntryState::Complete},
                    JudgeCase{"CountsCharactersNotBytes", "P\xC2\xB0" "C12", CodeEntryState::Complete},
                    JudgeCase{"LongerIsIncomplete", "P04201", CodeEntryState::Incomplete},
                    JudgeCase{"Digit", "0", CodeEntryState::Rejected},
                    JudgeCase{"BodyCode", "B1234", CodeEntryState::Rejected},
                    JudgeCase{"ChassisCode", "C", CodeEntryState::Rejected},
                    JudgeCase{"LowerCaseIsNotAccepted", "p0420", CodeEntryState::Rejected},
                    JudgeCase{"LeadingSpace", " P042", CodeEntryState::Rejected}),
    kCaseName);

// Records what the rules do to the window and, like the real field, runs the
// code change again when the field is emptied.
class FakeView : public CodeView {
public:
    explicit FakeView(const CodeDatabase& database) : database_(database) {}

    std::string manufacturer;
    std::string code;
    std::string definition;
    std::vector<std::string> log;
    int codeChangeRuns = 0;

    void TypeCode(std::string text) {
        code = std::move(text);
        RunCodeChange();
    }

    std::string ManufacturerText() const override { return manufacturer; }
    std::string CodeText() const override { return code; }
    void ClearCode() override {
        log.push_back("clear code");
        code.clear();
        RunCodeChange();
    }
    void SetCodeHint(std::string_view hint) override { log.push_back("hint " + std::string(hint)); }
    void ShowCodeHint() override { log.push_back("show hint"); }
    void ClearDefinition() override {
        log.push_back("clear definition");
        definition.clear();
    }
    void SetDefinition(std::string_view text) override {
        log.push_back("definition " + std::string(text));
        definition = text;
    }
    std::string DefinitionText() const override { return definition; }

private:
    void RunCodeChange() {
        ++codeChangeRuns;
        CodeChange(*this, database_);
    }
    const CodeDatabase& database_;
};

class LookupRulesTest : public testing::Test {
protected:
    LookupRulesTest() {
        MakeDatabase(folder_ / "bus.db",
                     "create table dtc(Bus text, ErrId text, ErrInfo text);"
                     "insert into dtc values ('Ford','P0420','Ford catalyst'),"
                     "('Honda','P0420','Honda catalyst'),('Ford','P1000','');");
    }

    TempFolder folder_;
    CodeDatabase database_{folder_ / "bus.db"};
    FakeView view_{database_};
};

using Log = std::vector<std::string>;

TEST_F(LookupRulesTest, RejectedFirstLetterEmptiesFieldAndSetsHint) {
    view_.definition = "earlier definition";
    view_.TypeCode("0");
    EXPECT_EQ(view_.code, "");
    EXPECT_EQ(view_.log, (Log{"clear code", "hint P#### or U####", "show hint"}));
    EXPECT_EQ(view_.codeChangeRuns, 2) << "emptying the field runs the code change once more";
    EXPECT_EQ(view_.definition, "earlier definition");
}

TEST_F(LookupRulesTest, CompleteCodeLooksUpOnce) {
    view_.manufacturer = "Ford";
    for (const char* typed : {"P", "P0", "P04", "P042"}) {
        view_.TypeCode(typed);
    }
    EXPECT_TRUE(view_.log.empty()) << "nothing runs while the code is incomplete";
    view_.TypeCode("P0420");
    EXPECT_EQ(view_.log, (Log{"clear definition", "definition Ford catalyst"}));
}

TEST_F(LookupRulesTest, ShortenedCodeKeepsTheBox) {
    view_.manufacturer = "Ford";
    view_.TypeCode("P0420");
    view_.log.clear();
    view_.TypeCode("P042");
    EXPECT_TRUE(view_.log.empty());
    EXPECT_EQ(view_.definition, "Ford catalyst");
}

struct LookUpCase {
    const char* name;
    std::string manufacturer;
    std::string code;
    std::string shown;
};

class LookUpTest : public LookupRulesTest, public testing::WithParamInterface<LookUpCase> {};

TEST_P(LookUpTest, ManufacturerChangeShowsDefinitionOrFallback) {
    view_.manufacturer = GetParam().manufacturer;
    view_.code = GetParam().code;
    view_.definition = "stale";
    ManufacturerChange(view_, database_);
    EXPECT_EQ(view_.definition, GetParam().shown);
    EXPECT_EQ(view_.log.front(), "clear definition") << "the box is emptied before the answer";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookUpTest,
    testing::Values(LookUpCase{"Definition", "Honda", "P0420", "Honda catalyst"},
                    LookUpCase{"PartialCode", "Ford", "P", "No Definition Available"},
                    LookUpCase{"EmptyCode", "Ford", "", "No Definition Available"},
                    LookUpCase{"UnknownManufacturer", "Toyota", "P0420", "No Definition Available"},
                    LookUpCase{"EmptyList", "", "P0420", "No Definition Available"},
                    LookUpCase{"EmptyDefinition", "Ford", "P1000", "No Definition Available"}),
    kCaseName);

}  // namespace
