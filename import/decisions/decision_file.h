#pragma once

// Reads a decisions file (decision.h) line by line, against the registries of
// verbs and finding kinds, whose names its messages list.

#include "import/decisions/decision.h"

#include <filesystem>

// Throws ImportError, naming the file and line, on a decision it cannot read.
Decisions ReadDecisions(const std::filesystem::path& file);
