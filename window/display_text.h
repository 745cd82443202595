#pragma once

// Texts from bus.db are bytes in whatever encoding the file was made with:
// UTF-8 where they are valid UTF-8, otherwise Windows-1252, the usual encoding
// of such files made on Windows.

#include <QString>

#include <string_view>

// At most this many UTF-16 units of a text are shown, then an ellipsis: laying
// out a longer text, above all one without spaces, freezes the window for
// minutes, and no real definition or name comes near it.
inline constexpr qsizetype kLongestShownText = 16384;

QString DisplayText(std::string_view bytes);
