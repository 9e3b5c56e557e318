#pragma once

#include <QString>

// Why a device link did not open. The link only reports it; the session tells the operator.
struct LinkOpenError
{
    enum class Reason
    {
        // Nothing to open at those settings: no such port or a busy one, an address or port text
        // that names nothing, a socket that cannot be made or connected, settings of another link.
        Unavailable,
        // The serial port opened but refused a step of its set-up.
        SetUpRefused,
        // The system refused the local UDP port (one below 1024 without the privilege for it).
        LocalPortRefused,
    };

    Reason reason = Reason::Unavailable;
    QString call;      // the call that failed, or the settings text the port refused
    int errorCode = 0; // the errno it left
    int port = 0;      // the serial port's number, or the local UDP port
};
