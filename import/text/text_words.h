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

// Calls `take(run)` for each run of ASCII letters, in order, while it
// returns true.
template <typename Take>
void ForEachLetterRun(std::string_view text, const Take& take);

// What lies between blanks (spaces, tabs, line breaks), in order.
std::vector<std::string_view> BlankWords(std::string_view text);

// Calls `take(word)` for each of BlankWords(text) while it returns true.
template <typename Take>
void ForEachBlankWord(std::string_view text, const Take& take);

// ASCII letters to lower case.
std::string LowerCased(std::string_view text);

inline bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsAsciiLetter(char c) { return IsUpperCase(c) || IsLowerCase(c); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }

// The same, but for the case of ASCII letters.
bool SameCaseAside(std::string_view a, std::string_view b);

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

template <typename Take>
void ForEachBlankWord(std::string_view text, const Take& take) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < text.size() && !IsBlank(text[i])) {
            ++i;
        }
        if (!take(text.substr(first, i - first))) {
            return;
        }
    }
}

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
