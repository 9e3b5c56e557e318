#pragma once

// The pause in milliseconds that an OSD picture upload waits between its chunks, as the settings
// read and set it; the OSD's uploads own it.
class OsdSendDelay
{
public:
    static constexpr int kDefaultMs = 40;

    virtual ~OsdSendDelay() = default;
    virtual int SendDelay() const = 0;
    virtual void SetSendDelay(int milliseconds) = 0;
};
