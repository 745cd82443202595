#include "import/cli/progress_line.h"

#include "import/text/number_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr std::chrono::milliseconds kRedrawEvery{100};
constexpr int kBarWidth = 24;
// Back to the start of the line, and erase it.
constexpr const char* kClearLine = "\r\x1b[K";

std::string Megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal) : terminal_(terminal) {}

ProgressLine::~ProgressLine() {
    if (drawn_) {
        std::fputs(kClearLine, terminal_);
        std::fflush(terminal_);
    }
}

void ProgressLine::Reading(std::uint64_t rows, std::uint64_t bytes,
                           std::optional<std::uint64_t> total) noexcept {
    rows_ = rows;
    const auto now = Clock::now();
    if (now - lastDrawn_ < kRedrawEvery) {
        return;
    }
    lastDrawn_ = now;
    try {
        Draw(ReadingLine(bytes, total, now));
    } catch (...) {
        // Out of memory for a line of text: the import goes on without it.
    }
}

std::string ProgressLine::ReadingLine(std::uint64_t bytes, std::optional<std::uint64_t> total,
                                      Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::string text = Grouped(rows_) + " rows  " + Megabytes(static_cast<double>(bytes));
    if (total && *total > 0) {
        // An input that grows while it is read (another program still writing
        // it) brings more than its size said: the bar stops when full.
        const double done =
            std::min(1.0, static_cast<double>(bytes) / static_cast<double>(*total));
        const int filled = static_cast<int>(done * kBarWidth);
        text += " of " + Megabytes(static_cast<double>(*total)) + "  [" +
                std::string(static_cast<std::size_t>(filled), '#') +
                std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " +
                std::to_string(static_cast<int>(done * 100)) + "%";
    }
    if (seconds > 0) {
        text += "  " + Megabytes(static_cast<double>(bytes) / seconds) + "/s";
    }
    return text;
}

void ProgressLine::Step(std::string_view what) noexcept {
    try {
        Draw(Grouped(rows_) + " rows read; " + std::string(what) + "...");
    } catch (...) {
        // As in Reading.
    }
}

void ProgressLine::Draw(const std::string& text) {
    std::fprintf(terminal_, "%s%s", kClearLine, text.c_str());
    std::fflush(terminal_);
    drawn_ = true;
}
