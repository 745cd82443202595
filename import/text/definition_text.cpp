#include "import/text/definition_text.h"

#include "import/text/row_text.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kMessageLength = 60;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

bool SqueezeSpaces(std::string& text) {
    // Most texts have nothing to squeeze: blanks only as single spaces
    // between other characters.
    bool plain = text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back()));
    for (std::size_t i = 0; plain && i < text.size(); ++i) {
        plain = !IsBlank(text[i]) || (text[i] == ' ' && !IsBlank(text[i + 1]));
    }
    if (plain) {
        return false;
    }
    std::string squeezed;
    squeezed.reserve(text.size());
    bool blank = false;
    for (const char c : Trimmed(text)) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank) {
            squeezed += ' ';
            blank = false;
        }
        squeezed += c;
    }
    if (squeezed == text) {
        return false;
    }
    text = std::move(squeezed);
    return true;
}

std::string_view BlanksInside(std::string_view text) {
    const std::string_view inside = Trimmed(text);
    bool tab = false;
    bool run = false;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '\r' || c == '\n') {
            return "a line break";
        }
        tab = tab || c == '\t' || c == '\v' || c == '\f';
        run = run || (c == ' ' && i + 1 < inside.size() && inside[i + 1] == ' ');
    }
    return tab ? "a tab" : run ? "a run of spaces" : std::string_view();
}

bool BeginsLowerCase(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

bool IsOnlyACode(std::string_view text) {
    const std::string_view code = Trimmed(text);
    return code.size() == 5 && std::string_view("PBCU").find(code.front()) != std::string_view::npos &&
           std::all_of(code.begin() + 1, code.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string QuotedForMessage(std::string_view text) {
    std::string shown(text);
    SqueezeSpaces(shown);
    if (shown.size() > kMessageLength) {
        std::size_t cut = kMessageLength;
        // Not inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        shown = shown.substr(0, cut) + "...";
    }
    return '"' + shown + '"';
}
