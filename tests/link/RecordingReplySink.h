/*
 * A reply sink for tests that copies each frame it is given, so the record stays readable when the
 * caller's buffer is gone.
 */
#pragma once

#include "link/protocol/ReplySink.h"

#include <QByteArray>

#include <vector>

// Keeps every frame the reception hands on.
class RecordingReplySink : public ReplySink
{
public:
    void DispatchReply(std::span<const std::uint8_t> frame) override
    {
        frames.push_back(QByteArray(reinterpret_cast<const char*>(frame.data()),
                                    static_cast<int>(frame.size())));
    }

    std::vector<QByteArray> frames;
};
