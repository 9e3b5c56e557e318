#pragma once

#include "DeviceRule.h"

#include <QByteArray>

#include <vector>

// The device's script: the first rule that matches a frame and still answers decides.
// Frames that no rule matches get no answer.
class DeviceScript
{
public:
    void Add(DeviceRule rule);
    std::vector<DeviceReply> Answer(const QByteArray& frame);

private:
    struct Entry
    {
        DeviceRule rule;
        int matched = 0;
    };
    std::vector<Entry> m_entries;
};
