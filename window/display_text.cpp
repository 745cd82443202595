#include "window/display_text.h"

#include "lookup/shown_text.h"

#include <QTextBoundaryFinder>

namespace {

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
    return Shortened(QString::fromStdString(ShownText(bytes)));
}
