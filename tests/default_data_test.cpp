// The default bus.db that the build makes from data/, read as the window reads
// it, against the raw CSV files: one case for each rule of data/decisions.txt,
// then that every answer is a text a source row gives for that manufacturer
// and code (or the generic one), whitespace aside, and that every answer the
// rules do not concern stays as reading the files as they are would give it.

#include "code_database.h"
#include "csv_reader.h"
#include "input_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kData = VANTREL_DATA_FOLDER;
const fs::path kDefault = VANTREL_DEFAULT_BUS_DB;
const std::string kFamily = "Dodge / Chrysler / Jeep";
const std::vector<std::string> kMembers = {"Chrysler", "Dodge", "Jeep"};

struct RawRow {
    int file = 0;  // 0: dtc-makes-a.csv, 1: dtc-makes-b.csv
    std::size_t line = 0;
    std::string make;
    std::string code;
    std::string text;
};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Words joined by one space.
std::string Squeezed(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string squeezed;
    while (words >> word) {
        squeezed += (squeezed.empty() ? "" : " ") + word;
    }
    return squeezed;
}

bool WindowCanAsk(const std::string& code) {
    return code.size() == 5 && (code.front() == 'P' || code.front() == 'U');
}

bool LowerCaseFirst(const std::string& text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

std::vector<RawRow> ReadRaw() {
    std::vector<RawRow> rows;
    int file = 0;
    for (const char* name : {"dtc-makes-a.csv", "dtc-makes-b.csv"}) {
        InputFile input((kData / name).string());
        ReadCsv(
            input, ',',
            [&](const CsvRecord& record) {
                if (record.line > 1) {
                    std::string code = Trim(record.fields[1]);
                    std::transform(code.begin(), code.end(), code.begin(), ::toupper);
                    rows.push_back({file, record.line, Trim(record.fields[0]), code,
                                    record.fields[2]});
                }
            },
            [](std::size_t) {});
        ++file;
    }
    return rows;
}

class DefaultData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        raw_ = new std::vector<RawRow>(ReadRaw());
        byCode_ = new std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>;
        std::map<std::tuple<int, std::string, std::string>, std::set<std::string>> textCodes;
        for (const RawRow& row : *raw_) {
            (*byCode_)[{row.make, row.code}].push_back(&row);
            if (WindowCanAsk(row.code)) {
                codes_.insert(row.code);
            }
            makes_.insert(row.make);
            textCodes[{row.file, row.make, row.text}].insert(row.code);
        }
        catchAlls_ = new std::set<const RawRow*>;
        for (const RawRow& row : *raw_) {
            if (textCodes[{row.file, row.make, row.text}].size() >= 5) {
                catchAlls_->insert(&row);
            }
        }
        database_ = new CodeDatabase(kDefault);
        answers_ = new std::map<std::pair<std::string, std::string>, std::string>(StoredAnswers());
    }
    static void TearDownTestSuite() {
        delete answers_;
        delete database_;
        delete catchAlls_;
        delete byCode_;
        delete raw_;
    }

    static const std::vector<const RawRow*>& Rows(const std::string& make, const std::string& code) {
        static const std::vector<const RawRow*> none;
        const auto found = byCode_->find({make, code});
        return found == byCode_->end() ? none : found->second;
    }

    // What the window showed reading the files as they are: the last row of
    // the manufacturer and code, else the generic one's last.
    static const RawRow* RawAnswer(const std::string& make, const std::string& code) {
        const auto& own = Rows(make, code);
        if (!own.empty()) {
            return own.back();
        }
        const auto& generic = Rows("Generic", code);
        return generic.empty() ? nullptr : generic.back();
    }

    static std::string GenericAnswer(const std::string& code) {
        const auto& generic = Rows("Generic", code);
        return generic.empty() ? "" : Squeezed(generic.back()->text);
    }

    // A catch-all of its file where the other file gives the manufacturer's
    // code a specific text: that text, squeezed.
    static std::optional<std::string> SpecificTextFor(const RawRow& row) {
        if (!catchAlls_->contains(&row)) {
            return std::nullopt;
        }
        std::optional<std::string> specific;
        for (const RawRow* other : Rows(row.make, row.code)) {
            if (other->file != row.file && other->text != row.text &&
                !catchAlls_->contains(other)) {
                specific = Squeezed(other->text);
            }
        }
        return specific;
    }

    // What the window shows: CodeDatabase's answer. Read from the file's
    // tables in one pass, since the cases below ask every manufacturer for
    // every code, several times; WindowReadsTheseAnswers compares the two.
    static std::string Answer(const std::string& make, const std::string& code) {
        const auto found = answers_->find({make, code});
        return found == answers_->end() ? "" : found->second;
    }

    // The last row of each manufacturer and code, as the window shows it.
    static std::map<std::pair<std::string, std::string>, std::string> StoredAnswers() {
        std::map<std::pair<std::string, std::string>, std::string> answers;
        sqlite3* raw = nullptr;
        sqlite3_open_v2(kDefault.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw,
                           "select m.Bus, e.ErrId, t.ErrInfo from dtc_make as m "
                           "join dtc_entry as e on e.MakeId = m.id "
                           "join dtc_text as t on t.id = e.TextId order by m.Bus, e.ErrId, e.n",
                           -1, &statement, nullptr);
        const auto text = [&](int column) {
            const auto* bytes = sqlite3_column_text(statement, column);
            return bytes == nullptr ? std::string()
                                    : std::string(reinterpret_cast<const char*>(bytes),
                                                  static_cast<std::size_t>(
                                                      sqlite3_column_bytes(statement, column)));
        };
        while (sqlite3_step(statement) == SQLITE_ROW) {
            answers[{text(0), text(1)}] = text(2);
        }
        sqlite3_finalize(statement);
        return answers;
    }

    static std::vector<RawRow>* raw_;
    static std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>* byCode_;
    static std::set<const RawRow*>* catchAlls_;
    static std::set<std::string> codes_;  // every code the window can ask
    static std::set<std::string> makes_;  // every manufacturer of the raw files
    static CodeDatabase* database_;
    static std::map<std::pair<std::string, std::string>, std::string>* answers_;
};

