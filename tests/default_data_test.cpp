// The default bus.db that the build makes from data/, read as the window reads
// it, against the raw CSV files and the brand groups of data/groups.txt: the
// list, the rules of data/decisions.txt case by case, then that every answer is
// a text a source row gives for that manufacturer or a sibling of its group (or
// the generic one), whitespace and the decisions' mends aside; that no list
// filed under the wrong make reaches a brand of that make's group, nor another
// group's term or a broken text any answer; and that every answer the rules do
// not concern stays as reading the files as they are would give it.

#include "import/checks/find_findings.h"
#include "import/decisions/decision_file.h"
#include "import/decisions/decision_scope.h"
#include "import/decisions/decision_verb.h"
#include "import/groups/brand_groups.h"
#include "import/reading/csv_reader.h"
#include "import/reading/input_file.h"
#include "import/text/loose_words.h"
#include "import/text/text_words.h"
#include "lookup/code_database.h"
#include "lookup/code_entry.h"
#include "support/named_case.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using ::PrintTo;

const fs::path kData = VANTREL_DATA_FOLDER;
const fs::path kDefault = VANTREL_DEFAULT_BUS_DB;
const std::string kFamily = "Dodge / Chrysler / Jeep";
const std::vector<std::string> kMembers = {"Chrysler", "Dodge", "Jeep"};
const std::vector<std::string> kFiles = {"dtc-makes-a.csv", "dtc-makes-b.csv", "dtc-makes-c.csv"};
enum File { kA = 0, kB = 1, kC = 2 };
// The groups whose brands answer each other's texts (decisions.txt, fill).
const std::set<std::string> kFilled = {"GM",     "Chrysler", "Ford",      "Honda",
                                       "Nissan", "Toyota",   "Volkswagen"};
// Whom Generic's Ford P1 rows answer.
const std::set<std::string> kFordBuilt = {"Ford", "Lincoln", "Mercury", "Jaguar"};
// a's Other, Ford's own list: its rows go to Ford, and Other leaves the list.
const std::string kOther = "Other";
// The kinds of finding that the rules of broken texts, other groups' texts and
// terms answer; a raw row with one of them is a rule's concern.
const std::set<std::string_view> kTrustKinds = {
    "other-group",  "maker-term", "ocr-letters", "doubled-word", "ending-colon", "cut-off",
    "web-residue",  "page-number", "other-code", "terse",        "run-together"};

