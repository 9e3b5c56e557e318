#pragma once

// A loopback UDP port that nothing listens on: bound by the system's choice, then let go. A
// datagram sent there is answered with port-unreachable, which a connected socket receives as an
// error.
int UnusedLoopbackPort();
