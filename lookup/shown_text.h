#pragma once

// How every view shows the bytes of bus.db (the page takes the text as it
// is, the window through DisplayText): bytes that are valid UTF-8 as they
// are, less a byte-order mark at the start; any other bytes read as
// Windows-1252, the usual encoding of such files made on Windows, where each
// of the five bytes that Windows-1252 leaves undefined stands for the control
// character of its own number.

#include <string>
#include <string_view>

// The text the bytes show, in UTF-8.
std::string ShownText(std::string_view bytes);
