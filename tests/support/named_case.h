#pragma once

// Table-driven tests name each case; gtest prints that name instead of the
// case's raw bytes, and uses it as the test's name.

#include <ostream>

template <typename Case>
concept NamedCase = requires(const Case& c) { c.name; };

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
