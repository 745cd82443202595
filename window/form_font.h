#pragma once

// The family the window's text is set in, "MS Sans Serif", or where the
// system lacks it, a family the system has. On Linux, fontconfig already
// answers a missing family with a near one. On Windows, Qt takes what GDI
// offers first, which may be a symbol or mathematics font whose lines are
// taller than the code field (form_font_windows.cpp).

#include <QString>

QString FormFontFamily();
