#include "form_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <initializer_list>

QString FormFontFamily() {
    // The window's own family, the system's font for dialogs, Windows' own
    // sans serif fonts, and those that Wine on a Linux system finds there.
    // Only the families the system lists: QFontDatabase::hasFamily() also
    // answers yes for a family that GDI maps onto another, whatever that is.
    const QStringList installed = QFontDatabase::families();
    const QString wanted = QStringLiteral("MS Sans Serif");
    for (const QString& family :
         {wanted, QGuiApplication::font().family(), QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return wanted;
}
