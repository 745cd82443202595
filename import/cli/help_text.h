#pragma once

// What --help says besides CLI11's list of options: the registries' one-line
// summaries as plain text, and the kinds of finding and the verbs listed after
// the options.

#include <string>
#include <string_view>

// scdoc markup as plain text: *bold* and _underlined_ without their marks,
// "\*" as "*".
std::string PlainText(std::string_view markup);

// The kinds of finding and the verbs of a decisions file, one a line with its
// summary, for the end of --help.
std::string KindsAndVerbsHelp();
