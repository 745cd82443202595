#pragma once

// How bytes of bus.db are shown, one table for every view: ShownText, and the
// window's DisplayText over it, must both give each case's text.

#include <string>
#include <vector>

using namespace std::string_literals;

struct ShownTextCase {
    const char* name;
    std::string bytes;
    std::string shown;  // UTF-8
};

inline const std::vector<ShownTextCase>& ShownTextCases() {
    static const std::vector<ShownTextCase> cases{
        {"Ascii", "Ford", "Ford"},
        {"Utf8TwoBytes", "Citro\xC3\xABn", "Citro\xC3\xABn"},
        {"Utf8FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"NulBytesStay", "N\0UL"s, "N\0UL"s},
        {"NoncharacterIsUtf8", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
        {"ByteOrderMarkLeftOut", "\xEF\xBB\xBFKia", "Kia"},
        {"Windows1252Letters", "Citro\xEBn 71 \xB0" "C \x96 \x80", "Citroën 71 °C – €"},
        {"CutSequenceIsWindows1252", "a\xC3", "aÃ"},
        {"OverlongIsWindows1252", "\xC0\xAF", "À¯"},
        {"SurrogateIsWindows1252", "\xED\xA0\x80", "í\xC2\xA0€"},
        {"PastU10FFFFIsWindows1252", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
        {"ByteOrderMarkKeptBeforeOtherBytes", "\xEF\xBB\xBF\xFF", "ï»¿ÿ"},
        // Windows-1252 leaves these five bytes undefined; each shows as the
        // control character of its number.
        {"UndefinedBytesAreControls", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    return cases;
}
