#include "support/named_case.h"
#include "window/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ::PrintTo;

const std::string kAlmostFull(kLongestShownText - 1, 'x');
const QString kAlmostFullShown = QString(kLongestShownText - 1, u'x');

struct ShortenCase {
    const char* name;
    std::string bytes;
    QString shown;
};

class ShortenTest : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenTest, LongTextIsCutWhereACharacterEnds) {
    EXPECT_EQ(DisplayText(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenTest,
    testing::Values(
        ShortenCase{"FullLengthStaysWhole", kAlmostFull + "y", kAlmostFullShown + u'y'},
        ShortenCase{"OneMoreIsCut", kAlmostFull + "yz", kAlmostFullShown + u'y' + u'…'},
        // U+1F600 takes two UTF-16 units, the first of them the last one kept.
        ShortenCase{"SurrogatePairStaysWhole", kAlmostFull + "\xF0\x9F\x98\x80z",
                    kAlmostFullShown + u'…'},
        ShortenCase{"CombiningMarkStaysWithItsLetter", kAlmostFull + "e\xCC\x81z",
                    kAlmostFullShown + u'…'}),
    kCaseName);

}  // namespace
