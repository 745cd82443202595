#include "window/close_on_signals.h"

#include <QApplication>

// Windows sends no signals. When the user logs off or the system shuts down,
// Qt answers Windows' end of the session by leaving the event loop, and says
// so with aboutToQuit; the windows are closed then, as the close box closes
// them. Ctrl+C reaches no window program, and taskkill asks the window to
// close, which Qt does by itself.
CloseOnSignals::CloseOnSignals() : watcher_(std::make_unique<QObject>()) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, watcher_.get(),
                     [] { QApplication::closeAllWindows(); });
}

CloseOnSignals::~CloseOnSignals() = default;
