#include "lookup/code_entry.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kCompleteLength = 5;

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

CodeEntryState JudgeCodeEntry(std::string_view code) {
    if (!code.empty() && code.front() != 'P' && code.front() != 'U') {
        return CodeEntryState::Rejected;
    }
    return CharacterCount(code) == kCompleteLength ? CodeEntryState::Complete
                                                   : CodeEntryState::Incomplete;
}
