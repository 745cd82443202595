#include "window/close_on_signals.h"
#include "window/main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const CloseOnSignals closeOnSignals;
    // The application name is also the X11 window class, which the desktop
    // entry's StartupWMClass names; the desktop file name is the Wayland app id.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantrel.svg")));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
