#pragma once

// Reads a decisions file (decision.h) line by line, against the registries of
// verbs and finding kinds, whose names its messages list, and the brand groups
// that group= may name.

#include "import/decisions/decision.h"
#include "import/groups/brand_groups.h"

#include <filesystem>

// `groups` are those of --groups; none without it. Throws ImportError, naming
// the file and line, on a decision it cannot read or a group= that names no
// group.
Decisions ReadDecisions(const std::filesystem::path& file, const BrandGroups* groups);