std::vector<RawRow>* DefaultData::raw_ = nullptr;
std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>* DefaultData::byCode_ =
    nullptr;
std::set<const RawRow*>* DefaultData::catchAlls_ = nullptr;
std::set<std::string> DefaultData::codes_;
std::set<std::string> DefaultData::makes_;
CodeDatabase* DefaultData::database_ = nullptr;
std::map<std::pair<std::string, std::string>, std::string>* DefaultData::answers_ = nullptr;

TEST_F(DefaultData, WindowReadsTheseAnswers) {
    std::size_t asked = 0;
    std::size_t answered = 0;
    for (const std::string& make : database_->Manufacturers()) {
        std::size_t i = 0;
        for (const std::string& code : codes_) {
            // Every seventh code of every manufacturer: some 55,000 questions.
            if (i++ % 7 != 0) {
                continue;
            }
            ++asked;
            const std::string expected = database_->Definition(make, code);
            answered += !expected.empty();
            EXPECT_EQ(Answer(make, code), expected) << make << " " << code;
        }
    }
    EXPECT_GT(answered, asked / 2);
}

TEST_F(DefaultData, ListHas37EntriesWithoutTheFamily) {
    const std::vector<std::string> list = database_->Manufacturers();
    EXPECT_EQ(makes_.size(), 38u);
    EXPECT_EQ(list.size(), 37u);
    EXPECT_EQ(std::count(list.begin(), list.end(), kFamily), 0);
    for (const std::string& member : kMembers) {
        EXPECT_EQ(std::count(list.begin(), list.end(), member), 1) << member;
    }
}

