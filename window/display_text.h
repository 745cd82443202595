#pragma once

// Texts from bus.db are bytes in whatever encoding the file was made with:
// UTF-8 where they are valid UTF-8, otherwise Windows-1252, the usual encoding
// of such files made on Windows.

#include <QString>

#include <string_view>

QString DisplayText(std::string_view bytes);
