#include "window/form_font.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

#include <initializer_list>

namespace {

// Whether the system draws the family itself. GDI answers a family it lacks
// with another, whatever that is ("MS Sans Serif" or "MS Shell Dlg" under a
// plain Wine prefix: a mathematics font), and Qt's font database lists some
// of those aliases among its families.
bool DrawnAsItself(const QString& family) {
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString FormFontFamily() {
    // The window's own family, the system's font for dialogs, Windows' own
    // sans serif fonts, and those that Wine on a Linux system finds there.
    const QString wanted = QStringLiteral("MS Sans Serif");
    for (const QString& family :
         {wanted, QGuiApplication::font().family(), QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (DrawnAsItself(family)) {
            return family;
        }
    }
    return wanted;
}