TEST_F(DefaultData, AudiCauseListsOfTheFirstSetGiveWayToTheGenericDefinition) {
    std::size_t affected = 0;
    for (const std::string& code : codes_) {
        const RawRow* raw = RawAnswer("Audi", code);
        if (raw != nullptr && raw->file == 0 && raw->make == "Audi") {
            ++affected;
            EXPECT_EQ(Answer("Audi", code), GenericAnswer(code)) << code;
        }
    }
    EXPECT_EQ(affected, 126u);
    EXPECT_EQ(Answer("Audi", "P0300"), "Random/Multiple Cylinder Misfire Detected");
}

TEST_F(DefaultData, InfinitiRowsOfTheFirstSetGiveWay) {
    std::size_t affected = 0;
    for (const std::string& code : codes_) {
        const RawRow* raw = RawAnswer("Infiniti", code);
        if (raw != nullptr && raw->file == 0 && raw->make == "Infiniti") {
            ++affected;
            EXPECT_EQ(Answer("Infiniti", code), GenericAnswer(code)) << code;
        }
    }
    EXPECT_EQ(affected, 88u);
    EXPECT_NE(Answer("Infiniti", "P1121"), "Throttle Position Lower Than Expected");
}

TEST_F(DefaultData, TextsThatLostTheirLeadingPGetItBack) {
    std::size_t affected = 0;
    for (const std::string& make : makes_) {
        for (const std::string& code : codes_) {
            const RawRow* raw = RawAnswer(make, code);
            if (make != kFamily && raw != nullptr && LowerCaseFirst(raw->text)) {
                ++affected;
                const std::string expected =
                    (raw->text.starts_with("or N ") ? "P " : "P") + Squeezed(raw->text);
                EXPECT_EQ(Answer(make, code), expected) << make << " " << code;
            }
            EXPECT_FALSE(LowerCaseFirst(Answer(make, code))) << make << " " << code;
        }
    }
    EXPECT_EQ(affected, 87u) << "88 rows, one of them behind a later row";
    EXPECT_EQ(Answer("Audi", "P1600"), "Power Supply (B+) Terminal 15 Low Voltage");
}

TEST_F(DefaultData, NoRowIsOnlyACode) {
    for (const fs::path& file : {kDefault}) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
        sqlite3_stmt* statement = nullptr;
        // Every row, those the window hides behind a later one too.
        ASSERT_EQ(sqlite3_prepare_v2(raw,
                                     "select count(*) from dtc where ErrInfo glob "
                                     "'[PBCU][0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z]'",
                                     -1, &statement, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int64(statement, 0), 0);
        sqlite3_finalize(statement);
    }
    EXPECT_EQ(Answer("Generic", "P1682"), "Metering Oil Pump Malfunction");
    EXPECT_EQ(Answer("Generic", "P3400"), "Cylinder Deactivation System Bank 1");
}

TEST_F(DefaultData, LineBreaksTabsAndRunsOfSpacesBecomeOneSpace) {
    std::size_t rawBreaks = 0;
    std::size_t rawRuns = 0;
    std::size_t unsqueezed = 0;
    for (const std::string& make : makes_) {
        for (const std::string& code : codes_) {
            if (const RawRow* raw = RawAnswer(make, code)) {
                rawBreaks += raw->text.find_first_of("\r\n") != std::string::npos;
                rawRuns += raw->text.find("  ") != std::string::npos;
            }
            const std::string answer = Answer(make, code);
            unsqueezed += answer != Squeezed(answer);
        }
    }
    EXPECT_EQ(rawBreaks, 526u);
    EXPECT_EQ(rawRuns, 1970u);
    EXPECT_EQ(unsqueezed, 0u);
}

TEST_F(DefaultData, CatchAllsGiveWayToTheOtherSetsSpecificText) {
    std::size_t affected = 0;
    for (const std::string& make : makes_) {
        for (const std::string& code : codes_) {
            const RawRow* raw = RawAnswer(make, code);
            if (raw == nullptr || raw->make != make) {
                continue;
            }
            if (const auto specific = SpecificTextFor(*raw)) {
                ++affected;
                EXPECT_EQ(Answer(make, code), *specific) << make << " " << code;
            }
        }
    }
    EXPECT_EQ(affected, 22u);
    EXPECT_EQ(Answer("Acura", "P1705"), "TCM A/T Gear Position Switch Circuit Shorted");
    EXPECT_EQ(Answer("Ford", "P1788"), "Pressure Control Solenoid B Open Circuit");
}

