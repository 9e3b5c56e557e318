#pragma once

#include "StreamSource.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>

namespace zr::player {

// The process-wide sources, ids 1 to 256. A push holds its source alive, so a source destroyed
// meanwhile finishes the block it is packing before it goes.
class StreamSourceTable
{
public:
    static constexpr int kMaxSources = 256;

    explicit StreamSourceTable(StreamSource::Clock clock = &StreamSource::LocalTime);

    // The lowest free id, or 0 when all are taken. dumpPath as for StreamSource.
    int Create(const std::string& dumpPath = {});
    // Ignored for an id that is not in use.
    void Destroy(int id);
    // 1 added, 0 refused (see StreamSource::AddConsumer), -1 for an unknown id.
    int AddConsumer(int id, StreamConsumer consumer, void* user);
    // The result of StreamSource::Push, -1 for an unknown id.
    int Push(int id, const ZR_StreamBlock& block);

private:
    std::shared_ptr<StreamSource> Find(int id);

    StreamSource::Clock m_clock;
    std::mutex m_lock;
    std::array<std::shared_ptr<StreamSource>, kMaxSources + 1> m_slots;
};

} // namespace zr::player
