#pragma once

// Ends the program as the close box does when the session ends it, so that
// everything is released as on a normal exit, and the files SQLite made beside
// bus.db for its reading are removed. On Linux the session ends it with
// SIGTERM, SIGHUP or SIGINT (logging out, closing its terminal, Ctrl+C). A
// signal handler may do next to nothing: it writes one byte into a socket, and
// the event loop, woken by it, closes the windows. On Windows, logging off and
// shutting down reach the program through Qt (close_on_signals_windows.cpp).

#include <QObject>

#include <memory>

class CloseOnSignals {
public:
    CloseOnSignals();
    ~CloseOnSignals();
    CloseOnSignals(const CloseOnSignals&) = delete;
    CloseOnSignals& operator=(const CloseOnSignals&) = delete;

private:
    std::unique_ptr<QObject> watcher_;  // wakes the event loop to close the windows
};