TEST_F(DefaultData, FamilyRowsGoToItsMembersWhereTheyHaveNoneOfTheirOwn) {
    std::size_t given = 0;
    for (const std::string& code : codes_) {
        const auto& family = Rows(kFamily, code);
        if (family.empty()) {
            continue;
        }
        for (const std::string& member : kMembers) {
            const auto& own = Rows(member, code);
            given += own.empty();
            EXPECT_EQ(Answer(member, code), Squeezed((own.empty() ? family : own).back()->text))
                << member << " " << code;
        }
    }
    EXPECT_GT(given, 0u);
    EXPECT_EQ(Answer(kFamily, "P0420"), "") << "the family is no manufacturer of its own";
}

// Each answer is a row's text for the manufacturer and code (a family's row for
// its members), or the generic one's, whitespace aside; a lost "P" back.
TEST_F(DefaultData, EveryAnswerIsATextASourceRowGives) {
    std::size_t answers = 0;
    std::size_t foreign = 0;
    for (const std::string& make : database_->Manufacturers()) {
        const bool member = std::count(kMembers.begin(), kMembers.end(), make) > 0;
        for (const std::string& code : codes_) {
            const std::string answer = Squeezed(Answer(make, code));
            if (answer.empty()) {
                continue;
            }
            ++answers;
            std::vector<const RawRow*> sources = Rows(make, code);
            for (const std::string& other : {std::string("Generic"), member ? kFamily : ""}) {
                const auto& more = Rows(other, code);
                sources.insert(sources.end(), more.begin(), more.end());
            }
            const bool found = std::any_of(sources.begin(), sources.end(), [&](const RawRow* row) {
                const std::string text = Squeezed(row->text);
                return text == answer ||
                       (LowerCaseFirst(text) && (answer == "P" + text || answer == "P " + text));
            });
            if (!found && ++foreign <= 5) {
                ADD_FAILURE() << make << " " << code << ": \"" << answer
                              << "\" is no source row's text";
            }
        }
    }
    EXPECT_EQ(foreign, 0u) << "of " << answers;
    EXPECT_GT(answers, 300000u);
}

// Every answer that none of the rules concerns is the one the raw files gave,
// whitespace aside.
TEST_F(DefaultData, NothingElseChanged) {
    std::size_t kept = 0;
    std::size_t concerned = 0;
    std::size_t changed = 0;
    for (const std::string& make : makes_) {
        if (make == kFamily) {
            continue;
        }
        const bool member = std::count(kMembers.begin(), kMembers.end(), make) > 0;
        for (const std::string& code : codes_) {
            const RawRow* raw = RawAnswer(make, code);
            const bool ruled =
                raw != nullptr &&
                ((raw->file == 0 && (raw->make == "Audi" || raw->make == "Infiniti")) ||
                 LowerCaseFirst(raw->text) || SpecificTextFor(*raw) ||
                 (member && raw->make == "Generic" && !Rows(kFamily, code).empty()));
            const bool givenByFamily = member && raw == nullptr && !Rows(kFamily, code).empty();
            if (ruled || givenByFamily) {
                ++concerned;
                continue;
            }
            ++kept;
            const std::string expected = raw == nullptr ? "" : Squeezed(raw->text);
            if (Squeezed(Answer(make, code)) != expected && ++changed <= 5) {
                ADD_FAILURE() << make << " " << code << ": \"" << Answer(make, code)
                              << "\" where the raw files give \"" << expected << '"';
            }
        }
    }
    EXPECT_EQ(changed, 0u) << "of " << kept << " answers no rule concerns (" << concerned
                           << " it does)";
}

}  // namespace
