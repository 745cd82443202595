#pragma once

// The catch-all texts of a set of rows: per input and manufacturer, the texts
// given to kCatchAllCodes codes or more ("Automatic Transaxle", "ISO/SAE
// Reserved"). The catch-all finding and the prefer-specific decision share it.

#include "import/common/source_row.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// A text is a catch-all when one manufacturer gives it to this many codes of
// one input, or more.
inline constexpr std::size_t kCatchAllCodes = 5;

class CatchAlls {
public:
    explicit CatchAlls(std::span<const SourceRow* const> rows);
    // How many codes the row's manufacturer gives its text to in its input,
    // when that makes it a catch-all; 0 otherwise.
    std::size_t Codes(const SourceRow& row) const;

private:
    // An input, a manufacturer and a text; looked up without a copy.
    struct Key {
        std::size_t input;
        std::string make;
        std::string text;
    };
    struct Place {
        std::size_t input;
        std::string_view make;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Place& place) const {
            const std::size_t make = std::hash<std::string_view>{}(place.make);
            const std::size_t text = std::hash<std::string_view>{}(place.text);
            return (place.input * 31 + make) * 31 + text;
        }
        std::size_t operator()(const Key& key) const {
            return (*this)(Place{key.input, key.make, key.text});
        }
    };
    struct Same {
        using is_transparent = void;
        static Place Of(const Key& key) { return {key.input, key.make, key.text}; }
        static Place Of(const Place& place) { return place; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const Place x = Of(a);
            const Place y = Of(b);
            return x.input == y.input && x.make == y.make && x.text == y.text;
        }
    };
    std::unordered_map<Key, std::size_t, Hash, Same> codes_;  // its catch-alls: how many codes
};