struct RawRow {
    int file = 0;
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

// Letters and digits, lower-cased: a text as another group's copy of it reads.
std::string Comparable(const std::string& text) {
    std::string comparable;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80) {
            comparable += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return comparable;
}

bool WindowCanAsk(const std::string& code) {
    return JudgeCodeEntry(code) == CodeEntryState::Complete;
}

bool LowerCaseFirst(const std::string& text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

std::vector<RawRow> ReadRaw() {
    std::vector<RawRow> rows;
    for (std::size_t file = 0; file < kFiles.size(); ++file) {
        InputFile input((kData / kFiles[file]).string());
        ReadCsv(
            input, ',',
            [&](const CsvRecord& record) {
                if (record.line > 1) {
                    std::string code = Trim(record.fields[1]);
                    std::transform(code.begin(), code.end(), code.begin(), ::toupper);
                    rows.push_back({static_cast<int>(file), record.line, Trim(record.fields[0]),
                                    code, record.fields[2]});
                }
            },
            [](std::size_t) {});
    }
    return rows;
}

// A list that a data set files under the wrong make: the rows of `make` in
// `file` whose texts the makes of `source` give for the same code, nearly
// (import/text/loose_words.h).
struct WrongList {
    int file;
    std::string make;
    std::set<std::string> source;
};

const std::vector<WrongList> kWrongLists = {
    {kA, "Chrysler", {"Buick", "Cadillac", "Chevrolet", "GM", "GMC", "Oldsmobile", "Saturn"}},
    {kA, "Pontiac", {"Dodge", "Jeep", "Plymouth"}},
    {kA, "Plymouth", {"Buick", "Cadillac", "Chevrolet", "GM", "GMC", "Oldsmobile", "Saturn"}},
    {kA, "Nissan", {"Mazda"}},
    {kC, "Chrysler", {"Buick", "Cadillac", "Chevrolet", "GM", "GMC", "Oldsmobile", "Saturn"}},
    {kC, "Dodge", {"Other", "Jaguar", "Ford", "Lincoln", "Mercury", "Mazda", "Hyundai", "Kia"}},
    {kC, "Nissan", {"Toyota", "Lexus"}},
    {kC, "Lexus", {"Jeep", "Chrysler", "Dodge"}},
    {kA, "Oldsmobile", {"Ford", "Lincoln", "Mercury", "Other", "Jaguar"}},
};

class DefaultData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        raw_ = new std::vector<RawRow>(ReadRaw());
        groups_ = new BrandGroups(ReadBrandGroups(kData / "groups.txt"));
        byCode_ = new std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>;
        givers_ = new std::map<std::pair<std::string, std::string>, std::set<std::string>>;
        std::map<std::tuple<int, std::string, std::string>, std::set<std::string>> textCodes;
        for (const RawRow& row : *raw_) {
            (*byCode_)[{row.make, row.code}].push_back(&row);
            (*givers_)[{row.code, Comparable(row.text)}].insert(row.make);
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
        wrong_ = new std::set<const RawRow*>;
        for (const WrongList& list : kWrongLists) {
            for (const RawRow& row : *raw_) {
                if (row.file != list.file || row.make != list.make) {
                    continue;
                }
                const auto& givers = (*givers_)[{row.code, Comparable(row.text)}];
                const auto nearly = [&](const std::string& make) {
                    const auto& theirs = Rows(make, row.code);
                    return std::any_of(theirs.begin(), theirs.end(), [&](const RawRow* other) {
                        return NearlyTheSameText(other->text, row.text);
                    });
                };
                if (std::any_of(list.source.begin(), list.source.end(), [&](const std::string& make) {
                        return givers.contains(make) || nearly(make);
                    })) {
                    wrong_->insert(&row);
                }
            }
        }
        database_ = new CodeDatabase(kDefault);
        answers_ = new std::map<std::pair<std::string, std::string>, std::string>(StoredAnswers());
    }
    static void TearDownTestSuite() {
        delete answers_;
        delete database_;
        delete wrong_;
        delete catchAlls_;
        delete givers_;
        delete byCode_;
        delete groups_;
        delete raw_;
    }

    // The texts that decisions.txt's replace decisions mend, as they mend
    // them: each decision in its order, on the rows of its scope that have
    // the finding of its if= (about its of=).
    static std::map<const RawRow*, std::string> MendedTexts() {
        std::map<const RawRow*, std::string> mended;
        const std::vector<SourceRow> rows = SourceRows();
        std::vector<const SourceRow*> checked;
        for (const SourceRow& row : rows) {
            checked.push_back(&row);
        }
        const std::optional<std::string> generic = "Generic";
        const CheckSettings settings{kFiles, generic, *groups_};
        for (const Decision& decision : ReadDecisions(kData / "decisions.txt", groups_).list) {
            if (decision.verb->name != "replace") {
                continue;
            }
            const Scope scope(decision, kFiles);
            const RowTest condition =
                decision.condition != nullptr ? decision.condition->rowTest(checked, settings) : nullptr;
            for (std::size_t i = 0; i < raw_->size(); ++i) {
                const RawRow& row = (*raw_)[i];
                if (!scope.Takes(static_cast<std::size_t>(row.file), row.line, row.make)) {
                    continue;
                }
                if (condition) {
                    const std::optional<RowFinding> found = condition(rows[i]);
                    if (!found || (decision.of && !found->IsAbout(*decision.of))) {
                        continue;
                    }
                }
                std::string& text = mended.try_emplace(&row, row.text).first->second;
                for (auto at = text.find(decision.text); at != std::string::npos;
                     at = text.find(decision.text, at + decision.with->size())) {
                    text.replace(at, decision.text.size(), *decision.with);
                }
            }
        }
        std::erase_if(mended, [](const auto& entry) { return entry.second == entry.first->text; });
        return mended;
    }

    // MendedTexts and RowsWithTrustFindings, made when a case first asks.
    static const std::map<const RawRow*, std::string>& Mends() {
        static const std::map<const RawRow*, std::string> mended = MendedTexts();
        return mended;
    }
    static const std::set<const RawRow*>& TrustFindings() {
        static const std::set<const RawRow*> found = RowsWithTrustFindings();
        return found;
    }

    static std::string Mended(const RawRow& row) {
        const auto found = Mends().find(&row);
        return found == Mends().end() ? row.text : found->second;
    }

    // The raw rows as the importer's checks take them, one for one.
    static std::vector<SourceRow> SourceRows() {
        std::vector<SourceRow> rows;
        for (const RawRow& row : *raw_) {
            rows.push_back({static_cast<std::size_t>(row.file), row.line, row.make, row.code,
                            row.text, WindowCanAsk(row.code)});
        }
        return rows;
    }

    // The raw rows that --check, with the groups, finds other groups' texts
    // or terms or broken texts on.
    static std::set<const RawRow*> RowsWithTrustFindings() {
        const std::vector<SourceRow> rows = SourceRows();
        std::vector<const SourceRow*> checked;
        for (const SourceRow& row : rows) {
            checked.push_back(&row);
        }
        const std::optional<std::string> generic = "Generic";
        std::map<std::pair<std::size_t, std::size_t>, const RawRow*> byPlace;
        for (const RawRow& row : *raw_) {
            byPlace[{static_cast<std::size_t>(row.file), row.line}] = &row;
        }
        std::set<const RawRow*> found;
        for (const Finding& finding : FindSuspiciousRows(checked, {kFiles, generic, *groups_})) {
            if (kTrustKinds.contains(finding.kind->name)) {
                found.insert(byPlace.at({finding.input, finding.line}));
            }
        }
        return found;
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

    // The other brands of a filled group; none for a make that stands alone
    // or whose group is not filled.
    static std::vector<std::string> Siblings(const std::string& make) {
        const BrandGroup* group = groups_->GroupOf(make);
        if (group == nullptr || !kFilled.contains(group->name)) {
            return {};
        }
        std::vector<std::string> siblings;
        for (const std::string& member : group->members) {
            if (member != make) {
                siblings.push_back(member);
            }
        }
        return siblings;
    }

    // Generic's P1 rows but P1000: Ford's list, not SAE's.
    static bool FordsGenericRow(const RawRow& row) {
        return row.make == "Generic" && row.code.starts_with("P1") && row.code != "P1000";
    }

    // A catch-all of its file where another file gives the manufacturer's
    // code a specific text: that text, squeezed.
    static std::optional<std::string> SpecificTextFor(const RawRow& row) {
        if (!catchAlls_->contains(&row)) {
            return std::nullopt;
        }
        std::optional<std::string> specific;
        for (const RawRow* other : Rows(row.make, row.code)) {
            if (other->file != row.file && other->text != row.text &&
                !catchAlls_->contains(other) && !wrong_->contains(other)) {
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
    static BrandGroups* groups_;
    static std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>* byCode_;
    // Per code and comparable text, the makes whose rows give it.
    static std::map<std::pair<std::string, std::string>, std::set<std::string>>* givers_;
    static std::set<const RawRow*>* catchAlls_;
    static std::set<const RawRow*>* wrong_;  // the rows of kWrongLists
    static std::set<std::string> codes_;     // every code the window can ask
    static std::set<std::string> makes_;     // every manufacturer of the raw files
    static CodeDatabase* database_;
    static std::map<std::pair<std::string, std::string>, std::string>* answers_;
};

std::vector<RawRow>* DefaultData::raw_ = nullptr;
BrandGroups* DefaultData::groups_ = nullptr;
std::map<std::pair<std::string, std::string>, std::vector<const RawRow*>>* DefaultData::byCode_ =
    nullptr;
std::map<std::pair<std::string, std::string>, std::set<std::string>>* DefaultData::givers_ = nullptr;
std::set<const RawRow*>* DefaultData::catchAlls_ = nullptr;
std::set<const RawRow*>* DefaultData::wrong_ = nullptr;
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
            // Every seventh code of every manufacturer: some 70,000 questions.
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

TEST_F(DefaultData, ListHas42EntriesWithoutTheFamilyAndOther) {
    const std::vector<std::string> list = database_->Manufacturers();
    EXPECT_EQ(makes_.size(), 44u);
    EXPECT_EQ(list.size(), 42u);
    EXPECT_EQ(std::count(list.begin(), list.end(), kFamily), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), kOther), 0);
    for (const char* make : {"Chrysler", "Dodge", "Jeep", "Citroen", "Fiat", "Mini",
                                    "Peugeot", "Ram", "Saab"}) {
        EXPECT_EQ(std::count(list.begin(), list.end(), make), 1) << make;
    }
}

// The fault that made the groups: in a source, Chrysler's P1391 read GM's text.
TEST_F(DefaultData, BrandsAnswerTheirGroupsCodes) {
    EXPECT_EQ(Answer("Chrysler", "P1391"), "Intermittent Loss of CMP or CKP");
    EXPECT_EQ(Answer("Ram", "P1391"), "Intermittent Loss of CMP or CKP");
    EXPECT_EQ(Answer("Audi", "P3100"), "High voltage powertrain control module failure");
    std::size_t infinitiFromNissan = 0;
    std::size_t fromC = 0;
    for (const std::string& code : codes_) {
        infinitiFromNissan += Rows("Infiniti", code).empty() && !Rows("Nissan", code).empty() &&
                              !Answer("Nissan", code).empty() &&
                              Answer("Infiniti", code) == Answer("Nissan", code);
        for (const char* make : {"Peugeot", "Ram", "Fiat"}) {
            const auto& own = Rows(make, code);
            fromC += !own.empty() && Answer(make, code) == Squeezed(own.back()->text);
        }
    }
    EXPECT_GT(infinitiFromNissan, 40u);
    EXPECT_GT(fromC, 700u);
}

TEST_F(DefaultData, AudiCauseListsGiveWay) {
    std::size_t affected = 0;
    for (const std::string& code : codes_) {
        const auto& own = Rows("Audi", code);
        if (!own.empty() && own.back()->file == kA) {
            ++affected;
            EXPECT_EQ(Answer("Audi", code), GenericAnswer(code)) << code;
        }
    }
    EXPECT_EQ(affected, 122u) << "126 before dtc-makes-c.csv, which answers four of the codes";
    EXPECT_EQ(Answer("Audi", "P0300"), "Random/Multiple Cylinder Misfire Detected");
    EXPECT_EQ(Answer("Audi", "P3000"), GenericAnswer("P3000"));
    EXPECT_EQ(Answer("Audi", "P3400"), "Cylinder Deactivation System Bank 1");
}

TEST_F(DefaultData, InfinitiRowsOfTheFirstSetGiveWay) {
    EXPECT_NE(Answer("Infiniti", "P1121"), "Throttle Position Lower Than Expected");
    for (const std::string& code : codes_) {
        for (const RawRow* row : Rows("Infiniti", code)) {
            if (row->file == kA && Rows("Nissan", code).empty()) {
                EXPECT_NE(Answer("Infiniti", code), Squeezed(row->text)) << code;
            }
        }
    }
}

// dtc-makes-c.csv answers most of these codes now; the rows stay in the file,
// behind it, mended all the same.
TEST_F(DefaultData, TextsThatLostTheirLeadingPGetItBack) {
    std::size_t lost = 0;
    for (const RawRow& row : *raw_) {
        lost += row.file == kB && LowerCaseFirst(row.text);
    }
    EXPECT_EQ(lost, 88u);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(kDefault.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    // Every row, those the window hides behind a later one too: the texts of
    // dtc-makes-c.csv that begin in lower case, accepted, and no other.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "select count(*) from dtc where ErrInfo glob '[a-z]*'", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(statement, 0), 4)
        << "Audi P13EA (Volkswagen's by fill), Citroen and Peugeot P16A0";
    sqlite3_finalize(statement);
    EXPECT_EQ(Answer("Mazda", "P1621"), "Immobilizer System Fault");
}

TEST_F(DefaultData, NoRowIsOnlyACode) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(kDefault.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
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
    EXPECT_EQ(Answer("Generic", "P3400"), "Cylinder Deactivation System Bank 1");
}

TEST_F(DefaultData, LineBreaksTabsAndRunsOfSpacesBecomeOneSpace) {
    std::size_t unsqueezed = 0;
    for (const std::string& make : makes_) {
        for (const std::string& code : codes_) {
            const std::string answer = Answer(make, code);
            unsqueezed += answer != Squeezed(answer);
        }
    }
    EXPECT_EQ(unsqueezed, 0u);
    EXPECT_EQ(Answer("Audi", "P1125"), Squeezed(Rows("Audi", "P1125").front()->text))
        << "dtc-makes-b.csv's text, a line break and a run of spaces in it";
}

TEST_F(DefaultData, CatchAllsGiveWayToAnotherSetsSpecificText) {
    std::size_t affected = 0;
    for (const std::string& make : makes_) {
        for (const std::string& code : codes_) {
            const RawRow* raw = RawAnswer(make, code);
            if (raw == nullptr || raw->make != make || wrong_->contains(raw)) {
                continue;
            }
            if (const auto specific = SpecificTextFor(*raw)) {
                ++affected;
                EXPECT_EQ(Answer(make, code), *specific) << make << " " << code;
            }
        }
    }
    EXPECT_GT(affected, 22u);
    EXPECT_EQ(Answer("Acura", "P1705"), "TCM A/T Gear Position Switch Circuit Shorted");
}

TEST_F(DefaultData, FamilyRowsGoToItsMembersWhereTheyHaveNoneOfTheirOwn) {
    for (const std::string& code : codes_) {
        const auto& family = Rows(kFamily, code);
        for (const std::string& member : kMembers) {
            const auto& own = Rows(member, code);
            if (!family.empty() && own.empty()) {
                EXPECT_EQ(Answer(member, code), Squeezed(family.back()->text)) << member << " " << code;
            }
        }
    }
    EXPECT_EQ(Answer(kFamily, "P0420"), "") << "the family is no manufacturer of its own";
}

// Generic's P1 rows are Ford's list: they answer Ford's brands and Jaguar,
// where these have no row of their own, and no other make.
TEST_F(DefaultData, GenericsFordRowsAnswerOnlyFordsBrandsAndJaguar) {
    std::size_t fords = 0;
    for (const RawRow& row : *raw_) {
        if (!FordsGenericRow(row)) {
            continue;
        }
        for (const std::string& make : database_->Manufacturers()) {
            const std::string answer = Answer(make, row.code);
            if (kFordBuilt.contains(make)) {
                fords += Rows(make, row.code).empty() && answer == Squeezed(row.text);
                continue;
            }
            const bool ownText = std::any_of(
                Rows(make, row.code).begin(), Rows(make, row.code).end(),
                [&](const RawRow* own) { return Comparable(own->text) == Comparable(row.text); });
            EXPECT_TRUE(answer != Squeezed(row.text) || ownText) << make << " " << row.code;
        }
    }
    EXPECT_GT(fords, 0u);
    EXPECT_EQ(Answer("Honda", "P1391"), Squeezed(Rows("Honda", "P1391").back()->text));
    EXPECT_EQ(Answer("BMW", "P1298"), "");
}

// No text of a list filed under the wrong make reaches a brand of that make's
// group, by its own row or a sibling's, unless a make of the group that is no
// such list gives it too.
TEST_F(DefaultData, NoListFiledUnderTheWrongMakeAnswers) {
    std::size_t reached = 0;
    for (const RawRow* row : *wrong_) {
        const BrandGroup* group = groups_->GroupOf(row->make);
        const std::vector<std::string> brands =
            group != nullptr ? group->members : std::vector<std::string>{row->make};
        const auto ownGroupGivesIt = [&] {
            for (const std::string& brand : brands) {
                for (const RawRow* other : Rows(brand, row->code)) {
                    if (!wrong_->contains(other) && Comparable(other->text) == Comparable(row->text)) {
                        return true;
                    }
                }
            }
            return false;
        };
        if (ownGroupGivesIt()) {
            continue;
        }
        for (const std::string& brand : brands) {
            if (Comparable(Answer(brand, row->code)) == Comparable(row->text) && ++reached <= 5) {
                ADD_FAILURE() << brand << " " << row->code << " reads " << row->make << "'s row at "
                              << kFiles[row->file] << ":" << row->line << ": \"" << row->text << '"';
            }
        }
    }
    EXPECT_EQ(reached, 0u);
    EXPECT_GT(wrong_->size(), 1000u);
}

// Each answer is a row's text for the manufacturer and code, a sibling's in a
// filled group (the family's for its members, Other's for Ford's brands), or
// the generic one's, whitespace and the decisions' mends aside; a lost "P"
// back.
TEST_F(DefaultData, EveryAnswerIsATextASourceRowOrASiblingGives) {
    std::size_t answers = 0;
    std::size_t foreign = 0;
    for (const std::string& make : database_->Manufacturers()) {
        std::vector<std::string> others = Siblings(make);
        others.push_back("Generic");
        if (std::count(kMembers.begin(), kMembers.end(), make) > 0) {
            others.push_back(kFamily);
        }
        if (groups_->SameGroup(make, "Ford")) {
            others.push_back(kOther);
        }
        for (const std::string& code : codes_) {
            const std::string answer = Squeezed(Answer(make, code));
            if (answer.empty()) {
                continue;
            }
            ++answers;
            std::vector<const RawRow*> sources = Rows(make, code);
            for (const std::string& other : others) {
                const auto& more = Rows(other, code);
                sources.insert(sources.end(), more.begin(), more.end());
            }
            const bool found = std::any_of(sources.begin(), sources.end(), [&](const RawRow* row) {
                const std::string text = Squeezed(Mended(*row));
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
    EXPECT_GT(answers, 400000u);
}

// The cases of the second pass over the data, each as the window now
// answers it: another group's near copy, term, a fill against the brand's
// own list, a broken text, Other's rows.
struct AnswerCase {
    const char* name;
    const char* make;
    const char* code;
    std::string answer;  // "" for none
};

class DefaultDataCase : public DefaultData, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DefaultDataCase, AnswersSo) {
    EXPECT_EQ(Answer(GetParam().make, GetParam().code), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataCase,
    testing::Values(
        // GM's wording in c's Chrysler list, and no other source gives it.
        AnswerCase{"GMsNearCopyUnderChrysler", "Chrysler", "P1137", ""},
        AnswerCase{"FordsTextUnderChrysler", "Chrysler", "P1122", ""},
        AnswerCase{"ChryslersSkimUnderLexus", "Lexus", "P1686", ""},
        AnswerCase{"MazdasRotaryUnderFord", "Ford", "P1682", ""},
        AnswerCase{"MazdasRotaryUnderJaguar", "Jaguar", "P1416", ""},
        AnswerCase{"FordsSelfTestGivesWayToGMsOwn", "Buick", "P1709",
                   "Pressure Switch E Circuit Malfunction"},
        // Dodge's list is another there: Chrysler's own P1031 and P1032 differ.
        AnswerCase{"FillRefusedWithNoGenericText", "Chrysler", "P1030", ""},
        AnswerCase{"OcrLetterLeftForGenerics", "BMW", "P3401",
                   "Cylinder 1 Deactivation/Intake Valve Control Circuit/Open"},
        AnswerCase{"OcrZeroMended", "Audi", "P1178", "Linear O2 Sensor / Pump Current Open Circuit"},
        AnswerCase{"EndingColonMended", "Infiniti", "P1065", "PCM Backup Circuit Malfunction"},
        AnswerCase{"CutOffGivesWayToASibling", "Buick", "P1694", "Tachometer Circuit High Voltage"},
        AnswerCase{"CutOffLeftOut", "Chrysler", "P1107", ""},
        // The text gives the cut word whole earlier on: only the end is mended.
        AnswerCase{"CutOffEndMendedWhole", "Citroen", "U2000",
                   "Fault in synchronisation of the main controlled triggering request received "
                   "by the CAN (BSI ECU) and the wire command for controlled triggering"},
        AnswerCase{"ShorterCutOffEndMendedWhole", "Peugeot", "U2109",
                   "Fault in synchronisation of the partial controlled triggering request "
                   "received by the CAN (BSI ECU) and the wire command for controlled triggering"},
        AnswerCase{"PageNumberLeftOut", "Dodge", "P1809", ""},
        AnswerCase{"OtherCodeCut", "Peugeot", "P1703",
                   "Fault in the accelerator pedal position information transmitted by the "
                   "engine management ECU : Value received incorrect"},
        AnswerCase{"TerseGivesWayToTheGroupsFuller", "Toyota", "P1633",
                   "ECM Malfunction (ETCS Circuit)"},
        AnswerCase{"RunTogetherInTheGenericText", "Acura", "P0D74",
                   "A/C Compressor Control Module Internal Temperature Sensor A Circuit "
                   "Intermittent/Erratic"},
        AnswerCase{"DoubledWordInTheGenericText", "Honda", "P2B71",
                   "Turbocharger/Supercharger A Temperature Sensor Circuit Range/Performance"},
        AnswerCase{"WebResidueLeftOut", "Chrysler", "P1260", ""},
        AnswerCase{"OthersRowGivenToFord", "Ford", "U1000",
                   "SCP (J1850) Invalid or Missing Data for Primary Id"},
        AnswerCase{"OthersRowFilledToLincoln", "Lincoln", "U1000",
                   "SCP (J1850) Invalid or Missing Data for Primary Id"}),
    kCaseName);

// No answer holds a term that groups.txt names as another group's, but where
// a make shares that group's computers (decisions.txt's accepted shares).
TEST_F(DefaultData, NoAnswerUsesAnotherGroupsTerm) {
    const std::set<std::pair<std::string, std::string>> shares = {
        {"Jaguar", "Ford"}, {"Mazda", "Ford"},  {"Saab", "GM"},
        {"Isuzu", "GM"},    {"Fiat", "Chrysler"}, {"Mitsubishi", "Chrysler"}};
    std::size_t terms = 0;
    std::size_t found = 0;
    for (const MakerTerms& owner : groups_->Terms()) {
        for (const std::string& term : owner.terms) {
            ++terms;
            const std::vector<std::string> words = PlainWordsOf(term);
            for (const auto& [pair, answer] : *answers_) {
                const std::string& make = pair.first;
                if (groups_->GroupOrMake(make) == owner.owner || shares.contains({make, owner.owner})) {
                    continue;
                }
                const std::vector<std::string> text = PlainWordsOf(answer);
                if (std::search(text.begin(), text.end(), words.begin(), words.end()) != text.end() &&
                    ++found <= 5) {
                    ADD_FAILURE() << make << " " << pair.second << " uses " << owner.owner
                                  << "'s term \"" << term << "\": \"" << answer << '"';
                }
            }
        }
    }
    EXPECT_EQ(found, 0u);
    EXPECT_GE(terms, 20u);
}

// No answer holds the broken texts of the sources: a lower-case L or a zero
// read for a capital (OCR), a brace, a word twice, an ending colon, a web
// page's link words or markup, two words run together at a capital.
TEST_F(DefaultData, NoAnswerIsABrokenText) {
    const auto broken = [](const std::string& answer) -> std::string {
        const std::vector<std::string_view> words = BlankWords(answer);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = words[i];
            const std::string_view letters = word.substr(word.find_first_not_of("({/-") == std::string_view::npos ? 0 : word.find_first_not_of("({/-"));
            if (letters.size() > 1 && letters[0] == 'l' &&
                (IsUpperCase(letters[1]) || std::string_view("nmt").find(letters[1]) != std::string_view::npos)) {
                return "a lower-case L for an I";
            }
            if (i > 0 && LowerCased(word) == LowerCased(words[i - 1]) &&
                std::any_of(word.begin(), word.end(), IsAsciiLetter)) {
                return "a word twice";
            }
        }
        for (const char* part : {"H02", "J185O", "{", "}", "More Info", "/td>", "&nbsp;"}) {
            if (answer.find(part) != std::string::npos) {
                return std::string("\"") + part + "\"";
            }
        }
        if (!answer.empty() && answer.back() == ':') {
            return "an ending colon";
        }
        return "";
    };
    std::size_t found = 0;
    for (const auto& [pair, answer] : *answers_) {
        const std::string what = broken(answer);
        if (!what.empty() && ++found <= 5) {
            ADD_FAILURE() << pair.first << " " << pair.second << ": " << what << " in \"" << answer
                          << '"';
        }
    }
    EXPECT_EQ(found, 0u);
    for (const char* words : {"InternalTemperature", "managementECU", "faultof", "Ignitionon"}) {
        const auto holds = [&](const auto& entry) { return entry.second.find(words) != std::string::npos; };
        EXPECT_FALSE(std::any_of(answers_->begin(), answers_->end(), holds)) << words;
    }
}

// Chrysler's brands answer no GM text (loosely the same as a GM brand's row)
// that only the lists of GM's filed under Chrysler give: the fault that made
// the loose comparison, 271 answers of GM's wording under Chrysler's brands.
TEST_F(DefaultData, NoChryslerBrandAnswersGMsWording) {
    const BrandGroup& chrysler = *groups_->Named("Chrysler");
    const BrandGroup& gm = *groups_->Named("GM");
    // a's Chrysler up to P1599 and a's Plymouth P1404-P1460 are GM's (decisions.txt, copy-of),
    // and c's Chrysler holds GM's texts; c's Dodge is Ford's list.
    const auto copy = [](const RawRow& row) {
        return (row.file == kA && row.make == "Chrysler" && row.line <= 2734) ||
               (row.file == kA && row.make == "Plymouth" && row.line >= 16320 && row.line <= 16340) ||
               (row.file == kC && (row.make == "Chrysler" || row.make == "Dodge"));
    };
    std::size_t reached = 0;
    std::size_t asked = 0;
    for (const std::string& brand : chrysler.members) {
        for (const std::string& code : codes_) {
            const std::string answer = Answer(brand, code);
            if (answer.empty() || answer == GenericAnswer(code)) {
                continue;
            }
            const auto near = [&](const RawRow* row) { return NearlyTheSameText(Mended(*row), answer); };
            bool gms = false;
            for (const std::string& make : gm.members) {
                gms = gms || std::any_of(Rows(make, code).begin(), Rows(make, code).end(), near);
            }
            if (!gms) {
                continue;
            }
            ++asked;
            bool chryslers = false;
            for (const std::string& make : chrysler.members) {
                for (const RawRow* row : Rows(make, code)) {
                    chryslers = chryslers || (!copy(*row) && near(row));
                }
            }
            if (!chryslers && ++reached <= 5) {
                ADD_FAILURE() << brand << " " << code << " answers GM's \"" << answer << '"';
            }
        }
    }
    EXPECT_EQ(reached, 0u) << "of " << asked << " answers of Chrysler's brands that GM's rows give";
}

// Other leaves the list; its rows answer Ford where Ford has none of its own,
// and Lincoln and Mercury by fill; the answers that differ from the generic
// one stay at least as many as before (23,993 in 1.3.0, Other aside).
TEST_F(DefaultData, OthersRowsGoToFordAndTheReachStays) {
    std::size_t fords = 0;
    for (const std::string& code : codes_) {
        const auto& other = Rows(kOther, code);
        fords += !other.empty() && Rows("Ford", code).empty() &&
                 Answer("Ford", code) == Squeezed(Mended(*other.back()));
    }
    EXPECT_GT(fords, 400u);
    std::size_t differ = 0;
    for (const auto& [pair, answer] : *answers_) {
        differ += pair.first != "Generic" && WindowCanAsk(pair.second) &&
                  answer != GenericAnswer(pair.second);
    }
    EXPECT_GE(differ, 23000u);
}

// Every answer that none of the rules concerns is the one the raw files gave,
// whitespace aside: no row of its with a finding of another group's text or
// term or of a broken text (RowsWithTrustFindings), none mended, none left out
// by its line, nor given to Ford from Other.
TEST_F(DefaultData, NothingElseChanged) {
    // Rows the decisions leave out by their line (FILE:LINE and ranges):
    // cause lists, a web page's residue, a misspelling, texts of another
    // make's list that no finding can single out.
    const std::set<std::pair<int, std::size_t>> leftOutByLine = {
        {kC, 757},  {kC, 767},  {kC, 768},  {kC, 4899}, {kC, 9235}, {kC, 9236}, {kC, 9237}, {kC, 9238},
        {kC, 4309}, {kC, 4310}, {kC, 4396}, {kC, 4559}, {kC, 4555}, {kC, 4583}, {kC, 4613},
        {kC, 4639}, {kC, 4675}, {kC, 4704}, {kC, 4734}, {kC, 4774}, {kC, 4810}, {kC, 4846},
        {kC, 4883}, {kC, 4920}, {kC, 4965}, {kC, 4983}, {kC, 5002}, {kC, 946},  {kC, 9444},
        {kC, 9445}, {kA, 17069}, {kC, 2968}, {kC, 7048}, {kC, 10833}, {kC, 10834}, {kC, 7174},
        {kC, 3011}, {kC, 3012}, {kC, 3087}, {kC, 2998}, {kC, 5697}, {kC, 4224}};
    std::size_t kept = 0;
    std::size_t concerned = 0;
    std::size_t changed = 0;
    for (const std::string& make : makes_) {
        if (make == kFamily || make == kOther) {
            continue;
        }
        const bool member = std::count(kMembers.begin(), kMembers.end(), make) > 0;
        const std::vector<std::string> siblings = Siblings(make);
        for (const std::string& code : codes_) {
            const RawRow* raw = RawAnswer(make, code);
            const bool own = raw != nullptr && raw->make == make;
            const bool ruled =
                raw != nullptr &&
                ((raw->file == kA && (raw->make == "Audi" || raw->make == "Infiniti")) ||
                 (raw->file == kB && LowerCaseFirst(raw->text)) || SpecificTextFor(*raw) ||
                 wrong_->contains(raw) || leftOutByLine.contains({raw->file, raw->line}) ||
                 FordsGenericRow(*raw) || TrustFindings().contains(raw) || Mends().contains(raw));
            const bool givenByFamily = member && !own && !Rows(kFamily, code).empty();
            const bool givenByOther = groups_->SameGroup(make, "Ford") && !own && !Rows(kOther, code).empty();
            const bool filled = !own && std::any_of(siblings.begin(), siblings.end(),
                                                    [&](const std::string& sibling) {
                                                        return !Rows(sibling, code).empty();
                                                    });
            if (ruled || givenByFamily || givenByOther || filled) {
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
