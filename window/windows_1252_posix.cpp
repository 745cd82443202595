#include "window/windows_1252.h"

#include <QStringDecoder>

QString FromWindows1252(QByteArrayView bytes) {
    QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    return windows1252.isValid() ? QString(windows1252.decode(bytes)) : QString::fromLatin1(bytes);
}
