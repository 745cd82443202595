// The progress line an import draws on a terminal, read back from a file in
// its place: the bar and the share read, for inputs of known size, of none,
// and for inputs that grow while they are read (a CSV file another program is
// still writing), where more bytes come than the size said at the start.

#include "import/cli/progress_line.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using ::PrintTo;

struct BarCase {
    const char* name;
    std::uint64_t bytes;
    std::optional<std::uint64_t> total;
    std::string bar;  // expected inside the line; empty: no bar at all
};

class ProgressBarTest : public testing::TestWithParam<BarCase> {};

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Drawn(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST_P(ProgressBarTest, StaysWithinItsWidth) {
    const std::unique_ptr<std::FILE, CloseFile> terminal(std::tmpfile());
    ASSERT_NE(terminal, nullptr);
    {
        ProgressLine line(terminal.get());
        line.Reading(1000, GetParam().bytes, GetParam().total);
        const std::string drawn = Drawn(terminal.get());
        if (GetParam().bar.empty()) {
            EXPECT_EQ(drawn.find("  ["), std::string::npos) << drawn;
        } else {
            EXPECT_NE(drawn.find(GetParam().bar), std::string::npos) << drawn;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarTest,
    testing::Values(BarCase{"Start", 0, 4'000'000, "[........................] 0%"},
                    BarCase{"Half", 2'000'000, 4'000'000, "[############............] 50%"},
                    BarCase{"End", 4'000'000, 4'000'000, "[########################] 100%"},
                    BarCase{"GrownPastItsSize", 9'000'000, 4'000'000,
                            "[########################] 100%"},
                    BarCase{"SizeUnknown", 4'000'000, std::nullopt, ""},
                    BarCase{"EmptyFile", 0, 0, ""}),
    kCaseName);

}  // namespace
