/*
 * Carries termination signals from the handler to the event loop through a pipe. The constructor
 * opens the pipe, publishes its writing end and only then installs the handlers; OnReadable drains
 * the pipe and emits Requested. The destructor goes backwards, handlers first and descriptors
 * last.
 */
#include "app/TerminationSignals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

Q_LOGGING_CATEGORY(lcTermination, "muraline.app.termination")

constexpr std::array<int, 2> kSignals = {SIGTERM, SIGINT};

// The writing end for the handler; -1 while no object is installed.
volatile std::sig_atomic_t g_writeEnd = -1;
std::array<struct sigaction, kSignals.size()> g_previous{};

void OnSignal(int signalNumber)
{
    // The write may change errno, and the interrupted code may be just about to read its own
    // value.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: with the pipe full, the signal already waiting is enough.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // A second object stays uninstalled, so its destructor leaves the first one's handlers and
    // pipe alone.
    if (g_writeEnd != -1) {
        qCWarning(lcTermination) << "termination signals are already taken";
        return;
    }
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcTermination) << "no pipe for termination signals:" << std::strerror(errno);
        return;
    }
    // Set before the handlers are installed, so a signal arriving at once finds a valid
    // descriptor.
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (::sigaction(kSignals[i], &action, &g_previous[i]) != 0) {
            qCWarning(lcTermination)
                << "signal" << kSignals[i] << "not taken:" << std::strerror(errno);
        }
    }
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (m_installed) {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        }
        g_writeEnd = -1;
    }
    // The notifier must go before the descriptor it watches is closed.
    delete m_notifier;
    for (const int end : m_pipe) {
        if (end != -1) {
            ::close(end);
        }
    }
}

void TerminationSignals::OnReadable()
{
    unsigned char bytes[16];
    int last = 0;
    ssize_t count = 0;
    // Reads until the non-blocking pipe is empty and keeps only the newest byte: SIGINT (2)
    // followed by SIGTERM (15) is reported once, as 15.
    while ((count = ::read(m_pipe[0], bytes, sizeof bytes)) > 0) {
        last = bytes[count - 1];
    }
    if (last != 0) {
        emit Requested(last);
    }
}
