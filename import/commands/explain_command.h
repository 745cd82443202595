#pragma once

// vantrel-import --explain MAKE CODE: how the answer for one manufacturer and
// code comes about, told by following the import's own steps (import_steps.h)
// with the same inputs and options (decisions, groups and generic included)
// into a table in memory, writing nothing: each row that gives the pair a
// text, what each decision does to them, the findings on them and the
// decisions that accept these, the fill or generic step, and what the window
// shows.

#include "import/commands/import_options.h"

#include <ostream>
#include <string_view>

// Throws ImportError on input it cannot read, as an import does.
void Explain(const ImportOptions& options, std::string_view make, std::string_view code,
             std::ostream& out);
