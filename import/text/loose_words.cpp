#include "import/text/loose_words.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 5> kFillers = {"circuit", "circ", "ckt", "malfunction",
                                                      "sensor"};
constexpr std::size_t kFewestWordsToDiffer = 3;
constexpr std::size_t kShortestBeginning = 3;
constexpr std::size_t kShortestWithALetterMore = 4;
constexpr std::size_t kShortestWithALetterChanged = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumber(std::string_view word) { return !word.empty() && IsDigit(word.back()); }

// One the beginning of the other; one letter added or dropped; one letter
// changed or two neighbours swapped (loose_words.h).
bool SpelledNearlyAlike(std::string_view a, std::string_view b) {
    const std::string_view shorter = a.size() <= b.size() ? a : b;
    const std::string_view longer = a.size() <= b.size() ? b : a;
    if (shorter.size() >= kShortestBeginning && longer.starts_with(shorter)) {
        return true;
    }
    const auto at = static_cast<std::size_t>(
        std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
    if (longer.size() == shorter.size() + 1) {
        return shorter.size() >= kShortestWithALetterMore &&
               shorter.substr(at) == longer.substr(at + 1);
    }
    if (longer.size() != shorter.size() || shorter.size() < kShortestWithALetterChanged) {
        return false;
    }
    if (shorter.substr(at + 1) == longer.substr(at + 1)) {
        return true;
    }
    return at + 1 < shorter.size() && shorter[at] == longer[at + 1] &&
           shorter[at + 1] == longer[at] && shorter.substr(at + 2) == longer.substr(at + 2);
}

std::size_t Letters(const LooseWords& words) {
    std::size_t letters = 0;
    for (const std::string& word : words) {
        letters += word.size();
    }
    return letters;
}

// The words of each, run together, are one string: compared a letter at a
// time, without joining them.
bool SameRunTogether(const LooseWords& a, const LooseWords& b) {
    std::size_t wordA = 0;
    std::size_t atA = 0;
    std::size_t wordB = 0;
    std::size_t atB = 0;
    const auto next = [](const LooseWords& words, std::size_t& word, std::size_t& at) {
        while (word < words.size() && at == words[word].size()) {
            ++word;
            at = 0;
        }
        return word < words.size();
    };
    while (true) {
        const bool moreA = next(a, wordA, atA);
        const bool moreB = next(b, wordB, atB);
        if (!moreA || !moreB) {
            return moreA == moreB;
        }
        if (a[wordA][atA++] != b[wordB][atB++]) {
            return false;
        }
    }
}

}  // namespace

LooseWords LooseWordsOf(std::string_view text) {
    LooseWords words;
    ForEachPlainWord(text, [&](const std::string& word) {
        // "bank 1" and "b 1" are one word, "b1".
        if (IsDigit(word.front()) && !words.empty() &&
            (words.back() == "bank" || words.back() == "b")) {
            words.back() = "b" + word;
        } else if (std::find(kFillers.begin(), kFillers.end(), word) == kFillers.end()) {
            words.push_back(word);
        }
    });
    return words;
}

std::vector<std::string> PlainWordsOf(std::string_view text) {
    std::vector<std::string> words;
    ForEachPlainWord(text, [&](const std::string& word) { words.push_back(word); });
    return words;
}

bool NearlyTheSame(const LooseWords& a, const LooseWords& b) {
    if (a == b || (Letters(a) == Letters(b) && SameRunTogether(a, b))) {
        return true;
    }
    const LooseWords& longer = a.size() >= b.size() ? a : b;
    const LooseWords& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1 || shorter.size() < kFewestWordsToDiffer) {
        return false;
    }
    const auto at = static_cast<std::size_t>(
        std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
    if (IsNumber(longer[at])) {
        return false;
    }
    if (longer.size() > shorter.size()) {
        return std::equal(shorter.begin() + at, shorter.end(), longer.begin() + at + 1);
    }
    return !IsNumber(shorter[at]) && SpelledNearlyAlike(shorter[at], longer[at]) &&
           std::equal(shorter.begin() + at + 1, shorter.end(), longer.begin() + at + 1);
}

const LooseWords& LooseWordsCache::Of(std::string_view text) {
    const auto found = words_.find(text);
    if (found != words_.end()) {
        return found->second;
    }
    return words_.emplace(std::string(text), LooseWordsOf(text)).first->second;
}

bool LooseWordsCache::NearlyTheSameText(std::string_view a, std::string_view b) {
    const LooseWords& left = Of(a);
    const LooseWords& right = Of(b);
    return !left.empty() && !right.empty() && NearlyTheSame(left, right);
}

bool NearlyTheSameText(std::string_view a, std::string_view b) {
    const LooseWords left = LooseWordsOf(a);
    const LooseWords right = LooseWordsOf(b);
    return !left.empty() && !right.empty() && NearlyTheSame(left, right);
}
