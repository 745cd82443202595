#include "window/close_on_signals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to the first socket, the event loop reads the second.
// They stay open until the process ends: a handler that ran after they closed
// might otherwise write into whatever file took the number.
std::array<int, 2> sockets = [] {
    std::array<int, 2> pair{-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair.data());
    return pair;
}();

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

void Handle(int) {
    const int savedErrno = errno;
    const char wake = 1;
    [[maybe_unused]] const auto written = write(sockets[0], &wake, 1);
    errno = savedErrno;
}

void CloseWindows() {
    std::array<char, 64> drained{};
    while (read(sockets[1], drained.data(), drained.size()) > 0) {
    }
    QApplication::closeAllWindows();
}

}  // namespace

CloseOnSignals::CloseOnSignals()
    : watcher_(std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read)) {
    QObject::connect(static_cast<QSocketNotifier*>(watcher_.get()), &QSocketNotifier::activated,
                     [] { CloseWindows(); });
    for (const int signal : kSignals) {
        // A signal the program was started to ignore (nohup) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = &Handle;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

CloseOnSignals::~CloseOnSignals() = default;
