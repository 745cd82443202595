#include "import/text/text_words.h"

#include <algorithm>

namespace {

char LowerCase(char c) { return IsUpperCase(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string_view> BlankWords(std::string_view text) {
    std::vector<std::string_view> words;
    ForEachBlankWord(text, [&](std::string_view word) {
        words.push_back(word);
        return true;
    });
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
