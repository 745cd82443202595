#include "window/display_text.h"

#include "window/windows_1252.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace {

QString Decode(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) {
        return text;
    }
    return FromWindows1252(view);
}

// Cuts where a character ends, never inside a surrogate pair or before a
// combining mark; the finder needs only the unit after the cut to see that.
QString Shortened(QString text) {
    if (text.size() <= kLongestShownText) {
        return text;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.constData(),
                                   kLongestShownText + 1);
    characters.setPosition(kLongestShownText);
    if (!characters.isAtBoundary()) {
        characters.toPreviousBoundary();
    }
    text.truncate(characters.position());
    return text + QChar(0x2026);
}

}  // namespace

QString DisplayText(std::string_view bytes) {
    return Shortened(Decode(bytes));
}
