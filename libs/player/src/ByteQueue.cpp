/*
 * Passes bytes between threads through a fixed ring described by its head and fill size, both
 * guarded by one mutex. A write copies in behind the stored bytes and wakes a reader, which takes
 * what is there. Closing is final, as nothing here reopens the queue.
 */
#include "ByteQueue.h"

#include <algorithm>
#include <cstring>

namespace zr::player {

// At least one byte, so the modulo by the ring size never divides by zero.
ByteQueue::ByteQueue(std::size_t capacity) : m_ring(std::max<std::size_t>(capacity, 1))
{}

bool ByteQueue::Write(const std::uint8_t* bytes, std::size_t count)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_closed || bytes == nullptr || count > m_ring.size() - m_size) {
        return false;
    }
    std::size_t tail = (m_head + m_size) % m_ring.size();
    std::size_t left = count;
    while (left > 0) {
        // A block that crosses the end takes two copies: with size 10 and tail 8, 5 bytes go in as
        // 2 and 3.
        const std::size_t run = std::min(left, m_ring.size() - tail);
        std::memcpy(m_ring.data() + tail, bytes + (count - left), run);
        tail = (tail + run) % m_ring.size();
        left -= run;
    }
    m_size += count;
    m_readable.notify_one();
    return true;
}

std::size_t ByteQueue::Read(std::uint8_t* out, std::size_t count)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_readable.wait(lock, [this] { return m_closed || m_size > 0; });
    // Checked before the size, so bytes still queued at closing are not delivered.
    if (m_closed) {
        return 0;
    }
    const std::size_t total = std::min(count, m_size);
    std::size_t done = 0;
    while (done < total) {
        const std::size_t run = std::min(total - done, m_ring.size() - m_head);
        std::memcpy(out + done, m_ring.data() + m_head, run);
        m_head = (m_head + run) % m_ring.size();
        done += run;
    }
    m_size -= total;
    return total;
}

void ByteQueue::Close()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_closed = true;
    m_readable.notify_all();
}

void ByteQueue::Clear()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_head = 0;
    m_size = 0;
}

} // namespace zr::player
