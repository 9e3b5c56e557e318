/*
 * Keeps an eventfd counter that Signal raises and Reset reads back to zero.
 */
#include "link/transport/EventFd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

EventFd::EventFd() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{}

void EventFd::Signal()
{
    const std::uint64_t one = 1;
    // A full counter means the event is signalled already.
    [[maybe_unused]] const ssize_t written = ::write(m_fd.Get(), &one, sizeof one);
}

void EventFd::Reset()
{
    std::uint64_t count = 0;
    // With no signal pending, the non-blocking read returns at once.
    [[maybe_unused]] const ssize_t read = ::read(m_fd.Get(), &count, sizeof count);
}
