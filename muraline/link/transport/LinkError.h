#pragma once

// Why a link died by itself: the system call that failed and the errno it left. The link only
// reports it; the session turns it into the operator's text.
struct LinkError
{
    const char* call = "";
    int errorCode = 0;
};
