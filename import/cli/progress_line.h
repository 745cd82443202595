#pragma once

// The progress of an import on one line of a terminal, redrawn in place at
// most ten times a second: rows, bytes read, rate, and a bar when the size of
// the input is known. The line is cleared when the import ends. Drawing never
// stops an import: a line it cannot draw is left out.

#include "import/common/import_progress.h"

#include <chrono>
#include <cstdio>
#include <string>

class ProgressLine : public ImportProgress {
public:
    explicit ProgressLine(std::FILE* terminal);
    ~ProgressLine() override;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Reading(std::uint64_t rows, std::uint64_t bytes,
                 std::optional<std::uint64_t> total) noexcept override;
    void Step(std::string_view what) noexcept override;

private:
    using Clock = std::chrono::steady_clock;
    void Draw(const std::string& text);
    std::string ReadingLine(std::uint64_t bytes, std::optional<std::uint64_t> total,
                            Clock::time_point now) const;

    std::FILE* terminal_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
    std::uint64_t rows_ = 0;
    bool drawn_ = false;
};
