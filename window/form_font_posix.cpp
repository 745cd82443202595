#include "window/form_font.h"

QString FormFontFamily() {
    return QStringLiteral("MS Sans Serif");
}
