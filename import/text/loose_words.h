#pragma once

// Texts compared loosely, as the other-group finding and the fill compare two
// makes' texts of one code: two wordings of one meaning match where case,
// spacing, punctuation, a filler word, one word more or an abbreviation
// differ, and the numbers do not.
//
// A text's loose words are its runs of ASCII letters and its runs of digits,
// lower-cased, every other byte a separator; "bank" or "b" before a number
// becomes one word with it ("Bank 1", "Bank1" and "B1" alike); the filler
// words "circuit", "circ", "ckt", "malfunction" and "sensor" are left aside.
// Two texts are nearly the same when their loose words are the same, or
// spell the same run of letters and digits once run together ("Over
// Temperature" and "Overtemperature"), or when the shorter has three words or
// more and they differ in one word that is no number: added or left out, or
// replaced by one spelled nearly alike (one the beginning of the other, of
// three letters or more; or one letter added or dropped, of four letters or
// more; or one letter changed or two neighbours swapped, of five letters or
// more: "Temp" and "Temperature", "Gage" and "Gauge", "lntake" and "Intake").

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using LooseWords = std::vector<std::string>;

LooseWords LooseWordsOf(std::string_view text);

// The runs of ASCII letters and the runs of digits, lower-cased, every word
// kept: how a term of the groups file is looked for in a text.
std::vector<std::string> PlainWordsOf(std::string_view text);

// Calls `take(word)` for each of PlainWordsOf(text), without the list.
template <typename Take>
void ForEachPlainWord(std::string_view text, const Take& take) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string word;
    const auto end = [&] {
        if (!word.empty()) {
            take(word);
            word.clear();
        }
    };
    for (const char c : text) {
        const bool letter = isLetter(c);
        if (!letter && !isDigit(c)) {
            end();
            continue;
        }
        if (!word.empty() && isLetter(word.back()) != letter) {
            end();
        }
        word += letter ? static_cast<char>(c | 0x20) : c;
    }
    end();
}

bool NearlyTheSame(const LooseWords& a, const LooseWords& b);

// NearlyTheSame(LooseWordsOf(a), LooseWordsOf(b)); false for a text without
// a loose word (only filler words, or no letter or digit at all).
bool NearlyTheSameText(std::string_view a, std::string_view b);

// The loose words of texts, each made once: for the checks and decisions
// that compare the same texts many times over, one decision after another.
class LooseWordsCache {
public:
    const LooseWords& Of(std::string_view text);
    bool NearlyTheSameText(std::string_view a, std::string_view b);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, LooseWords, Hash, std::equal_to<>> words_;
};
