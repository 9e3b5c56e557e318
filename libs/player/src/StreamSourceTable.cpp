/*
 * Keeps the sources in numbered slots and forwards consumers and blocks to them by id. A forwarded
 * call takes the table's lock only to copy the slot's pointer and then runs unlocked, so a long
 * push holds up no other id.
 */
#include "StreamSourceTable.h"

namespace zr::player {

StreamSourceTable::StreamSourceTable(StreamSource::Clock clock) : m_clock(std::move(clock))
{}

int StreamSourceTable::Create(const std::string& dumpPath)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // Slot 0 is never filled, because 0 is the answer for a full table.
    for (int id = 1; id <= kMaxSources; ++id) {
        if (!m_slots[static_cast<std::size_t>(id)]) {
            m_slots[static_cast<std::size_t>(id)] =
                std::make_shared<StreamSource>(m_clock, dumpPath);
            return id;
        }
    }
    return 0;
}

void StreamSourceTable::Destroy(int id)
{
    // Declared outside the locked block, so that a source whose last reference this is gets
    // destroyed after the table is unlocked.
    std::shared_ptr<StreamSource> source;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (id >= 1 && id <= kMaxSources) {
            source.swap(m_slots[static_cast<std::size_t>(id)]);
        }
    }
}

std::shared_ptr<StreamSource> StreamSourceTable::Find(int id)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (id < 1 || id > kMaxSources) {
        return nullptr;
    }
    return m_slots[static_cast<std::size_t>(id)];
}

int StreamSourceTable::AddConsumer(int id, StreamConsumer consumer, void* user)
{
    const std::shared_ptr<StreamSource> source = Find(id);
    return source ? source->AddConsumer(consumer, user) : -1;
}

int StreamSourceTable::Push(int id, const ZR_StreamBlock& block)
{
    const std::shared_ptr<StreamSource> source = Find(id);
    return source ? source->Push(block) : -1;
}

} // namespace zr::player
