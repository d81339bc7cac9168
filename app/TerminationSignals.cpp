/*
 * Turns SIGTERM, SIGHUP and SIGINT into a normal quit run by Qt's event loop. The handler writes
 * one byte to a pipe, whose notifier then calls the stored callback if a byte was nonzero, closes
 * the windows and quits. The QApplication must exist first, as it owns the notifier.
 */
#include "TerminationSignals.h"

#ifdef _WIN32

void CloseWindowsOnTerminationSignals(std::function<void()>) {}

#else

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

// A signal handler may do almost nothing: it writes a byte that the event loop reads.
int gSignalPipe[2] = {-1, -1};

std::function<void()>& SessionEnds() {
    static std::function<void()> session_ends;
    return session_ends;
}

void OnSignal(int signal) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = signal == SIGINT ? 0 : 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void CloseWindowsOnTerminationSignals(std::function<void()> session_ends) {
    SessionEnds() = std::move(session_ends);
    // A later call only replaces the callback. Nonblocking ends let the read loop stop at an empty
    // pipe and keep a full one from blocking the handler.
    if (gSignalPipe[0] >= 0 || ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        bool session = false;
        for (ssize_t got = 0; (got = ::read(gSignalPipe[0], bytes, sizeof bytes)) > 0;) {
            for (ssize_t i = 0; i < got; ++i) {
                // Signals can share one pass: SIGINT then SIGTERM gives 0 and 1, so session is
                // true.
                session = session || bytes[i] != 0;
            }
        }
        if (session && SessionEnds()) {
            SessionEnds()();
        }
        // Message boxes too, so that no nested event loop keeps the program up.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}

#endif
