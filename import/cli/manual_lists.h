#pragma once

// vantrel-import(1)'s lists, made from the registries when the build writes
// the page: man/vantrel-import.1.scd holds the rest, and a line
// "; @LIST" (an scdoc comment) where each list goes:
//
//   ; @options        every option, with what it takes and its text
//   ; @finding-kinds  every kind of finding, with its text
//   ; @if-kinds       the kinds a decision's if= may name, and those only
//                     some verbs may
//   ; @verbs          every verb of a decisions file, with its text

#include <string>
#include <string_view>

// The page with each list in its place. Throws std::invalid_argument, naming
// the line, on a list it does not know, and naming the list, on a list the
// page lacks.
std::string WithLists(std::string_view page);
