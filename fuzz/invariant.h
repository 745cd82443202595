#pragma once

// What the fuzz targets check after each input. A broken invariant is a
// finding: it prints what broke and aborts, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void Require(bool holds, std::string_view invariant) {
    if (!holds) {
        std::fprintf(stderr, "\nINVARIANT BROKEN: %.*s\n", static_cast<int>(invariant.size()),
                     invariant.data());
        std::abort();
    }
}
