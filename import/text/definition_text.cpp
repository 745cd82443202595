#include "import/text/definition_text.h"

#include "import/text/row_text.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::size_t kMessageLength = 60;

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

}  // namespace

bool SqueezeSpaces(std::string& text) {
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
    if (inside.find_first_of("\r\n") != std::string_view::npos) {
        return "a line break";
    }
    if (inside.find_first_of("\t\v\f") != std::string_view::npos) {
        return "a tab";
    }
    if (inside.find("  ") != std::string_view::npos) {
        return "a run of spaces";
    }
    return {};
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
