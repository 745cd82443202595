#pragma once

// A decisions file: how an import changes the rows of its inputs, and which
// findings of the check are accepted as they are, each decision one line with
// its reason. The inputs themselves stay as they were received.
//
//   VERB SCOPE [make=NAME] [if=KIND] [text=TEXT] [to=NAME,NAME...] -- REASON
//
// SCOPE is * (every input), FILE (an input by its file name, without folders)
// or FILE:LINE (the row that begins on that line). Words may be put in double
// quotes to hold spaces. Lines that begin with # are comments. The verbs:
//
//   squeeze-spaces   line breaks, tabs and runs of spaces become one space
//   leave-out        the rows are not imported
//   prefix           TEXT is put in front of the rows' texts
//   prefer-specific  a catch-all row is left out where another input gives
//                    its manufacturer and code a text that is not one
//   give             the rows of manufacturer NAME go to each manufacturer
//                    of the to= list that has no row of its own for the code;
//                    NAME leaves the list
//   accept           the findings of KIND stay as they are
//
// if=KIND limits a decision to the rows that have that finding (spaces,
// lower-case, only-a-code, catch-all; accept takes every kind). The decisions
// apply one after the other, in the order of the file.

#include "row_check.h"
#include "row_reader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class DecisionVerb { SqueezeSpaces, LeaveOut, Prefix, PreferSpecific, Give, Accept };

struct Decision {
    std::size_t line = 0;  // in the decisions file
    DecisionVerb verb = DecisionVerb::Accept;
    std::string file;                // empty: every input
    std::optional<std::size_t> row;  // the line a row begins on, in that file
    std::optional<std::string> make;
    std::optional<FindingKind> condition;
    std::string text;             // prefix
    std::vector<std::string> to;  // give
    std::string reason;
    std::uint64_t uses = 0;  // rows changed or findings answered
};

struct Decisions {
    std::string name;  // the file, as messages name it
    std::vector<Decision> list;
};

// Throws ImportError, naming the file and line, on a decision it cannot read.
Decisions ReadDecisions(const std::filesystem::path& file);

struct DecisionCounts {
    std::uint64_t leftOut = 0;   // rows
    std::uint64_t mended = 0;    // texts prefixed
    std::uint64_t squeezed = 0;  // texts squeezed
    std::uint64_t given = 0;     // rows made for the members of a family
};

// Applies every decision but accept to the rows, in order, and counts their
// uses. `inputNames` are the inputs as named on the command line.
DecisionCounts ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                              const std::vector<std::string>& inputNames);

// The accept decision that answers the finding, counted as used; none when no
// decision does.
const Decision* AcceptFor(Decisions& decisions, const Finding& finding,
                          const std::vector<std::string>& inputNames);
