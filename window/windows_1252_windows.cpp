#include "window/windows_1252.h"

#include <windows.h>

QString FromWindows1252(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    QString text(size, Qt::Uninitialized);  // one UTF-16 unit per byte
    const int written = MultiByteToWideChar(1252, 0, bytes.data(), size,
                                            reinterpret_cast<wchar_t*>(text.data()), size);
    return written > 0 ? text.left(written) : QString::fromLatin1(bytes);
}
