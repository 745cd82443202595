#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/window_driver.h"
#include "window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ::PrintTo;

constexpr const char* kSampleRows =
    "create table dtc(Bus text, ErrId text, ErrInfo text);"
    "insert into dtc values ('Ford','P0420','Ford catalyst'),('Honda','P0420','Honda catalyst'),"
    "('Ford','U0100','Lost communication with ECM'),('Ford','P1000',''),"
    "('Honda','P0128','Coolant below 71 °C');";

class WindowTest : public testing::Test {
protected:
    void Open(const std::string& sql) {
        if (!sql.empty()) {
            MakeDatabase(file_, sql);
        }
        window_ = std::make_unique<WindowDriver>([this] { return CodeDatabase(file_); });
    }
    void SetUp() override { Open(kSampleRows); }

    TForm1& Form() { return window_->Form(); }
    QComboBox* List() { return window_->List(); }
    QLineEdit* Field() { return window_->Field(); }
    QPlainTextEdit* Box() { return window_->Box(); }
    void Retype(const QString& keys) { window_->Retype(keys); }
    QString Shown() { return window_->Shown(); }

    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "bus.db";
    std::unique_ptr<WindowDriver> window_;
};

class StartUpTest : public WindowTest {
    void SetUp() override {}
};

TEST_F(StartUpTest, ListFilledFirstSelectedAndNothingLookedUp) {
    Open(kSampleRows);
    EXPECT_EQ(Form().windowTitle(), "Vantrel");
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->itemText(0), "Ford");
    EXPECT_EQ(List()->itemText(1), "Honda");
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(Field()->text(), "P");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Field()->toolTip(), "") << "no hint before the first rejection";
    EXPECT_EQ(QApplication::focusWidget(), List());
}

TEST_F(StartUpTest, MissingDatabaseOpensEmptyAndAnswersWithTheFallback) {
    Open("");
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Field()->text(), "P");
    EXPECT_EQ(Shown(), "");
    Retype("P0420");
    EXPECT_EQ(Shown(), "No Definition Available");
}

TEST_F(StartUpTest, LegacyEncodedTextIsShownAndMatchedByItsOwnBytes) {
    Open("create table dtc(Bus text, ErrId text, ErrInfo text);"
         "insert into dtc values (cast(x'436974726FEB6E' as text),'P0128',"
         "cast(x'436F6F6C616E742062656C6F7720373120B043209620636865636B' as text));");
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->itemText(0), QString::fromUtf8("Citroën"));
    Retype("P0128");
    EXPECT_EQ(Shown(), QString::fromUtf8("Coolant below 71 °C – check"));
}

TEST_F(StartUpTest, DroppedDownListShowsAtMostTwentyEntries) {
    std::string sql = "create table dtc(Bus text, ErrId text, ErrInfo text);";
    for (int maker = 10; maker < 40; ++maker) {
        sql += "insert into dtc values ('Maker " + std::to_string(maker) + "','P0420','x');";
    }
    Open(sql);
    ASSERT_EQ(List()->count(), 30);
    List()->showPopup();
    const QAbstractItemView* entries = List()->view();
    const int firstHidden = entries->indexAt(QPoint(1, entries->viewport()->height() - 1)).row() + 1;
    EXPECT_EQ(firstHidden, 20);
    List()->hidePopup();
}

