#include "import/text/text_words.h"

#include <algorithm>

bool IsAsciiLetter(char c) { return IsUpperCase(c) || IsLowerCase(c); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }
bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }

std::vector<LetterRun> LetterRuns(std::string_view text) {
    std::vector<LetterRun> runs;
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
        runs.push_back({text.substr(first, i - first), first});
    }
    return runs;
}

std::vector<std::string_view> BlankWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(kBlanks, i)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kBlanks, i), text.size());
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string LowerCased(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (IsUpperCase(c)) {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}
