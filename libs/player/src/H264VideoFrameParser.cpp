/*
 * Cuts a buffer into units at its start codes by always looking one code ahead, storing only
 * pointers into the caller's data.
 */
#include "H264VideoFrameParser.h"

#include "StartCodes.h"

namespace zr::player {

void H264VideoFrameParser::RemoveFirst()
{
    if (!m_units.empty()) {
        m_units.erase(m_units.begin());
    }
}

bool GenericH264VideoFrameParser::Split(const std::uint8_t* data, std::size_t length)
{
    m_units.clear();
    if (data == nullptr || length == 0) {
        return false;
    }
    StartCode code = FindStartCode(data, length, 0);
    if (code.length == 0) {
        m_units.push_back({data, length});
        return true;
    }
    // Bytes before the first start code are dropped, and two adjacent codes give no empty unit.
    // The last unit runs to the buffer's end.
    while (code.length != 0) {
        const std::size_t begin = code.position + code.length;
        const StartCode next = FindStartCode(data, length, begin);
        const std::size_t end = next.length != 0 ? next.position : length;
        if (end > begin) {
            m_units.push_back({data + begin, end - begin});
        }
        code = next;
    }
    return !m_units.empty();
}

} // namespace zr::player
