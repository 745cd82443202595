#pragma once

// Ends the program as the close box does when the session ends it with
// SIGTERM, SIGHUP or SIGINT (logging out, closing its terminal, Ctrl+C), so
// that everything is released as on a normal exit, and the files SQLite made
// beside bus.db for its reading are removed. A signal handler may do next to
// nothing: it writes one byte into a socket, and the event loop, woken by it,
// closes the windows.

#include <QSocketNotifier>

class CloseOnSignals {
public:
    CloseOnSignals();

private:
    static void Handle(int signal);
    void CloseWindows();

    QSocketNotifier notifier_;
};
