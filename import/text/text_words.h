#pragma once

// The words of a definition as the checks of broken texts read them: its runs
// of ASCII letters, each with its place, and what lies between its blanks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct LetterRun {
    std::string_view letters;
    std::size_t at = 0;  // where it begins in the text
};

// Every run of ASCII letters, in order.
std::vector<LetterRun> LetterRuns(std::string_view text);

// Calls `take(run)` for each run of ASCII letters, in order, while it
// returns true: LetterRuns without the list, for the checks that read every
// row.
template <typename Take>
void ForEachLetterRun(std::string_view text, const Take& take);

// What lies between blanks (spaces, tabs, line breaks), in order.
std::vector<std::string_view> BlankWords(std::string_view text);

// ASCII letters to lower case.
std::string LowerCased(std::string_view text);

bool IsAsciiLetter(char c);
bool IsAsciiDigit(char c);
bool IsAsciiLetterOrDigit(char c);
bool IsUpperCase(char c);
bool IsLowerCase(char c);

// The same, but for the case of ASCII letters.
bool SameCaseAside(std::string_view a, std::string_view b);

template <typename Take>
void ForEachLetterRun(std::string_view text, const Take& take) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < text.size() && IsAsciiLetter(text[i])) {
            ++i;
        }
        if (!take(LetterRun{text.substr(first, i - first), first})) {
            return;
        }
    }
}
