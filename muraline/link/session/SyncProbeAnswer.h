#pragma once

// What the device's answer to the F8 probe told this connection: the device has a state to read
// back (offered after connecting; the older window records carry the newer crop encoding then),
// and it answered the probe at all. The session's reply to the probe sets both, a disconnect
// clears both. UI thread only.
class SyncProbeAnswer
{
public:
    bool StateToSync() const { return m_stateToSync; }
    bool Answered() const { return m_answered; }

    // The device answered the probe.
    void OnAnswered()
    {
        m_stateToSync = true;
        m_answered = true;
    }
    // The connection ended.
    void Clear()
    {
        m_stateToSync = false;
        m_answered = false;
    }

private:
    bool m_stateToSync = false;
    bool m_answered = false;
};
