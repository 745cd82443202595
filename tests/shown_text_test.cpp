#include "lookup/shown_text.h"
#include "support/named_case.h"
#include "support/shown_text_cases.h"

#include <gtest/gtest.h>

namespace {

using ::PrintTo;

class ShownTextTest : public testing::TestWithParam<ShownTextCase> {};

TEST_P(ShownTextTest, BytesShowAsTheWindowShowsThem) {
    EXPECT_EQ(ShownText(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest, testing::ValuesIn(ShownTextCases()), kCaseName);

}  // namespace
