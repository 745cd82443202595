#pragma once

// Bytes read as Windows-1252, the encoding shown for texts that are not valid
// UTF-8: through Qt's decoder, which ICU provides on Linux, and through
// Windows' own code page 1252 where Qt is built without ICU
// (windows_1252_windows.cpp).

#include <QByteArrayView>
#include <QString>

QString FromWindows1252(QByteArrayView bytes);
