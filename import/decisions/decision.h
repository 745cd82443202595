#pragma once

// A decisions file: how an import changes the rows of its inputs, and which
// findings of the check stay as they are, each decision one line with its
// reason; the inputs themselves stay as they were received. The grammar and
// the verbs are in vantrel-import(1), DECISIONS; the verbs are a registry
// (decision_verb.h), read by the parser (decision_file.h).

#include "import/checks/finding_kind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DecisionVerb;

struct Decision {
    std::size_t line = 0;  // in the decisions file
    const DecisionVerb* verb = nullptr;
    std::string file;  // empty: every input
    // The lines rows begin on, first and last, in that file; none: every row.
    std::optional<std::pair<std::size_t, std::size_t>> lines;
    std::optional<std::string> make;
    const FindingKind* condition = nullptr;  // if=
    // of=: with if=, only the findings about this (finding.h, about).
    std::optional<std::string> of;
    std::string text;             // text=
    std::optional<std::string> with;  // with=, which may be empty
    std::vector<std::string> to;  // to=
    std::optional<std::string> group;  // group=, a group of --groups
    std::string reason;
    std::string written;     // the line as the file has it, trimmed
    std::uint64_t uses = 0;  // rows changed or findings answered
};

struct Decisions {
    std::string name;  // the file, as messages name it
    std::vector<Decision> list;
};
