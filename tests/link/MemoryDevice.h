#pragma once

#include "DeviceScript.h"
#include "link/transport/MemoryLink.h"

#include <cerrno>
#include <mutex>

// The simulated device's script answering on a MemoryLink: every frame the console writes gets the
// script's replies fed back at once (delays and pieces are the UDP device's). An absent device
// refuses every frame as a host where nothing listens does: the link ends with recv()'s
// ECONNREFUSED.
class MemoryDevice
{
public:
    explicit MemoryDevice(MemoryLink& link) : m_link(link)
    {
        link.SetWriteObserver([this](const QByteArray& frame) { OnFrame(frame); });
    }
    ~MemoryDevice() { m_link.SetWriteObserver({}); }
    MemoryDevice(const MemoryDevice&) = delete;
    MemoryDevice& operator=(const MemoryDevice&) = delete;

    void AddRule(DeviceRule rule)
    {
        const std::lock_guard lock(m_mutex);
        m_script.Add(std::move(rule));
    }
    void GoAway()
    {
        const std::lock_guard lock(m_mutex);
        m_absent = true;
    }

private:
    void OnFrame(const QByteArray& frame)
    {
        std::vector<DeviceReply> replies;
        bool absent = false;
        {
            const std::lock_guard lock(m_mutex);
            absent = m_absent;
            replies = m_script.Answer(frame);
        }
        if (absent) {
            m_link.InjectError({"recv()", ECONNREFUSED});
            return;
        }
        for (const DeviceReply& reply : replies) {
            m_link.Feed(reply.bytes);
        }
    }

    MemoryLink& m_link;
    std::mutex m_mutex;
    DeviceScript m_script;
    bool m_absent = false;
};
