#pragma once

#include "link/transport/UniqueFd.h"

// A manual-reset event that poll can wait on, in place of a Windows event object.
class EventFd
{
public:
    EventFd(); // not signalled
    bool IsValid() const { return m_fd.IsValid(); }
    int Fd() const { return m_fd.Get(); }
    void Signal();
    void Reset();

private:
    UniqueFd m_fd;
};
