#pragma once

// Texts from bus.db as the window shows them: read as every view reads them
// (lookup/shown_text.h), and cut short where laying them out would freeze it.

#include <QString>

#include <string_view>

// At most this many UTF-16 units of a text are shown, then an ellipsis: laying
// out a longer text, above all one without spaces, freezes the window for
// minutes, and no real definition or name comes near it.
inline constexpr qsizetype kLongestShownText = 16384;

QString DisplayText(std::string_view bytes);