TEST_F(WindowTest, FixedSizeWithoutMinimiseOrMaximise) {
    EXPECT_EQ(Form().size(), QSize(738, 471));
    EXPECT_EQ(Form().minimumSize(), Form().maximumSize());
    const Qt::WindowFlags flags = Form().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// A window manager may make the window larger than its fixed size all the
// same (on X11, weston maximises it on a double click on the title bar).
struct LargerWindowCase {
    const char* name;
    QSize window;
    QPoint formCorner;
};

class LargerWindowTest : public WindowTest, public testing::WithParamInterface<LargerWindowCase> {};

TEST_P(LargerWindowTest, FormKeepsItsSizeInTheMiddle) {
    Form().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Form().resize(1200, 800);  // each case also comes back from a larger size
    Form().resize(GetParam().window);
    ASSERT_EQ(Form().size(), GetParam().window);
    const auto* banner = Form().findChild<QWidget*>(QStringLiteral("Panel1"));
    const auto* rest = Form().findChild<QWidget*>(QStringLiteral("Panel2"));
    ASSERT_TRUE(banner && rest);
    EXPECT_EQ(banner->geometry(), QRect(GetParam().formCorner, QSize(738, 96)));
    EXPECT_EQ(rest->geometry(), QRect(GetParam().formCorner + QPoint(0, 96), QSize(738, 375)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargerWindowTest,
    testing::Values(LargerWindowCase{"Maximised", QSize(994, 503), QPoint(128, 16)},
                    LargerWindowCase{"OddRoomLeavesTheSparePixelRightAndBelow", QSize(741, 474),
                                     QPoint(1, 1)},
                    LargerWindowCase{"BackToItsOwnSize", QSize(738, 471), QPoint(0, 0)}),
    kCaseName);

TEST_F(WindowTest, CompleteCodeLooksUpOnlyAtTheFifthCharacter) {
    Retype("");
    for (const char* typed : {"p", "0", "4", "2"}) {
        QTest::keyClicks(Field(), typed);
        EXPECT_EQ(Shown(), "") << "after " << typed;
    }
    QTest::keyClicks(Field(), "0");
    EXPECT_EQ(Field()->text(), "P0420");
    EXPECT_EQ(Shown(), "Ford catalyst");
}

TEST_F(WindowTest, TypingAfterTheInitialPCompletesTheCode) {
    Field()->setFocus();
    QTest::keyClick(Field(), Qt::Key_End);
    QTest::keyClicks(Field(), "u0100");
    EXPECT_EQ(Field()->text(), "PU010") << "at most five characters";
    Retype("u0100");
    EXPECT_EQ(Shown(), "Lost communication with ECM");
}

TEST_F(WindowTest, PastedTextIsUpperCasedAndCut) {
    Retype("");
    QApplication::clipboard()->setText("p0420xyz");
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), "P0420");
    EXPECT_EQ(Shown(), "Ford catalyst");
}

struct RejectCase {
    const char* name;
    const char* typed;
};

class RejectTest : public WindowTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(RejectTest, WrongFirstLetterEmptiesFieldAndSetsHint) {
    Retype(GetParam().typed);
    EXPECT_EQ(Field()->text(), "") << "every key after the first is turned away too";
    EXPECT_EQ(Field()->toolTip(), "P#### or U####");
    EXPECT_EQ(Shown(), "") << "nothing is looked up";
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectTest,
                         testing::Values(RejectCase{"Digits", "0420"},
                                         RejectCase{"BodyCode", "B1234"},
                                         RejectCase{"ChassisCodeLowerCase", "c1234"}),
                         kCaseName);

TEST_F(WindowTest, DeletingTheLeadingLetterEmptiesTheFieldAndKeepsTheBox) {
    Retype("P0420");
    QTest::keyClick(Field(), Qt::Key_Home);
    QTest::keyClick(Field(), Qt::Key_Delete);
    EXPECT_EQ(Field()->text(), "");
    EXPECT_EQ(Field()->toolTip(), "P#### or U####");
    EXPECT_EQ(Shown(), "Ford catalyst");
}

TEST_F(WindowTest, ShortenedCodeKeepsTheLastDefinition) {
    Retype("P0420");
    QTest::keyClick(Field(), Qt::Key_Backspace);
    EXPECT_EQ(Field()->text(), "P042");
    EXPECT_EQ(Shown(), "Ford catalyst");
}

TEST_F(WindowTest, ArrowKeyOnTheClosedListLooksUpAtOnce) {
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(List()->currentText(), "Honda");
    EXPECT_EQ(Shown(), "No Definition Available") << "the code is only \"P\"";

    Retype("P0420");
    EXPECT_EQ(Shown(), "Honda catalyst");
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(Shown(), "Ford catalyst");
}

TEST_F(WindowTest, TypeAheadOnTheListIsAPick) {
    Retype("P0128");
    EXPECT_EQ(Shown(), "No Definition Available");
    List()->setFocus();
    QTest::keyClicks(List(), "H");
    EXPECT_EQ(Shown(), QString::fromUtf8("Coolant below 71 °C"));
}

TEST_F(WindowTest, EmptyDefinitionShowsTheFallback) {
    Retype("P1000");
    EXPECT_EQ(Shown(), "No Definition Available");
}

TEST_F(WindowTest, TabMovesThroughListFieldBoxAndButton) {
    List()->setFocus();
    const std::vector<QWidget*> order{Field(), Box(), window_->ExitButton(), List()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(WindowTest, TabIntoTheFieldSelectsItsTextForRetyping) {
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Tab);
    QTest::keyClicks(Field(), "P0420");
    EXPECT_EQ(Shown(), "Ford catalyst");
}

TEST_F(WindowTest, AltXClosesTheWindow) {
    QSignalSpy clicked(window_->ExitButton(), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    // A mnemonic presses the button visibly: the click comes a moment later.
    ASSERT_TRUE(clicked.wait());
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(WindowTest, InputsCarryAccessibleNames) {
    EXPECT_EQ(List()->accessibleName(), "Select Manufacturer");
    EXPECT_EQ(Field()->accessibleName(), "Enter DTC");
    EXPECT_EQ(Box()->accessibleName(), "DTC Definition");
}

}  // namespace
