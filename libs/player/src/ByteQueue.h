#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zr::player {

// A bounded byte FIFO between the thread that pushes stream data and the decoder thread that
// reads it: writes never wait, reads wait for data until the queue is closed.
class ByteQueue
{
public:
    explicit ByteQueue(std::size_t capacity);

    // False (nothing taken) when the bytes do not fit the free room or the queue is closed.
    bool Write(const std::uint8_t* bytes, std::size_t count);
    // Up to count bytes; waits while empty; 0 once closed.
    std::size_t Read(std::uint8_t* out, std::size_t count);
    void Close();
    void Clear();

private:
    std::mutex m_lock;
    std::condition_variable m_readable;
    std::vector<std::uint8_t> m_ring;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
    bool m_closed = false;
};

} // namespace zr::player
