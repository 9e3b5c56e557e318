/*
 * Captures what a player would send to the sound card, so that a test can compare it. The device
 * and the streams it opens share one locked state: Open notes the format, a stream's Write and
 * Drain add to it, and the getters read it. Because each stream holds that state by shared
 * pointer, it may outlive the device, and it may be written from another thread while the test
 * reads.
 */
#pragma once

#include "SoundOutput.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace player_test {

// A sound device that keeps the format of the last stream opened, every sample written to any of
// its streams and how often they were drained; an unavailable one opens none.
class RecordingSound final : public zr::player::SoundDevice
{
public:
    explicit RecordingSound(bool available = true) : m_available(available) {}

    bool Available() override { return m_available; }
    std::unique_ptr<zr::player::SoundStream> Open(int rate, int channels) override
    {
        if (!m_available) {
            return nullptr;
        }
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        // Only the format is replaced; samples and drains of earlier streams stay and keep
        // growing.
        m_shared->rate = rate;
        m_shared->channels = channels;
        return std::make_unique<Stream>(m_shared, channels);
    }

    // Returns a copy made under the lock, so the caller can walk it while a stream goes on
    // writing.
    std::vector<std::int16_t> Samples() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        return m_shared->samples;
    }
    int Rate() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        return m_shared->rate;
    }
    int Channels() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        return m_shared->channels;
    }
    int Drains() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        return m_shared->drains;
    }

private:
    struct Shared
    {
        mutable std::mutex lock;
        std::vector<std::int16_t> samples;
        int rate = 0;
        int channels = 0;
        int drains = 0;
    };

    class Stream final : public zr::player::SoundStream
    {
    public:
        Stream(std::shared_ptr<Shared> shared, int channels)
            : m_shared(std::move(shared)), m_channels(channels)
        {}
        bool Write(const std::int16_t* samples, std::size_t frames) override
        {
            const std::lock_guard<std::mutex> lock(m_shared->lock);
            // A frame holds one sample per channel, so 160 frames of a two-channel stream append
            // 320 values. The count uses the channels this stream was opened with, not those of
            // the latest Open.
            m_shared->samples.insert(m_shared->samples.end(), samples,
                                     samples + frames * static_cast<std::size_t>(m_channels));
            return true;
        }
        void Drain() override
        {
            const std::lock_guard<std::mutex> lock(m_shared->lock);
            ++m_shared->drains;
        }

    private:
        std::shared_ptr<Shared> m_shared;
        int m_channels;
    };

    bool m_available;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace player_test
