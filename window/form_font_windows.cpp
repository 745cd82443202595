#include "form_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <initializer_list>

QString FormFontFamily() {
    // The window's own family, the system's font for dialogs, Windows' own
    // sans serif fonts, and those that Wine on a Linux system finds there.
    const QString wanted = QStringLiteral("MS Sans Serif");
    for (const QString& family :
         {wanted, QGuiApplication::font().family(), QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return wanted;
}
