#pragma once

// Whether bytes are UTF-8 as Unicode defines it: every sequence whole, no
// overlong form, no surrogate, nothing past U+10FFFF. What the views test
// before they show a text as UTF-8 (shown_text.h).

#include <string_view>

bool IsUtf8(std::string_view bytes);
