#include "import/text/text_words.h"

#include <algorithm>

bool IsAsciiLetter(char c) { return IsUpperCase(c) || IsLowerCase(c); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }
bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char LowerCase(char c) { return IsUpperCase(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<LetterRun> LetterRuns(std::string_view text) {
    std::vector<LetterRun> runs;
    ForEachLetterRun(text, [&](const LetterRun& run) {
        runs.push_back(run);
        return true;
    });
    return runs;
}

std::vector<std::string_view> BlankWords(std::string_view text) {
    std::vector<std::string_view> words;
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
        words.push_back(text.substr(first, i - first));
    }
    return words;
}

bool SameCaseAside(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::string LowerCased(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = LowerCase(c);
    }
    return lowered;
}
