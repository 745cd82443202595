#pragma once

// What the program prints: the summary at the end of an import, and numbers
// with thousands separators for it and the progress line.

#include "import_run.h"

#include <cstdint>
#include <filesystem>
#include <string>

std::string Grouped(std::uint64_t number);

std::string SummaryText(const ImportSummary& summary, const ImportOptions& options);
